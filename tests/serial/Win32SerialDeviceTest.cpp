// What Wine's COM port on a pseudo-terminal cannot show (parity and framing a
// driver does not keep, the modem lines, a port held by another program, the
// errors of an unplugged adapter), tested on a fake of the Win32 calls.

#include "serial/Win32SerialDevice.h"
#include "FakeWin32Comm.h"
#include "serial/SerialDeviceError.h"
#include "serial/TComm1.h"
#include "support/ScriptedDialogs.h"

#include <QDeadlineTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

using Reason = SerialDeviceError::Reason;

// The arguments run framing first, then handshakes, while CommSettings wants both handshakes right
// after the rate; the reordering happens here.
SerialSettings settingsOf(TBaudRate rate, TDataBits bits, TParity parity, TStopBits stop,
                          THWHandShaking hw, TSWHandShaking sw) {
    return serialSettingsFor(CommSettings{rate, hw, sw, bits, parity, stop});
}

TEST(Win32SerialDevice, OpensThePortExclusivelyAndSynchronouslyWithItsQueuesAndTimeouts) {
    FakeWin32Comm calls;
    calls.ports = {QByteArrayLiteral("\\\\.\\COM1"), QByteArrayLiteral("\\\\.\\COM12")};
    // Both spellings of COM12 must open the same device name: the prefix is added when missing and
    // not doubled when present. Windows needs it for port numbers above 9.
    for (const QString& path : {QStringLiteral("COM12"), QStringLiteral("\\\\.\\COM12")}) {
        Win32SerialDevice device(path, calls);
        EXPECT_EQ(calls.openedName, "\\\\.\\COM12") << path.toStdString();
    }
    EXPECT_EQ(calls.openAccess, DWORD(GENERIC_READ | GENERIC_WRITE));
    EXPECT_EQ(calls.openShare, 0u);
    EXPECT_EQ(calls.openDisposition, DWORD(OPEN_EXISTING));
    EXPECT_EQ(calls.openFlags, 0u); // not overlapped
    // Each pass of the loop destroyed its device, so two opens give two closes.
    EXPECT_EQ(calls.closes, 2);

    Win32SerialDevice device(QStringLiteral("COM1"), calls);
    device.setupQueues(4096, 4096);
    EXPECT_EQ(calls.inQueue, 4096u);
    EXPECT_EQ(calls.outQueue, 4096u);
    // A read returns at once with what has come.
    ASSERT_TRUE(calls.timeouts);
    // The three values work together: MAXDWORD with two zeros makes ReadFile return at once, while
    // zeros in all three would make it wait until the buffer is full.
    EXPECT_EQ(calls.timeouts->ReadIntervalTimeout, MAXDWORD);
    EXPECT_EQ(calls.timeouts->ReadTotalTimeoutMultiplier, 0u);
    EXPECT_EQ(calls.timeouts->ReadTotalTimeoutConstant, 0u);
    device.discard(SerialQueue::Both);
    device.discard(SerialQueue::Input);
    // Both gives 0x0F, all four purge flags (abort and clear, for sending and receiving); Input
    // gives just the receive pair, so pending output is left alone.
    EXPECT_EQ(calls.purges, (QList<DWORD>{0x0F, PURGE_RXABORT | PURGE_RXCLEAR}));
}

TEST(Win32SerialDevice, OpenFailuresSayWhy) {
    struct Case {
        const char* what;
        std::function<void(FakeWin32Comm&)> arrange;
        Reason reason;
        // Empty means the wording is not fixed; only the error number at the end is compared.
        QString text;
    };
    const Case cases[] = {
        {"no such port", [](FakeWin32Comm& c) { c.ports.clear(); }, Reason::NoDevice,
         QStringLiteral("no such port (is the adapter plugged in?)")},
        // An exclusive open on a pseudo-terminal under Wine is not refused.
        {"held by another program", [](FakeWin32Comm& c) { c.held = true; }, Reason::Busy,
         QStringLiteral("the port is in use by another program")},
        {"another error",
         [](FakeWin32Comm& c) {
             // ERROR_GEN_FAILURE is 31, the number the message must end with. It is neither a
             // missing nor a busy port and so becomes Reason::Other.
             c.ports.clear();
             c.openError = ERROR_GEN_FAILURE;
         },
         Reason::Other, QString()},
    };
    for (const Case& c : cases) {
        FakeWin32Comm calls;
        c.arrange(calls);
        try {
            Win32SerialDevice device(QStringLiteral("COM1"), calls);
            ADD_FAILURE() << c.what << ": opened";
        } catch (const SerialDeviceError& e) {
            EXPECT_EQ(e.reason(), c.reason) << c.what;
            if (!c.text.isEmpty()) {
                EXPECT_EQ(e.message(), c.text) << c.what;
            } else {
                EXPECT_TRUE(e.message().endsWith(QStringLiteral("(error 31)")))
                    << e.message().toStdString();
            }
        }
    }
}

TEST(Win32SerialDevice, AFileThatIsNoSerialPortIsRefusedAtItsQueues) {
    FakeWin32Comm calls;
    calls.setupFails = true;
    // Opening succeeds and stands outside the try: the name alone does not show that something is
    // no serial port, the request for queues does.
    Win32SerialDevice device(QStringLiteral("COM1"), calls);
    try {
        device.setupQueues(4096, 4096);
        ADD_FAILURE() << "taken";
    } catch (const SerialDeviceError& e) {
        EXPECT_EQ(e.reason(), Reason::NotSerial);
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("the device is not a serial port")));
    }
}

// The control block as the component describes it, with the driver's own
// queue limits and characters kept as read.
TEST(Win32SerialDevice, SettingsBecomeTheControlBlock) {
    struct Case {
        SerialSettings settings;
        DWORD baud;
        // Win32 codes, not plain numbers: parity 0 is none, 2 even, 3 mark, 4 space; stopBits 0 is
        // one, 1 is one and a half, 2 is two.
        BYTE byteSize, parity, stopBits;
        std::uint32_t flags;
    };
    // The flags are the DCB bit fields as one word. 0x2307 is fBinary 1, fParity 2, fOutxCtsFlow
    // 4, fOutX 0x100, fInX 0x200 and RTS handshake 0x2000. hhNoneRTSON gives 0x1001, where 0x1000
    // keeps RTS raised. Space and Mark set fParity just as Even does, hence 0x0003.
    const Case cases[] = {
        {settingsOf(TBaudRate::br19200, TDataBits::DB7, TParity::Even, TStopBits::SB2,
                    THWHandShaking::hhRTSCTS, TSWHandShaking::shXonXoff),
         19200, 7, 2, 2, 0x2307},
        {settingsOf(TBaudRate::br9600, TDataBits::DB8, TParity::None, TStopBits::SB1,
                    THWHandShaking::hhNone, TSWHandShaking::shNone),
         9600, 8, 0, 0, 0x0001},
        {settingsOf(TBaudRate::br9600, TDataBits::DB8, TParity::None, TStopBits::SB1,
                    THWHandShaking::hhNoneRTSON, TSWHandShaking::shNone),
         9600, 8, 0, 0, 0x1001},
        {settingsOf(TBaudRate::br110, TDataBits::DB5, TParity::Space, TStopBits::SB1_5,
                    THWHandShaking::hhNone, TSWHandShaking::shNone),
         110, 5, 4, 1, 0x0003},
        {settingsOf(TBaudRate::br115200, TDataBits::DB8, TParity::Mark, TStopBits::SB1,
                    THWHandShaking::hhNone, TSWHandShaking::shNone),
         115200, 8, 3, 0, 0x0003},
    };
    for (const Case& c : cases) {
        FakeWin32Comm calls;
        // Seeded with bits that no expected flags value contains (DTR enable 0x10, abort on error
        // 0x4000), so merging into the old block instead of replacing the flags would fail.
        calls.state.fDtrControl = DTR_CONTROL_ENABLE;
        calls.state.fAbortOnError = 1;
        Win32SerialDevice device(QStringLiteral("COM1"), calls);
        device.apply(c.settings);
        EXPECT_EQ(calls.state.BaudRate, c.baud);
        EXPECT_EQ(calls.state.ByteSize, c.byteSize);
        EXPECT_EQ(calls.state.Parity, c.parity);
        EXPECT_EQ(calls.state.StopBits, c.stopBits);
        // Assigned whole: DTR lowered, no abort on error.
        EXPECT_EQ(calls.flags(), c.flags) << c.baud;
        EXPECT_EQ(calls.state.XonLim, 2048);
        EXPECT_EQ(calls.state.XoffLim, 512);
        EXPECT_EQ(calls.state.XonChar, 0x11);
        EXPECT_EQ(calls.state.XoffChar, 0x13);
        EXPECT_EQ(calls.state.EofChar, 0x1A);
        EXPECT_EQ(calls.state.EvtChar, 0x7E);
        // The block must translate back to the same settings; otherwise a correct driver would
        // look as if it had kept something else.
        EXPECT_EQ(device.readBack(), c.settings);
    }
}

// A driver that silently keeps another value is read back and named.
TEST(Win32SerialDevice, ASettingTheDriverDoesNotKeepIsRefusedByName) {
    struct Case {
        std::function<void(DCB&)> keeps;
        QString text;
    };
    const Case cases[] = {
        {[](DCB& d) { d.Parity = NOPARITY; },
         QStringLiteral("the device does not take even parity (it keeps no parity)")},
        {[](DCB& d) { d.StopBits = ONESTOPBIT; },
         QStringLiteral("the device does not take 2 stop bits (it keeps 1 stop bit)")},
        {[](DCB& d) { d.ByteSize = 8; },
         QStringLiteral("the device does not take 7 data bits (it keeps 8 data bits)")},
        {[](DCB& d) { d.BaudRate = 9600; },
         QStringLiteral("the device does not take 19200 bps (it keeps 9600 bps)")},
        {[](DCB& d) { d.fRtsControl = RTS_CONTROL_DISABLE; },
         QStringLiteral("the device does not take RTS/CTS handshake (it keeps no RTS/CTS "
                        "handshake)")},
        {[](DCB& d) { d.fInX = 0; },
         QStringLiteral("the device does not take XON/XOFF (it keeps no XON/XOFF)")},
    };
    // Each case above overrides one of these six values, and every one differs from its override,
    // so exactly one setting is there to be named.
    const SerialSettings asked =
        settingsOf(TBaudRate::br19200, TDataBits::DB7, TParity::Even, TStopBits::SB2,
                   THWHandShaking::hhRTSCTS, TSWHandShaking::shXonXoff);
    for (const Case& c : cases) {
        FakeWin32Comm calls;
        calls.driverKeeps = c.keeps;
        Win32SerialDevice device(QStringLiteral("COM1"), calls);
        try {
            device.apply(asked);
            ADD_FAILURE() << c.text.toStdString() << ": taken";
        } catch (const SerialDeviceError& e) {
            EXPECT_EQ(e.reason(), Reason::SettingNotTaken);
            EXPECT_EQ(e.message(), c.text);
        }
    }
    // A rate a driver rounds to its clock is kept.
    FakeWin32Comm calls;
    // 19231 is 31 above 19200, about 0.16 percent, and passes; 9600 in the table above is half the
    // rate and is refused. The comparison of rates therefore has to allow a small deviation.
    calls.driverKeeps = [](DCB& d) { d.BaudRate = 19231; };
    Win32SerialDevice device(QStringLiteral("COM1"), calls);
    EXPECT_NO_THROW(device.apply(asked));

    FakeWin32Comm refusing;
    // Here the call that sets the block fails outright, so no single setting can be named and the
    // message speaks of the line settings as a whole.
    refusing.setStateFails = true;
    Win32SerialDevice other(QStringLiteral("COM1"), refusing);
    try {
        other.apply(asked);
        ADD_FAILURE() << "taken";
    } catch (const SerialDeviceError& e) {
        EXPECT_EQ(e.reason(), Reason::SettingNotTaken);
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("the device does not take the line settings: ")))
            << e.message().toStdString();
    }
}

TEST(Win32SerialDevice, ModemLinesAreReadAndSet) {
    FakeWin32Comm calls;
    Win32SerialDevice device(QStringLiteral("COM1"), calls);
    // Each ModemLines lists cd, dsr, ri, cts in that order. MS_RLSD_ON is the Win32 name for
    // carrier detect.
    const std::pair<DWORD, ModemLines> lines[] = {
        {0, {}},
        {MS_RLSD_ON, {true, false, false, false}},
        {MS_DSR_ON, {false, true, false, false}},
        {MS_RING_ON, {false, false, true, false}},
        {MS_CTS_ON, {false, false, false, true}},
        {MS_RLSD_ON | MS_CTS_ON, {true, false, false, true}},
    };
    for (const auto& [status, expected] : lines) {
        calls.modemStatus = status;
        const std::optional<ModemLines> got = device.modemLines();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->cd, expected.cd) << status;
        EXPECT_EQ(got->dsr, expected.dsr) << status;
        EXPECT_EQ(got->ri, expected.ri) << status;
        EXPECT_EQ(got->cts, expected.cts) << status;
    }
    // A failed query gives an empty optional, which callers can tell from all four lines being
    // low.
    calls.modemFails = true;
    EXPECT_FALSE(device.modemLines());

    EXPECT_TRUE(device.setDtr(true));
    EXPECT_TRUE(device.setDtr(false));
    EXPECT_TRUE(device.setRts(true));
    EXPECT_TRUE(device.setRts(false));
    EXPECT_EQ(calls.escapes, (QList<DWORD>{SETDTR, CLRDTR, SETRTS, CLRRTS}));
}

// The component's poll sees the changes of the lines as their events.
TEST(Win32SerialDevice, TheComponentFollowsTheModemLinesThroughIt) {
    FakeWin32Comm calls;
    ScriptedDialogs dialogs;
    PortMap ports;
    TComm comm(dialogs, Win32SerialDevice::factory(calls), ports);
    comm.setCommPort(TComPortNumber::pnCOM1);
    comm.setPortOpen(true);
    ASSERT_TRUE(comm.PortOpen());
    calls.modemStatus = MS_DSR_ON | MS_CTS_ON;
    comm.PollTimerTick();
    // Event bits mark lines that changed, not lines that are on: CTS is 8, DSR 16 and CD 32, as in
    // the Win32 event mask. Here DSR and CTS rose, 16 + 8 = 24.
    EXPECT_EQ(comm.CommEvent(), 24u);
    calls.modemStatus = MS_RLSD_ON | MS_DSR_ON;
    comm.PollTimerTick();
    // CTS fell and CD rose, 8 + 32 = 40; DSR stayed on and adds nothing.
    EXPECT_EQ(comm.CommEvent(), 40u);
    EXPECT_TRUE(comm.CDHolding() && comm.DSRHolding() && !comm.CTSHolding());
}

TEST(Win32SerialDevice, LineErrorsAreKeptUntilTakenWhoeverAskedTheDriver) {
    FakeWin32Comm calls;
    Win32SerialDevice device(QStringLiteral("COM1"), calls);
    calls.input = "OK\r";
    calls.outputQueued = 7;
    calls.lineErrors = CE_FRAME | CE_RXPARITY;
    // The queries of the queues clear the driver's errors too; they are not lost.
    EXPECT_EQ(device.bytesWaiting(), 3u);
    EXPECT_EQ(device.outputPending(), 7u);
    // ClearCommError reports the queue counts and resets the error flags in one call, so the flags
    // have to be gathered at each query. Taking them returns what was gathered and empties the
    // store, hence 0 on the second call.
    EXPECT_EQ(device.takeLineErrors(), DWORD(CE_FRAME | CE_RXPARITY));
    EXPECT_EQ(device.takeLineErrors(), 0u);
    std::uint8_t buffer[8];
    EXPECT_EQ(device.read(buffer, sizeof buffer), 3);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(buffer), 3), "OK\r");
    // An empty queue reads as 0, not -1; -1 is kept for failures and would count as a hang-up.
    EXPECT_EQ(device.read(buffer, sizeof buffer), 0);
    EXPECT_FALSE(device.hungUp());
}

TEST(Win32SerialDevice, WritesAreBoundByTheirDeadline) {
    FakeWin32Comm calls;
    Win32SerialDevice device(QStringLiteral("COM1"), calls);
    device.setupQueues(4096, 4096);
    EXPECT_TRUE(device.writeByte('@', QDeadlineTimer(std::chrono::milliseconds(5000))));
    EXPECT_TRUE(device.writeByte('0', QDeadlineTimer(std::chrono::milliseconds(20))));
    // The deadline has already passed, so the byte is refused and must not show up in written.
    EXPECT_FALSE(device.writeByte('1', QDeadlineTimer(std::chrono::milliseconds(0))));
    EXPECT_EQ(calls.written, "@0");
    ASSERT_GE(calls.writeTimeouts.size(), 3);
    // Index 1 holds the timeout of the first write, the time left until its deadline; up to 100 ms
    // may have gone by on a slow machine.
    EXPECT_LE(calls.writeTimeouts[1], 5000u);
    EXPECT_GE(calls.writeTimeouts[1], 4900u);
    EXPECT_LE(calls.writeTimeouts.last(), 20u);
    // At least 1, because Win32 takes a write timeout of 0 as no timeout at all, and a write could
    // then block for good.
    EXPECT_GE(calls.writeTimeouts.last(), 1u);
}

// An adapter unplugged in the middle: the driver refuses every query, and
// the component closes the port with its message.
TEST(Win32SerialDevice, AnUnpluggedAdapterIsAHangUp) {
    {
        FakeWin32Comm calls;
        Win32SerialDevice device(QStringLiteral("COM1"), calls);
        calls.unplugged = true;
        EXPECT_TRUE(device.hungUp());
        EXPECT_FALSE(device.bytesWaiting());
    }
    {
        // A failed read alone is enough.
        FakeWin32Comm calls;
        Win32SerialDevice device(QStringLiteral("COM1"), calls);
        calls.unplugged = true;
        std::uint8_t byte = 0;
        EXPECT_EQ(device.read(&byte, 1), -1);
        // Plugged in again before the question, so a fresh query would succeed; only the
        // remembered read failure can make hungUp() true.
        calls.unplugged = false;
        EXPECT_TRUE(device.hungUp());
    }
    FakeWin32Comm calls;
    ScriptedDialogs dialogs;
    PortMap ports;
    TComm comm(dialogs, Win32SerialDevice::factory(calls), ports);
    comm.setCommPort(TComPortNumber::pnCOM1);
    comm.setPortOpen(true);
    ASSERT_TRUE(comm.PortOpen());
    calls.unplugged = true;
    comm.PollTimerTick();
    EXPECT_FALSE(comm.PortOpen());
    EXPECT_TRUE(comm.lineLost());
    EXPECT_EQ(calls.closes, 1);
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith(QStringLiteral("串口已断开，端口已关闭。")));
    // Plugged in again, the same port opens.
    calls.unplugged = false;
    // A lost line does not bar the component: a new open on the same object is enough.
    comm.setPortOpen(true);
    EXPECT_TRUE(comm.PortOpen());
}

} // namespace
