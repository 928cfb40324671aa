/*
 * Drives TComm through PosixSerialDevice on a real pseudo-terminal and checks what comes out at
 * the far end. The fixture maps COM2 to the pty's slave, so the component opens the slave while
 * each test plays the instrument on the master. Tests wait on DataCount() before they receive, so
 * that a block is read whole. Failures show up as an ECommError from setPortOpen or as messages
 * collected by ScriptedDialogs.
 */
#include "serial/PosixSerialDevice.h"
#include "serial/TComm1.h"
#include "support/EventWait.h"
#include "support/PtyPair.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;
using namespace std::chrono_literals;

namespace {

class TCommOnPty : public ::testing::Test {
protected:
    // COM2 is mapped because no port is chosen here and COM2 is the one the component then opens.
    // Each call gives a separate component on the same slave, which the exclusive-open test relies
    // on.
    std::unique_ptr<TComm> makeComm() {
        PortMap ports;
        ports.set(TComPortNumber::pnCOM2, pty.slavePath());
        return std::make_unique<TComm>(dialogs, PosixSerialDevice::factory(), ports);
    }
    void open() {
        comm->setPortOpen(true);
        // A failed ASSERT returns only from this helper, not from the test that called it.
        ASSERT_TRUE(comm->PortOpen());
    }
    // Bytes written to the master reach the slave's queue a moment later.
    bool waitForWaiting(std::uint32_t count) {
        // The count must match exactly: with more bytes queued than asked for, the condition stays
        // false until the wait gives up.
        return waitUntil([&] { return comm->DataCount() == count; });
    }

    // Order matters: makeComm() uses pty and dialogs, so both must be constructed before comm, and
    // they are destroyed after it.
    PtyPair pty;
    ScriptedDialogs dialogs;
    std::unique_ptr<TComm> comm = makeComm();
};

TEST_F(TCommOnPty, WritesEachByteAndReadsEachBlock) {
    open();
    const QByteArray frame = "@01W40100414243448B\r";
    ASSERT_EQ(frame.size(), 20);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.constData());
    // The second argument is the index of the last byte, not a length: 19 sends 20 bytes, 0 sends
    // one and -1 sends none, still returning true.
    EXPECT_TRUE(comm->SendBytes(bytes, 19));
    EXPECT_EQ(pty.read(20), frame) << "raw: no CR translation, no echo";
    EXPECT_TRUE(comm->SendBytes(bytes, -1));
    EXPECT_TRUE(comm->SendBytes(bytes, 0));
    EXPECT_EQ(pty.read(1), "@");
    EXPECT_TRUE(pty.drain().isEmpty());

    const QByteArray* block = nullptr;
    EXPECT_EQ(comm->ReceiveBytes(block), -1) << "no block read yet";
    EXPECT_EQ(comm->ReceiveFreshBytes(block), -1);

    ASSERT_TRUE(pty.write("hello"));
    ASSERT_TRUE(waitForWaiting(5));
    // The result is again a last index, so five bytes give 4, and -1 is left free to mean no
    // block.
    EXPECT_EQ(comm->ReceiveBytes(block), 4);
    EXPECT_EQ(*block, "hello");
    EXPECT_EQ(comm->DataCount(), 0u);

    // The explicit size keeps the NUL inside the data. Input() takes all four bytes off the queue
    // but shows only the text before the NUL; the whole block is still there for ReceiveBytes.
    ASSERT_TRUE(pty.write(QByteArray("AB\0C", 4)));
    ASSERT_TRUE(waitForWaiting(4));
    EXPECT_EQ(comm->Input(), "AB");
    EXPECT_EQ(comm->ReceiveBytes(block), 3) << "the last block stays when nothing waits";
    EXPECT_EQ(*block, QByteArray("AB\0C", 4));
    EXPECT_EQ(comm->ReceiveFreshBytes(block), -1) << "nothing new came";

    // The block survives a close and a new open.
    comm->setPortOpen(false);
    open();
    EXPECT_EQ(comm->ReceiveBytes(block), 3);
}

TEST_F(TCommOnPty, OpensAtEveryRate) {
    for (int i = 0; i < kBaudRateCount; ++i) {
        comm->setBaudRate(static_cast<TBaudRate>(i));
        EXPECT_NO_THROW(comm->setPortOpen(true)) << baudRateValue(static_cast<TBaudRate>(i));
        comm->setPortOpen(false);
    }
    // and changes rate on the open port
    open();
    for (int i = 0; i < kBaudRateCount; ++i) {
        EXPECT_NO_THROW(comm->setBaudRate(static_cast<TBaudRate>(i)));
    }
    ASSERT_TRUE(comm->SendBytes(reinterpret_cast<const std::uint8_t*>("ok"), 1));
    EXPECT_EQ(pty.read(2), "ok");
}

TEST_F(TCommOnPty, CountsAndDiscardsTheInputQueue) {
    open();
    ASSERT_TRUE(pty.write(QByteArray(100, 'q')));
    ASSERT_TRUE(waitForWaiting(100));
    comm->setDataCount(7);
    EXPECT_EQ(comm->DataCount(), 100u) << "only 0 discards";
    comm->setDataCount(0);
    EXPECT_EQ(comm->DataCount(), 0u);
    const QByteArray* block = nullptr;
    // Discarded bytes do not become a block, so there is still nothing to return.
    EXPECT_EQ(comm->ReceiveBytes(block), -1);
}

// A pseudo-terminal holds at most 4095 waiting bytes, so the queue never
// overflows the 4096-byte buffer here; a full queue is read whole.
TEST_F(TCommOnPty, AFullQueueFitsTheBuffer) {
    open();
    QByteArray data;
    for (int i = 0; i < 6000; ++i) {
        data.append(static_cast<char>('a' + i % 26));
    }
    ASSERT_TRUE(pty.write(data));
    ASSERT_TRUE(waitUntil([&] { return comm->DataCount() >= 4095; }));
    const QByteArray* block = nullptr;
    const int last = comm->ReceiveBytes(block);
    ASSERT_GE(last, 4094);
    QByteArray received = *block;
    // The condition itself does the reading. It uses ReceiveFreshBytes because ReceiveBytes would
    // hand out the old block again whenever nothing waits, and that would be appended twice.
    ASSERT_TRUE(waitUntil([&] {
        if (comm->ReceiveFreshBytes(block) >= 0) {
            received += *block;
        }
        return received.size() >= data.size();
    }));
    EXPECT_EQ(received, data);
}

TEST_F(TCommOnPty, ThePseudoTerminalRefusesFramingItCannotCarry) {
    struct Case {
        std::function<void(TComm&)> choose;
        QString says;
    };
    const Case cases[] = {
        {[](TComm& c) { c.setDataBits(TDataBits::DB7); },
         QStringLiteral("the device does not take 7 data bits (it keeps 8 data bits)")},
        {[](TComm& c) { c.setParity(TParity::Mark); },
         QStringLiteral("the device does not take mark parity (it keeps no parity)")},
        {[](TComm& c) { c.setStopBits(TStopBits::SB1_5); },
         QStringLiteral("1.5 stop bits are possible only with 5 data bits")},
    };
    for (const Case& c : cases) {
        auto fresh = makeComm();
        c.choose(*fresh);
        try {
            fresh->setPortOpen(true);
            ADD_FAILURE() << "opened with " << c.says.toStdString();
        } catch (const ECommError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Error opening serial port"));
            EXPECT_EQ(e.detail(), QStringLiteral("COM2 (%1): ").arg(pty.slavePath()) + c.says);
        }
        EXPECT_FALSE(fresh->PortOpen());
    }
    // What it does carry: two stop bits and both kinds of flow control.
    comm->setStopBits(TStopBits::SB2);
    comm->setHwHandShaking(THWHandShaking::hhRTSCTS);
    comm->setSwHandShaking(TSWHandShaking::shXonXoff);
    open();
}

TEST_F(TCommOnPty, OneProgramAtATime) {
    open();
    auto other = makeComm();
    try {
        other->setPortOpen(true);
        FAIL() << "shared the line";
    } catch (const ECommError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Error opening serial port"));
        EXPECT_TRUE(e.detail().contains("in use by another program")) << e.detail().toStdString();
    }
    comm->setPortOpen(false);
    // The refused component can be used again: once the first lets go of the line, the same object
    // opens it.
    other->setPortOpen(true);
    EXPECT_TRUE(other->PortOpen());
}

TEST_F(TCommOnPty, HangUpIsNoticedOnce) {
    open();
    pty.closeMaster();
    ASSERT_TRUE(waitUntil([&] { return !comm->PortOpen(); })) << "the poll timer closes it";
    // Further ticks on the closed port must not add a second message; the count below stays at 1.
    comm->PollTimerTick();
    comm->PollTimerTick();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.contains(pty.slavePath()));
    EXPECT_EQ(dialogs.messages[0].caption, "Kiv_仪表显示设置程序");
}

TEST_F(TCommOnPty, AStuckLineDoesNotHoldTheWriterPastItsTimeout) {
    open();
    comm->setWriteTimeout(200ms);
    // Nobody reads the master: the line's queues fill and stay full.
    const QByteArray data(1 << 16, 'z');
    // 65536 bytes go in with last index 65535. True comes back even though not everything got
    // through, so the result does not prove delivery.
    EXPECT_TRUE(comm->SendBytes(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                static_cast<int>(data.size() - 1)));
    EXPECT_LT(pty.drain().size(), data.size());
}

} // namespace

namespace {

// The map is asked at each open: an entry set after the component was made
// (kivmeter ports set meanwhile) is the one opened.
TEST(TCommPortMap, AnEntryChangedMeanwhileIsOpened) {
    PtyPair pty;
    ScriptedDialogs dialogs;
    PortMap map;
    // Captured by reference, so the entry set on the next line is seen; map must therefore outlive
    // comm.
    TComm comm(dialogs, PosixSerialDevice::factory(), [&map] { return map; });
    map.set(TComPortNumber::pnCOM5, pty.slavePath());
    comm.setCommPort(TComPortNumber::pnCOM5);
    EXPECT_EQ(comm.deviceFor(TComPortNumber::pnCOM5), pty.slavePath());
    EXPECT_NO_THROW(comm.setPortOpen(true));
    EXPECT_TRUE(comm.PortOpen());
}

} // namespace
