/*
 * Checks LinePacer's timing rule: a byte starts when it is handed over or when the line becomes
 * free, whichever is later, and is through one character time after that.
 */
#include "sim/LinePacer.h"

#include <gtest/gtest.h>

#include <vector>

using kiv::sim::LinePacer;

TEST(LinePacer, EachByteIsThroughACharacterTimeAfterTheLineIsFree) {
    const struct {
        const char* what;
        double characterMs;
        std::vector<double> handedAt;
        std::vector<double> through;
    } cases[] = {
        {"a burst", 1.0, {0, 0, 0}, {1, 2, 3}},
        {"a byte after a pause", 1.0, {0, 5}, {1, 6}},
        {"a byte while the one before is on the line", 2.0, {10, 11}, {12, 14}},
        {"a line without time", 0.0, {3, 3, 4}, {3, 3, 4}},
    };
    for (const auto& c : cases) {
        LinePacer line(c.characterMs);
        EXPECT_EQ(line.paced(), c.characterMs > 0) << c.what;
        std::vector<double> through;
        for (const double at : c.handedAt) {
            // With 2 ms per character, a byte at 10 is through at 12; the one at 11 waits for it
            // and is through at 14.
            through.push_back(line.through(at));
        }
        EXPECT_EQ(through, c.through) << c.what;
    }
    LinePacer line(1.0);
    line.through(100);
    // Without the reset the line would be busy until 101, and the next call would give 102.
    line.reset();
    EXPECT_EQ(line.through(0), 1) << "a new line has nothing on its way";
}
