/*
 * Builds write frames from their fields, reads them back, and checks that damaged ones are
 * refused. A frame is 20 characters: '@', two hex digits of device, "W4", four of address, eight
 * of data, two of check value and a CR. It sits at the start of a 41-byte area whose rest is
 * filled with 0x04.
 */
#include "glyph/frame/WriteFrame.h"
#include "common/KivError.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

struct FrameCase {
    WriteFrame frame;
    const char* text; // without the CR
};

// The check value is the XOR of the characters between '@' and itself. In the second frame "01"
// gives 01, 'W' makes it 56, '4' 62, and "0100" 63, while the zeros cancel out. The last frame
// shows that data equal to a CR, '@' or the filler travels as hex digits and cannot be mistaken
// for them.
const FrameCase kFrames[] = {
    {{1, 0x0100, {0x00, 0xFF, 0x10, 0x20}}, "@01W4010000FF102060"},
    {{1, 0x0100, {0x00, 0x00, 0x00, 0x00}}, "@01W401000000000063"},
    {{255, 0xFFFC, {0xAB, 0xCD, 0xEF, 0x01}}, "@FFW4FFFCABCDEF0160"},
    {{0, 0x0000, {0x0D, 0x0D, 0x40, 0x04}}, "@00W400000D0D400463"},
};

QByteArray area(const std::array<std::uint8_t, 41>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), 41);
}

} // namespace

TEST(WriteFrame, BuildsAndReadsTheSameFrames) {
    for (const auto& [frame, text] : kFrames) {
        const QByteArray expected = QByteArray(text) + '\r';
        // Starts as zeros, so the 0x04 bytes found afterwards were put there by build.
        std::array<std::uint8_t, 41> buffer{};
        const QByteArray address = expected.mid(5, 4) + 'H';
        ASSERT_TRUE(WriteFrame::build(buffer, frame.device, address, frame.data)) << text;
        EXPECT_EQ(area(buffer), expected + QByteArray(21, '\x04')) << text;
        EXPECT_EQ(frame.bytes(), expected) << text;
        EXPECT_EQ(WriteFrame::read(expected), frame) << text;
    }
}

TEST(WriteFrame, ReadsNothingButAWholeWellFormedFrame) {
    const QByteArray good = "@01W4010000FF102060\r";
    // The frames with another command, lower-case data or a bad address carry a correct check
    // value, so each is refused for the named reason and not for its sum.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"cut short", good.left(19)},
        {"a byte too many", good + '\r'},
        {"no start", "#" + good.mid(1)},
        {"another command", "@01W5010000FF102061\r"},
        {"no CR", good.left(19) + '\n'},
        {"lower-case data", "@01W4010000ff102060\r"},
        {"an address that is no hex", "@01W4010G00FF102017\r"},
        {"a check value off by one", "@01W4010000FF102061\r"},
        {"the filler behind the frame", good + QByteArray(21, '\x04')},
    };
    for (const auto& [what, bytes] : cases) {
        EXPECT_EQ(WriteFrame::read(bytes), std::nullopt) << what;
    }
}

TEST(WriteFrame, ADeviceNumberWithoutTwoDigitsStopsTheBuild) {
    // Digits are made from the left. For -1 the high digit is 0 and the low one -1, so "@0" is
    // already in place; for -16 the high digit is -1 and only '@' is.
    const std::pair<int, QByteArray> cases[] = {{-1, "@0"}, {-16, "@"}};
    for (const auto& [device, head] : cases) {
        std::array<std::uint8_t, 41> buffer{};
        EXPECT_FALSE(WriteFrame::build(buffer, device, "0100", {0, 0, 0, 0})) << device;
        EXPECT_EQ(area(buffer), head + QByteArray(41 - head.size(), '\x04')) << device;
        const WriteFrame frame{device, 0x0100, {}};
        EXPECT_TRUE(frame.bytes().isEmpty()) << device;
    }
    std::array<std::uint8_t, 41> buffer{};
    // A short address throws, whereas a bad device number makes build return false.
    EXPECT_THROW(WriteFrame::build(buffer, 1, "010", {0, 0, 0, 0}), KivError);
}
