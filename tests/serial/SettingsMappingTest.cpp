/*
 * Checks the step from the user's communication choices to the settings a serial device receives.
 * serialSettingsFor() translates the choices, and dcbFlags() packs the result into the flags word
 * of a Win32 control block. Two further tests cover the number behind each baud rate and the time
 * one character takes on the line.
 */
#include "serial/SerialSettings.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

struct MappingCase {
    CommSettings comm;
    std::uint32_t baud;
    int dataBits;
    int parity;   // DCB Parity member: ordinal
    int stopBits; // DCB StopBits member: ordinal
    RtsLine rts;
    bool xonXoff;
    std::uint32_t flags;
};

// The control blocks the meter's original software produced for these choices.
TEST(SettingsMapping, GivesTheDeviceWhatTheOriginalControlBlockHeld) {
    using enum TBaudRate;
    // Comparing the rows shows how the flags add up: 0x0001 is in each of them, parity adds
    // 0x0002, XON/XOFF 0x0300, RTS held high 0x1000 and RTS/CTS handshaking 0x2004. The first row
    // has all but RTS held high: 0x2004 + 0x0300 + 0x0002 + 0x0001 = 0x2307.
    const MappingCase cases[] = {
        {{br19200, THWHandShaking::hhRTSCTS, TSWHandShaking::shXonXoff, TDataBits::DB7,
          TParity::Even, TStopBits::SB2},
         19200,
         7,
         2,
         2,
         RtsLine::Handshake,
         true,
         0x2307},
        {{}, 9600, 8, 0, 0, RtsLine::Low, false, 0x0001},
        {{br9600, THWHandShaking::hhNoneRTSON, TSWHandShaking::shNone, TDataBits::DB8,
          TParity::None, TStopBits::SB1},
         9600,
         8,
         0,
         0,
         RtsLine::High,
         false,
         0x1001},
        {{br110, THWHandShaking::hhNone, TSWHandShaking::shNone, TDataBits::DB5, TParity::Space,
          TStopBits::SB1_5},
         110,
         5,
         4,
         1,
         RtsLine::Low,
         false,
         0x0003},
        {{br56000, THWHandShaking::hhNone, TSWHandShaking::shXonXoff, TDataBits::DB6, TParity::Mark,
          TStopBits::SB1},
         56000,
         6,
         3,
         0,
         RtsLine::Low,
         true,
         0x0303},
    };
    for (const MappingCase& c : cases) {
        const SerialSettings s = serialSettingsFor(c.comm);
        // Identifies the row in a failure message. The number is printed in decimal, so 0x2307
        // appears as 8967.
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(s.baudRate, c.baud);
        EXPECT_EQ(s.dataBits, c.dataBits);
        EXPECT_EQ(static_cast<int>(s.parity), c.parity);
        EXPECT_EQ(static_cast<int>(s.stopBits), c.stopBits);
        EXPECT_EQ(s.rts, c.rts);
        EXPECT_EQ(s.xonXoff, c.xonXoff);
        EXPECT_FALSE(s.dtr) << "every application lowers DTR";
        EXPECT_EQ(dcbFlags(s), c.flags);
    }
}

TEST(SettingsMapping, EveryRateIsTheNumberInItsName) {
    // In the order of TBaudRate, with one number for each of the kBaudRateCount rates; a new rate
    // needs its number here at the same index.
    const std::uint32_t rates[] = {110,   300,   600,   1200,  2400,  4800,  9600,
                                   14400, 19200, 38400, 56000, 57600, 115200};
    for (int i = 0; i < kBaudRateCount; ++i) {
        EXPECT_EQ(baudRateValue(static_cast<TBaudRate>(i)), rates[i]);
    }
}

} // namespace

TEST(SettingsMapping, ACharacterTakesItsStartDataParityAndStopBits) {
    const struct {
        SerialSettings line;
        double bits;
    } cases[] = {
        {{9600, 8, TParity::None, TStopBits::SB1}, 10},
        {{9600, 8, TParity::Even, TStopBits::SB2}, 12},
        {{110, 7, TParity::Odd, TStopBits::SB1}, 10},
        {{1200, 5, TParity::Mark, TStopBits::SB1_5}, 8.5},
    };
    for (const auto& c : cases) {
        // The last row has 1 start, 5 data, 1 parity and 1.5 stop bits: 8.5 bits at 1200 baud take
        // about 7.08 ms.
        EXPECT_DOUBLE_EQ(characterMs(c.line), c.bits * 1000.0 / c.line.baudRate)
            << c.line.baudRate << " baud, " << c.bits << " bits";
    }
}
