/*
 * Drives TComm against scripted serial lines and dialogs, with no real port and no timer. A test
 * prepares a FakeLine with waiting bytes, modem lines, errors or refusals, then calls TComm or its
 * PollTimerTick() and checks the state, the events and what reached the line. Failures come out in
 * two ways, and the tests fix which one applies: some calls show a message through the dialogs,
 * others throw ECommError. Most line conditions are noticed only on a tick, so a change to the
 * line shows in the component after the next PollTimerTick().
 */
#include "serial/SerialDeviceError.h"
#include "serial/TComm1.h"
#include "support/FakeSerialDeviceFactory.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

// Caption of the component's own messages; the hang-up notice has the program's caption instead.
const QString kCaption = QStringLiteral("错误");

// Gives each test a closed TComm with two fake devices behind its ports, COM2 and COM3. The
// members are destroyed in reverse order, so comm goes first, while the dialogs and lines it uses
// still exist.
class TCommOnFake : public ::testing::Test {
protected:
    TCommOnFake() {
        PortMap ports;
        // COM2's built-in device, the same on every system.
        ports.set(TComPortNumber::pnCOM2, QStringLiteral("/dev/ttyS1"), PortMap::Source::Default);
        ports.set(TComPortNumber::pnCOM3, QStringLiteral("/dev/fake3"));
        auto f = std::make_unique<FakeSerialDeviceFactory>();
        // Taken before ownership moves into the component; the pointer is good for as long as comm
        // lives.
        factory = f.get();
        line = factory->add(QStringLiteral("/dev/ttyS1"));
        line3 = factory->add(QStringLiteral("/dev/fake3"));
        comm = std::make_unique<TComm>(dialogs, std::move(f), ports);
    }

    void open() {
        comm->setPortOpen(true);
        ASSERT_TRUE(comm->PortOpen());
    }

    ScriptedDialogs dialogs;
    FakeSerialDeviceFactory* factory = nullptr;
    std::shared_ptr<FakeLine> line;  // COM2, the default port
    std::shared_ptr<FakeLine> line3; // COM3
    std::unique_ptr<TComm> comm;
};

TEST_F(TCommOnFake, NewComponentIsClosedWithTheDefaults) {
    EXPECT_FALSE(comm->PortOpen());
    EXPECT_EQ(comm->CommPort(), TComPortNumber::pnCOM2);
    EXPECT_EQ(comm->settings(), CommSettings{});
    EXPECT_EQ(comm->BaudRate(), TBaudRate::br9600);
    EXPECT_EQ(comm->DataBits(), TDataBits::DB8);
    EXPECT_EQ(comm->Parity(), TParity::None);
    EXPECT_EQ(comm->StopBits(), TStopBits::SB1);
    EXPECT_EQ(comm->HwHandShaking(), THWHandShaking::hhNone);
    EXPECT_EQ(comm->SwHandShaking(), TSWHandShaking::shNone);
    EXPECT_EQ(comm->InputLen(), 0u);
    EXPECT_EQ(comm->RThreshold(), 0u);
    EXPECT_FALSE(comm->DTREnabled() || comm->RTSEnabled());
    EXPECT_FALSE(comm->CDHolding() || comm->DSRHolding() || comm->RIHolding() ||
                 comm->CTSHolding());
    EXPECT_EQ(comm->CommEvent(), 0u);
    EXPECT_EQ(comm->CommError(), 0u);
}

TEST_F(TCommOnFake, OpensTheDeviceOfTheChosenEntryOrThePortPath) {
    comm->setCommPort(TComPortNumber::pnCOM3);
    EXPECT_EQ(comm->deviceFor(TComPortNumber::pnCOM3), "/dev/fake3");
    open();
    EXPECT_TRUE(line3->open);
    comm->setPortOpen(false);
    EXPECT_FALSE(line3->open);

    // A path set directly decides the next open, although COM3 was the entry chosen before.
    comm->setPortPath(QStringLiteral("/dev/ttyS1"));
    open();
    EXPECT_TRUE(line->open);
    EXPECT_EQ(factory->openedPaths, QStringList({"/dev/fake3", "/dev/ttyS1"}));
}

TEST_F(TCommOnFake, OpenAppliesTheSettingsAPseudoTerminalCannotCarry) {
    comm->setBaudRate(TBaudRate::br19200);
    comm->setDataBits(TDataBits::DB7);
    comm->setParity(TParity::Even);
    comm->setStopBits(TStopBits::SB2);
    comm->setHwHandShaking(THWHandShaking::hhRTSCTS);
    comm->setSwHandShaking(TSWHandShaking::shXonXoff);
    EXPECT_TRUE(line->applied.isEmpty()) << "a closed port only stores settings";
    line->incoming = "stale";
    open();
    // The six setters lead to a single write at open, which carries all the values together.
    ASSERT_EQ(line->applied.size(), 1);
    const SerialSettings s = line->applied[0];
    EXPECT_EQ(s, (SerialSettings{19200, 7, TParity::Even, TStopBits::SB2, RtsLine::Handshake, true,
                                 false}));
    EXPECT_EQ(dcbFlags(s), 0x2307u);
    EXPECT_TRUE(line->incoming.isEmpty()) << "open discards what was pending";
}

TEST_F(TCommOnFake, SecondOpenShowsItsMessageAndKeepsThePort) {
    open();
    // Opening an open port is answered with a message, not an exception, and must not reach the
    // device: opens and applied both stay at 1. Closing twice, further down, is silent.
    comm->setPortOpen(true);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "COM Port has been opened!");
    EXPECT_EQ(dialogs.messages[0].caption, kCaption);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(comm->PortOpen());
    EXPECT_EQ(line->opens, 1);
    EXPECT_EQ(line->applied.size(), 1);

    comm->setPortOpen(false);
    comm->setPortOpen(false);
    EXPECT_FALSE(comm->PortOpen());
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// Follows two states that can differ: what the component reports as DTREnabled and what the line
// really has. Writing new settings sends DTR low to the line but leaves the component's value
// alone.
TEST_F(TCommOnFake, SettersRewriteTheDeviceOnlyOnAChangeAndLowerDtr) {
    comm->setDTREnabled(true);
    EXPECT_FALSE(comm->DTREnabled()) << "a closed port does not store the line state";
    open();
    comm->setDTREnabled(true);
    comm->setRTSEnabled(true);
    EXPECT_TRUE(comm->DTREnabled());
    EXPECT_TRUE(line->dtr && line->rts);

    // 9600 is already the rate in force, so the one write made by the open remains the only one.
    comm->setBaudRate(TBaudRate::br9600);
    EXPECT_EQ(line->applied.size(), 1);
    comm->setBaudRate(TBaudRate::br115200);
    ASSERT_EQ(line->applied.size(), 2);
    EXPECT_EQ(line->applied[1].baudRate, 115200u);
    EXPECT_FALSE(line->dtr) << "a rewrite lowers DTR even when DTREnabled is true";
    EXPECT_FALSE(line->rts);
    EXPECT_TRUE(comm->DTREnabled());
    // RTS comes back up through the settings themselves, since this handshake choice means RTS
    // held high.
    comm->setHwHandShaking(THWHandShaking::hhNoneRTSON);
    EXPECT_TRUE(line->rts);
}

TEST_F(TCommOnFake, SettingTheDriverRefusesIsAnErrorNamingIt) {
    // Returns the driver's reason for refusing the settings, or nothing to accept them.
    line->rejects = [](const SerialSettings& s) -> std::optional<QString> {
        if (s.dataBits == 7) {
            return QStringLiteral("the device does not take 7 data bits (it keeps 8 data bits)");
        }
        return std::nullopt;
    };
    // The port is closed, so the value is stored unchecked and the refusal appears only at the
    // open below.
    comm->setDataBits(TDataBits::DB7);
    try {
        comm->setPortOpen(true);
        FAIL() << "no error";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.message(), "Error opening serial port");
        EXPECT_EQ(e.detail(), "COM2 (/dev/ttyS1): the device does not take 7 data bits (it "
                              "keeps 8 data bits)");
    }
    EXPECT_FALSE(comm->PortOpen());
    EXPECT_FALSE(line->open);

    // On an open port the refused value is not kept and the line runs as before.
    comm->setDataBits(TDataBits::DB8);
    open();
    try {
        comm->setDataBits(TDataBits::DB7);
        FAIL() << "no error";
    } catch (const ECommError& e) {
        // A refused setter has port, device and reason in the message itself, whereas a failed
        // open keeps them apart in detail().
        EXPECT_TRUE(e.message().startsWith("Cannot apply port settings: COM2 (/dev/ttyS1): "))
            << e.message().toStdString();
    }
    EXPECT_TRUE(comm->PortOpen());
    EXPECT_EQ(comm->DataBits(), TDataBits::DB8);
    EXPECT_EQ(line->applied.last().dataBits, 8);
}

TEST_F(TCommOnFake, OpenErrorsLeadWithTheComponentsText) {
    using Reason = SerialDeviceError::Reason;
    const std::pair<Reason, QString> cases[] = {
        {Reason::NoDevice, QStringLiteral("no such device")},
        {Reason::Busy, QStringLiteral("the device is in use by another program")},
        {Reason::PermissionDenied, QStringLiteral("permission denied. The user must be ...")},
    };
    for (const auto& [reason, text] : cases) {
        // The fake factory fails the next opens with this reason and text until another pair
        // replaces it.
        factory->openError = std::pair(static_cast<int>(reason), text);
        try {
            comm->setPortOpen(true);
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const ECommError& e) {
            // The leading text is the same for each reason; what tells them apart is in the
            // detail, after the entry and its device.
            EXPECT_EQ(e.message(), "Error opening serial port");
            EXPECT_EQ(e.detail(), "COM2 (/dev/ttyS1): " + text);
        }
        EXPECT_FALSE(comm->PortOpen());
    }
    comm->setCommPort(TComPortNumber::pnCOM9);
    EXPECT_THROW(comm->setPortOpen(true), ECommError) << "an entry whose device is missing";
}

TEST_F(TCommOnFake, AfterCannotSetupCommBufferTheSameDeviceOpensAgain) {
    // Makes the step after a successful open fail, so the component has a device in hand that it
    // must close.
    line->failSetup = true;
    try {
        comm->setPortOpen(true);
        FAIL() << "no error";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.message(), "Cannot setup comm buffer");
        EXPECT_TRUE(e.detail().startsWith("COM2 (/dev/ttyS1): ")) << e.detail().toStdString();
    }
    EXPECT_FALSE(comm->PortOpen());
    EXPECT_FALSE(line->open) << "the device is closed again";
    line->failSetup = false;
    open();
    // The failed attempt counts as well, because the device had been opened before its setup
    // failed.
    EXPECT_EQ(line->opens, 2);
}

TEST_F(TCommOnFake, ModemPollReportsEachLineThatChanged) {
    QList<std::uint32_t> events;
    comm->setOnModemStateChange([&](TComm& sender, std::uint32_t e) {
        EXPECT_EQ(&sender, comm.get());
        events << e;
    });
    open();
    // The event is a sum with one bit for each line that changed. DSR and CTS give 24 = 16 + 8; in
    // the next step CD and CTS give 40 = 32 + 8. CTS is therefore 8, DSR 16 and CD 32.
    line->lines = ModemLines{false, true, false, true}; // DSR and CTS on
    comm->PollTimerTick();
    EXPECT_EQ(comm->CommEvent(), 24u);
    EXPECT_TRUE(comm->DSRHolding() && comm->CTSHolding());

    line->lines = ModemLines{true, true, false, false}; // CD on, CTS off
    comm->PollTimerTick();
    EXPECT_EQ(comm->CommEvent(), 40u);
    EXPECT_TRUE(comm->CDHolding());
    EXPECT_FALSE(comm->CTSHolding());

    comm->PollTimerTick();
    EXPECT_EQ(comm->CommEvent(), 0u) << "no change, no event";

    line->lines->ri = true;
    comm->PollTimerTick();
    EXPECT_EQ(comm->CommEvent(), 256u);
    // The ring line is reported when it drops as well as when it rises, with the same value 256.
    line->lines->ri = false;
    comm->PollTimerTick();
    EXPECT_EQ(comm->CommEvent(), 256u);
    // Four entries for five ticks: the tick without a change did not call the handler.
    EXPECT_EQ(events, QList<std::uint32_t>({24, 40, 256, 256}));

    // A failed status read on a tick is no error: the event goes to 0 and the last known states
    // remain. A direct UpdateModemStatus() on a closed port does throw.
    line->lines.reset(); // status cannot be read
    comm->PollTimerTick();
    EXPECT_EQ(comm->CommEvent(), 0u);
    EXPECT_TRUE(comm->CDHolding() && comm->DSRHolding()) << "held states stay";

    comm->setPortOpen(false);
    EXPECT_THROW(comm->UpdateModemStatus(), ECommError);
}

TEST_F(TCommOnFake, ReceiveDataFiresEveryTickUntilTheBytesAreRead) {
    int fired = 0;
    comm->setOnReceiveData([&](TComm&) { ++fired; });
    // The event needs at least this many waiting bytes: two are too few, five are enough.
    comm->setRThreshold(3);
    open();
    line->incoming = "ab";
    comm->PollTimerTick();
    EXPECT_EQ(fired, 0);
    line->incoming = "abcde";
    comm->PollTimerTick();
    // Nothing has read the bytes since the last tick, so the event fires again. A handler that
    // leaves them waiting is called on each tick.
    comm->PollTimerTick();
    EXPECT_EQ(fired, 2);
    const QByteArray* bytes = nullptr;
    // The result is the index of the last byte, not the count: five bytes give 4.
    EXPECT_EQ(comm->ReceiveBytes(bytes), 4);
    comm->PollTimerTick();
    EXPECT_EQ(fired, 2);
}

TEST_F(TCommOnFake, LineErrorsReachCommErrorAndTheirEvent) {
    QList<std::uint32_t> masks;
    comm->setOnReceiveError([&](TComm&, std::uint32_t m) { masks << m; });
    open();
    line->lineErrors = 0x0008;
    comm->PollTimerTick();
    EXPECT_EQ(comm->CommError(), 8u);
    // The second tick finds no error, so CommError falls back to 0 and the handler is not called
    // again.
    comm->PollTimerTick();
    EXPECT_EQ(comm->CommError(), 0u) << "the query that sees an error clears it";
    EXPECT_EQ(masks, QList<std::uint32_t>({8}));
}

TEST_F(TCommOnFake, HandlersMayCloseThePortOrFailWithoutBreakingTheTick) {
    comm->setRThreshold(1);
    // Received data is handled before the modem lines within a tick. After this handler closes the
    // port the tick must stop, or the modem handler below would record a failure.
    comm->setOnReceiveData([](TComm& c) { c.setPortOpen(false); });
    comm->setOnModemStateChange([](TComm&, std::uint32_t) { ADD_FAILURE() << "tick went on"; });
    open();
    line->incoming = "x";
    // All four lines change at once, so a modem event would be due if the tick went on.
    line->lines = ModemLines{true, true, true, true};
    EXPECT_NO_THROW(comm->PollTimerTick());
    EXPECT_FALSE(comm->PortOpen());

    comm->setOnReceiveData([](TComm&) { throw ECommError(QStringLiteral("handler failed")); });
    // The lines are still on from the first half, and the earlier handler would fail the test if
    // the modem event were raised now.
    comm->setOnModemStateChange({});
    open();
    line->incoming = "x";
    // An exception from a handler must not leave the tick; it becomes a message for the user.
    EXPECT_NO_THROW(comm->PollTimerTick());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("handler failed"));
}

// A read takes at most 4096 bytes. With more waiting, the input is thrown away and the caller gets
// the previous block and its result again, so the return value alone does not show that data was
// lost.
TEST_F(TCommOnFake, MoreThanTheBufferWaitingIsDiscardedAndTheLastBlockKept) {
    open();
    line->incoming = "hello";
    const QByteArray* bytes = nullptr;
    ASSERT_EQ(comm->ReceiveBytes(bytes), 4);
    line->incoming = QByteArray(5000, 'x');
    // Still 4, the last index of "hello", although 5000 bytes were waiting.
    EXPECT_EQ(comm->ReceiveBytes(bytes), 4);
    EXPECT_EQ(*bytes, "hello");
    EXPECT_TRUE(line->incoming.isEmpty());
    // Exactly the limit is not too much: 4096 bytes are read and the last index is 4095.
    line->incoming = QByteArray(4096, 'y');
    EXPECT_EQ(comm->ReceiveBytes(bytes), 4095) << "a full buffer is still read";
}

TEST_F(TCommOnFake, InputLenLimitsARead) {
    open();
    line->incoming = "abcdef";
    comm->setInputLen(4);
    // The bytes beyond the limit are not lost; "ef" stays on the line for the next read.
    EXPECT_EQ(comm->Input(), "abcd");
    comm->setInputLen(100);
    EXPECT_EQ(comm->Input(), "ef") << "a request for more than is waiting takes what is there";
}

TEST_F(TCommOnFake, HangUpClosesThePortAndTellsOnce) {
    open();
    line->hungUp = true;
    comm->PollTimerTick();
    EXPECT_FALSE(comm->PortOpen());
    EXPECT_FALSE(line->open);
    // The port is closed by now, so further ticks must neither fail nor repeat the notice.
    comm->PollTimerTick();
    comm->PollTimerTick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The program's own notice, under the program's caption.
    EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_TRUE(dialogs.messages[0].text.contains("COM2 (/dev/ttyS1)"));
}

TEST_F(TCommOnFake, ClosedPortRefusesReadsAndWrites) {
    const std::uint8_t frame[20] = {};
    // Sending on a closed port shows a message and returns false, while the reads below throw an
    // error with the same text.
    EXPECT_FALSE(comm->SendBytes(frame, 19));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "COM Port is not opened yet!");
    EXPECT_EQ(dialogs.messages[0].caption, kCaption);
    const QByteArray* bytes = nullptr;
    // ADD_FAILURE lets the loop go on, so one read that does not throw does not hide the result of
    // the others.
    for (const auto& read : std::initializer_list<std::function<void()>>{
             [&] { comm->ReceiveBytes(bytes); }, [&] { comm->Input(); },
             [&] { comm->ReceiveFreshBytes(bytes); }}) {
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const ECommError& e) {
            EXPECT_EQ(e.message(), "COM Port is not opened yet!");
        }
    }
    // Unlike the reads, the data count can be asked for and set on a closed port without an error.
    EXPECT_EQ(comm->DataCount(), 0u);
    EXPECT_NO_THROW(comm->setDataCount(0));
}

} // namespace
