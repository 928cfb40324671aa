/*
 * Pins down byte for byte the frame that GlyphTransfer::BuildWriteFrame leaves in the work buffer
 * for a device number, an address and four data bytes. Each test looks at the whole frame area, so
 * it also sees what lies behind the frame. The failures differ in how far they get: a short
 * address leaves the previous frame alone, whereas a bad device number stops a frame that has
 * already been started.
 */
#include "common/KivError.h"
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Returns a copy, so a result taken before another build can be compared with the one after it.
QByteArray frameBytes(GlyphTransfer& t) {
    auto area = t.workBuffer().frameArea();
    return QByteArray(reinterpret_cast<const char*>(area.data()),
                      static_cast<qsizetype>(area.size()));
}

// The expected frame area: 41 bytes, with 0x04 wherever nothing was written. head must not be
// longer than that.
QByteArray filled(const QByteArray& head) {
    return head + QByteArray(41 - head.size(), '\x04');
}

struct FrameCase {
    const char* device;
    const char* address;
    std::array<std::uint8_t, 4> data;
    const char* frame; // without the CR
};

} // namespace

TEST(BuildWriteFrame, LaysOutTheFrameAndItsCheckValue) {
    // The last two digits match the XOR of the characters after the @. For device 1, address 0100
    // and zero data, 01 gives 0x01, W makes it 0x56, 4 makes it 0x62 and the address 0x63. Device
    // numbers count modulo 256, so 300 appears as 2C, and a fifth address character has no effect.
    const FrameCase cases[] = {
        {"1", "0100", {0x00, 0xFF, 0x10, 0x20}, "@01W4010000FF102060"},
        {"1", "0100", {0x00, 0x00, 0x00, 0x00}, "@01W401000000000063"},
        {"255", "FFFC", {0xAB, 0xCD, 0xEF, 0x01}, "@FFW4FFFCABCDEF0160"},
        {"1", "0100H", {0x00, 0xFF, 0x10, 0x20}, "@01W4010000FF102060"},
        {"300", "0100", {0, 0, 0, 0}, "@2CW401000000000013"},
        {"256", "0100", {0, 0, 0, 0}, "@00W401000000000062"},
    };
    for (const auto& c : cases) {
        test::ScriptedDialogs dialogs;
        FixedDeviceNumber device(QString::fromLatin1(c.device));
        GlyphTransfer t(dialogs, device, FontFolder(QString()));
        t.BuildWriteFrame(c.address, c.data);
        EXPECT_EQ(frameBytes(t), filled(QByteArray(c.frame) + '\r')) << c.frame;
        EXPECT_EQ(frameBytes(t).count('\r'), 1);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST(BuildWriteFrame, TheFirstFrameIsTheseTwentyBytes) {
    test::ScriptedDialogs dialogs;
    FixedDeviceNumber device(QStringLiteral("1"));
    GlyphTransfer t(dialogs, device, FontFolder(QString()));
    t.BuildWriteFrame("0100", {0x00, 0xFF, 0x10, 0x20});
    // The two literals join before fromHex sees them, so the pair split between them still reads
    // as 30.
    const QByteArray expected = QByteArray::fromHex("4030315734303130303030464631303230363"
                                                    "00D");
    EXPECT_EQ(frameBytes(t).left(20), expected);
}

TEST(BuildWriteFrame, ReadsTheDeviceNumberAtEveryBuild) {
    test::ScriptedDialogs dialogs;
    FixedDeviceNumber device(QStringLiteral("1"));
    GlyphTransfer t(dialogs, device, FontFolder(QString()));
    t.BuildWriteFrame("0100", {0, 0, 0, 0});
    // Changed after t was built: 18 must appear as 12 in hexadecimal, so a number remembered from
    // the first build would fail here.
    device.setText(QStringLiteral("18"));
    t.BuildWriteFrame("0100", {0, 0, 0, 0});
    EXPECT_TRUE(frameBytes(t).startsWith("@12W4"));
}

TEST(BuildWriteFrame, NegativeDeviceNumberStopsWithoutCr) {
    // The results fit a remainder modulo 256 that keeps its sign, split into two digits. -15 gives
    // 0 and then -15, so one digit is written; -16 gives -1 at once; -300 leaves -44, whose first
    // digit is already negative.
    const std::pair<const char*, QByteArray> cases[] = {
        {"-1", "@0"},
        {"-15", "@0"},
        {"-16", "@"},
        {"-300", "@"},
    };
    for (const auto& [text, head] : cases) {
        test::ScriptedDialogs dialogs;
        FixedDeviceNumber device(QString::fromLatin1(text));
        GlyphTransfer t(dialogs, device, FontFolder(QString()));
        t.BuildWriteFrame("0100", {0, 0, 0, 0});
        // The padding right behind the head shows that neither further fields nor a CR were
        // written.
        EXPECT_EQ(frameBytes(t), filled(head)) << text;
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("输入数值超越范围！")}) << text;
    }
    // A multiple of 256 gives all zeros and is sent.
    test::ScriptedDialogs dialogs;
    FixedDeviceNumber device(QStringLiteral("-256"));
    GlyphTransfer t(dialogs, device, FontFolder(QString()));
    t.BuildWriteFrame("0100", {0, 0, 0, 0});
    EXPECT_TRUE(frameBytes(t).startsWith("@00W4"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(BuildWriteFrame, DeviceNumberThatIsNoNumberRaisesAfterTheStart) {
    // Blanks around a number count as errors too; they are not trimmed.
    for (const char* text : {"", "abc", " 1", "1 "}) {
        test::ScriptedDialogs dialogs;
        FixedDeviceNumber device(QStringLiteral("1"));
        GlyphTransfer t(dialogs, device, FontFolder(QString()));
        // Fills the area with a complete frame first, so the check below proves that the next
        // build wiped it before it failed.
        t.BuildWriteFrame("0100", {1, 2, 3, 4});
        device.setText(QString::fromLatin1(text));
        EXPECT_THROW(t.BuildWriteFrame("0100", {0, 0, 0, 0}), ConversionError) << text;
        EXPECT_EQ(frameBytes(t), filled("@")) << text;
    }
}

TEST(BuildWriteFrame, ShortAddressTextRaisesBeforeAnythingIsBuilt) {
    test::ScriptedDialogs dialogs;
    FixedDeviceNumber device(QStringLiteral("1"));
    GlyphTransfer t(dialogs, device, FontFolder(QString()));
    t.BuildWriteFrame("0100", {0, 0, 0, 0});
    // Unlike a bad device number, a short address must leave the earlier frame in place, byte for
    // byte.
    const QByteArray before = frameBytes(t);
    EXPECT_THROW(t.BuildWriteFrame("01", {0, 0, 0, 0}), KivError);
    EXPECT_EQ(frameBytes(t), before);
}
