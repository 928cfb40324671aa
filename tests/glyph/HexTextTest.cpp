/*
 * Pins down the address arithmetic and hex formatting of GlyphTransfer, including what reaches the
 * user when a value is out of range. Each case gets a new fixture, so the recorded dialogs belong
 * to that call alone. Failing calls start from a recognisable result text, which must survive.
 */
#include "common/KivError.h"
#include "common/TextRules.h"
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Members are built in the order declared, so dialogs and device must stay above transfer, which
// is constructed from them.
struct Fixture {
    test::ScriptedDialogs dialogs;
    FixedDeviceNumber device{QStringLiteral("1")};
    GlyphTransfer transfer{dialogs, device, FontFolder(QString())};
};

struct OffsetCase {
    const char* address;
    int offset;
    const char* expected;
};

} // namespace

TEST(OffsetHexAddress, AddsTheOffsetToTheFirstFourCharacters) {
    // Text after the fourth character is ignored, and a sum past FFFF wraps: FFFC + 4 gives 0000H
    // and still succeeds. In "00a0" the lower-case letter counts as 42 ('a' - 'A' + 10), and 42 *
    // 16 is 0x02A0.
    const OffsetCase cases[] = {
        {"0100", 4, "0104H"},  {"0100H", 32, "0120H"}, {"0FFC", 4, "1000H"},
        {"1000H", 4, "1004H"}, {"1234", -12, "1228H"}, {"0010", -12, "0004H"},
        {"FFFC", 4, "0000H"},  {"00a0", 0, "02A0H"},   {"0100XYZ", 8, "0108H"},
    };
    for (const auto& c : cases) {
        Fixture f;
        QByteArray result = "unchanged";
        EXPECT_TRUE(f.transfer.OffsetHexAddress(c.address, c.offset, result)) << c.address;
        EXPECT_EQ(result, QByteArray(c.expected)) << c.address << " " << c.offset;
        EXPECT_TRUE(f.dialogs.messages.isEmpty()) << c.address;
    }
}

TEST(OffsetHexAddress, BelowZeroShowsTheRangeMessageOnceAndKeepsTheResult) {
    Fixture f;
    QByteArray result = "0100H";
    const QByteArray address = "0004";
    // 4 - 12 is -8, which has no hex form here, so the call reports failure instead of wrapping to
    // FFF8H.
    EXPECT_FALSE(f.transfer.OffsetHexAddress(address, -12, result));
    EXPECT_EQ(result, QByteArray("0100H"));
    EXPECT_EQ(address, QByteArray("0004"));
    ASSERT_EQ(f.dialogs.messages.size(), 1);
    EXPECT_EQ(f.dialogs.messages[0].text, QStringLiteral("输入数值超越范围！"));
    EXPECT_EQ(f.dialogs.messages[0].caption, kMessageCaption);
    EXPECT_EQ(f.dialogs.messages[0].icon, MessageIcon::Error);
}

TEST(OffsetHexAddress, ShortAddressTextIsAnErrorNotARead) {
    for (const char* address : {"", "0", "010"}) {
        Fixture f;
        QByteArray result = "keep";
        EXPECT_THROW(f.transfer.OffsetHexAddress(address, 4, result), KivError) << address;
        EXPECT_EQ(result, QByteArray("keep"));
    }
}

TEST(FormatHexWord, FollowsTheDigitRule) {
    // Only the low four hex digits are kept, so 0x12345 gives 2345H. Negative multiples of 65536
    // pass because those four digits are all zero.
    const std::pair<int, const char*> cases[] = {
        {0, "0000H"},       {255, "00FFH"},    {65535, "FFFFH"},   {65536, "0000H"},
        {0x12345, "2345H"}, {-65536, "0000H"}, {-131072, "0000H"},
    };
    for (const auto& [value, expected] : cases) {
        Fixture f;
        QByteArray result;
        EXPECT_TRUE(f.transfer.FormatHexWord(value, result)) << value;
        EXPECT_EQ(result, QByteArray(expected)) << value;
        EXPECT_TRUE(f.dialogs.messages.isEmpty());
    }
    // Each of these leaves a negative remainder in its lowest digit, for example -65537 % 16 is
    // -1, and that makes the call fail.
    for (int value : {-1, -12, -65535, -65537}) {
        Fixture f;
        QByteArray result = "same";
        EXPECT_FALSE(f.transfer.FormatHexWord(value, result)) << value;
        EXPECT_EQ(result, QByteArray("same"));
        EXPECT_EQ(f.dialogs.texts(), QStringList{QStringLiteral("输入数值超越范围！")});
    }
}
