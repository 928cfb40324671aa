/*
 * Holds the program's set of assigned GB2312 cells against glibc's converter, code by code, and
 * then checks the total.
 */
#include "common/Gb2312Cells.h"

#include <gtest/gtest.h>
#include <iconv.h>

using namespace kiv;

namespace {

// glibc's converter as the reference: where it decodes a code, GB2312 assigns it.
bool glibcDecodes(std::uint8_t lead, std::uint8_t trail) {
    // Each code gets a new converter, so a failed conversion leaves no state behind for the next
    // one.
    const iconv_t cd = iconv_open("UTF-8", "GB2312");
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    char out[8];
    char* from = in;
    char* to = out;
    size_t inLeft = 2;
    size_t outLeft = sizeof out;
    // iconv returns -1 for an invalid or incomplete code. Nothing may be left of the input, so
    // both bytes were read.
    const bool ok = iconv(cd, &from, &inLeft, &to, &outLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    return ok && inLeft == 0;
}

TEST(Gb2312Cells, AreTheCellsGlibcsGb2312Decodes) {
    int assigned = 0;
    // The ranges reach past GB2312, whose bytes start at A1, so a cell assigned outside it is
    // found too.
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0x40; trail <= 0xFF; ++trail) {
            const bool cell = Gb2312Cells::assigned(static_cast<std::uint8_t>(lead),
                                                    static_cast<std::uint8_t>(trail));
            EXPECT_EQ(cell, glibcDecodes(static_cast<std::uint8_t>(lead),
                                         static_cast<std::uint8_t>(trail)))
                << std::hex << lead << trail;
            assigned += cell ? 1 : 0;
        }
    }
    // 682 symbols, 3755 and 3008 characters of the two levels.
    EXPECT_EQ(assigned, 7445);
}

} // namespace
