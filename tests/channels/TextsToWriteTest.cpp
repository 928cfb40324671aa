/*
 * Checks when texts to write count as a change, against two references: the row stored in the
 * channel table and the record of what the device holds. Each case goes through differsFrom, where
 * a text that is not given makes no difference.
 */
#include "channels/TextsToWrite.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

TEST(TextsToWrite, DiffersWhenWritingWouldChangeWhatTheTableSays) {
    // Channel 1 has the name 温度 and the unit kg stored.
    const ChannelRow stored{1, "0100", "0140", "0180", "\xCE\xC2\xB6\xC8", "kg"};
    // A text is compared with its own field only: " kg" given as the name differs from 温度 although
    // kg is the stored unit.
    const struct {
        const char* what;
        TextsToWrite texts;
        bool differs;
    } cases[] = {
        {"nothing given", {}, false},
        {"the stored name again", {{"\xCE\xC2\xB6\xC8", {}, {}}}, false},
        {"the stored unit as the name", {{" kg", "kg ", {}}}, true},
        {"the stored unit, trimmed", {{{}, " kg ", {}}}, false},
        {"another name", {{"AB", {}, {}}}, true},
        {"another unit beside the stored name", {{"\xCE\xC2\xB6\xC8", "g", {}}}, true},
        {"any print unit: the table keeps none", {{{}, {}, "kg"}}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.texts.differsFrom(stored), c.differs) << c.what;
        // hasText must agree with a comparison to an empty value, so it is false for the first
        // case alone.
        EXPECT_EQ(c.texts.hasText(), c.texts != TextsToWrite{}) << c.what;
    }
}

// Against the record of what the device holds, the print unit and the panel
// model count too.
TEST(TextsToWrite, DiffersWhenWritingWouldChangeWhatTheRecordSays) {
    WrittenChannel written;
    written.device = 1;
    written.channel = 1;
    written.model = DisplayModel::r_vfd;
    // The name is compared trimmed, so " AB " equals AB, but the print unit is compared exactly,
    // so "C " differs from C.
    written.texts = {"AB", "kg", "C"};
    const struct {
        const char* what;
        ChannelTexts texts;
        DisplayModel model;
        bool differs;
    } cases[] = {
        {"what it holds", {"AB", "kg", "C"}, DisplayModel::r_vfd, false},
        {"the name, trimmed", {" AB ", {}, {}}, DisplayModel::r_vfd, false},
        {"another print unit", {{}, {}, "F"}, DisplayModel::r_vfd, true},
        {"the print unit with a blank", {{}, {}, "C "}, DisplayModel::r_vfd, true},
        {"the same texts for another panel", {"AB", {}, {}}, DisplayModel::c_vfd, true},
        {"nothing given", {}, DisplayModel::c_vfd, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((TextsToWrite{c.texts, false}.differsFrom(written, c.model)), c.differs)
            << c.what;
    }
}

} // namespace
