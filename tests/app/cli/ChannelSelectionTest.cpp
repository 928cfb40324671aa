/*
 * Checks that a channel list such as 1,3,5-2147483647 is parsed and queried as ranges, and that
 * malformed lists are refused.
 */
#include "app/cli/ChannelSelection.h"
#include "app/cli/CommandOptions.h"

#include <gtest/gtest.h>

using namespace kiv;

TEST(ChannelSelection, RangesStayRangesHoweverWide) {
    const ChannelSelection s = ChannelSelection::parse(QStringLiteral("1,3,5-2147483647"));
    EXPECT_TRUE(s.contains(1));
    EXPECT_FALSE(s.contains(2));
    EXPECT_TRUE(s.contains(2147483647));
    // What the table lacks is told in ranges, never channel by channel.
    EXPECT_EQ(s.missing({1, 2, 5, 6, 9}),
              (QStringList{"channel 3", "channels 7-8", "channels 10-2147483647"}));
    // Empty items, letters, a reversed range, a second dash, a missing start and a number beyond
    // int.
    for (const char* bad : {"", ",", "a", "3-1", "1-2-3", "-1", "1-x", "99999999999"}) {
        EXPECT_THROW(ChannelSelection::parse(QString::fromLatin1(bad)), UsageError) << bad;
    }
}
