/*
 * Runs a simulated meter at one end of a line and checks its answers, memory, counters and frame
 * log, then checks how fault text is parsed into options and written back. The usual path is that
 * options go into a SimulatedMeter, a MeterLine opens its path, frames are sent, and a bounded
 * wait comes before results are read. That wait has to come first, because counters and memory
 * change only when the meter has taken the bytes in. Where silence is expected, a probe frame
 * marks the end of what could have arrived. The device-path test instead drives a MeterSimulator
 * directly and pumps the event loop itself.
 */
#include "MeterLine.h"
#include "support/EventWait.h"
#include "support/FrameText.h"
#include "support/SimulatedMeter.h"

#include "common/KivError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

using namespace kiv;
using namespace kiv::sim;
using kiv::test::MeterLine;
using kiv::test::SimulatedMeter;
using kiv::test::waitUntil;

namespace {

// The body is two hex digits of device, "W4", four of address and eight of data, so device 1 at
// 0x0100 with 00 FF 10 20 gives "01W4010000FF1020". Padding widens but does not cut: a device
// above 0xFF would lengthen the body and shift every later field.
QByteArray frame(int device, std::uint16_t address, std::array<std::uint8_t, 4> data) {
    QByteArray body = QByteArray::number(device, 16).rightJustified(2, '0') + "W4" +
                      QByteArray::number(address, 16).rightJustified(4, '0');
    for (std::uint8_t b : data) {
        body += QByteArray::number(b, 16).rightJustified(2, '0');
    }
    return kiv::test::framed(body.toUpper());
}

// For tests where the content does not matter. The data bytes are all non-zero, so a stored frame
// can be told from memory that still reads 0x00.
QByteArray frame(std::uint16_t address) {
    return frame(1, address, {0x11, 0x22, 0x33, 0x44});
}

// What value means depends on the fault: a count of frames for SilentAfter, HangUpAfter and
// DropEvery, milliseconds for LateReply. Drop takes its chance from dropProbability instead, which
// the caller sets on the result.
MeterOptions withFault(FaultMode fault, int value = 0) {
    MeterOptions options;
    options.fault = fault;
    options.faultValue = value;
    return options;
}

// Sends a frame that the meter answers in full and waits for that answer; the
// line then holds exactly what came before it plus the one reply. Because the
// line keeps order, this proves the absence of an earlier answer without
// waiting for nothing.
QByteArray receivedUpToAProbe(SimulatedMeter& meter, MeterLine& line) {
    // The log size is read before the probe goes out, so the wait below is for one more entry than
    // the frames already handled. Callers must first have waited for their own frames; one still
    // on its way would be handled under the reset options.
    const qsizetype logged = meter.frameLog().size();
    // Default options clear the fault, so the probe is answered by device 1 whatever the test had
    // set. The probe also counts as an accepted frame, which callers that compare counters must
    // add.
    meter.setOptions(MeterOptions{});
    line.send(frame(0x0F00));
    EXPECT_TRUE(meter.waitForFrames(logged + 1));
    const QByteArray reply = MeterOptions::defaultReply(1);
    EXPECT_TRUE(line.waitForBytes(reply.size()));
    QByteArray received = line.take();
    EXPECT_TRUE(received.endsWith(reply)) << received.toStdString();
    // Only the probe's own answer is cut off. With "01OK\r01OK\r01OK\r" received, the caller gets
    // the first ten bytes; with the probe's answer alone it gets an empty array, which is the
    // proof of silence.
    received.chop(reply.size());
    return received;
}

} // namespace

TEST(MeterSimulator, StoresGoodFramesAndAnswersEach) {
    SimulatedMeter meter;
    MeterLine line(meter.path());
    // Both frames go out in a single write, so the meter has to find the border between them
    // itself. The data includes 0x00 and 0xFF, the two ends of a byte's range.
    line.send(frame(1, 0x0100, {0x00, 0xFF, 0x10, 0x20}) + frame(1, 0x0104, {1, 2, 3, 4}));
    ASSERT_TRUE(meter.waitForFrames(2));
    // Each answer is five bytes, "01OK\r", so two answers make ten.
    ASSERT_TRUE(line.waitForBytes(10));
    EXPECT_EQ(line.take(), "01OK\r01OK\r");
    const auto stored = meter.memory().range(0x0100, 8);
    EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()),
              (std::vector<std::uint8_t>{0x00, 0xFF, 0x10, 0x20, 1, 2, 3, 4}));
    EXPECT_EQ(meter.memory().writeCount(0x0100), 1);
    // The second frame fills 0x0104 to 0x0107, so 0x0108 is the first address that must stay
    // unwritten.
    EXPECT_EQ(meter.memory().writeCount(0x0108), 0);
    EXPECT_EQ(meter.counters().accepted, 2);
    EXPECT_EQ(meter.counters().replies, 2);
    EXPECT_TRUE(meter.frameLog()[0].time.isValid());
}

TEST(MeterSimulator, RefusedAndForeignFramesGetNoAnswerAndStoreNothing) {
    MeterOptions options;
    options.device = 7;
    SimulatedMeter meter(options);
    MeterLine line(meter.path());
    QByteArray badCheck = frame(7, 0x0200, {9, 9, 9, 9});
    // Index 17 is the first check digit: "@" is at 0 and the 16 characters of the body at 1 to 16.
    // Swapping between '0' and '1' changes the digit whatever it was and keeps it a hex digit, so
    // the frame is refused for its check and not for its form.
    badCheck[17] = badCheck[17] == '0' ? '1' : '0';
    // One burst holds one case for each counter: a frame for device 1, a wrong check, a frame cut
    // short by its "\r", five bytes outside any frame, and an "@" that opens a frame without
    // ending it.
    line.send(frame(1, 0x0200, {9, 9, 9, 9}) + badCheck + "@07W4\r" + "noise" + "@");
    // No answer will come to wait for, so the wait is on the last thing counted. Since the line
    // keeps order, five noise bytes mean that the frames ahead of them have been judged too.
    ASSERT_TRUE(waitUntil([&] { return meter.counters().noiseBytes == 5; }));
    EXPECT_EQ(meter.counters().otherDevice, 1);
    EXPECT_EQ(meter.counters().badCheck, 1);
    EXPECT_EQ(meter.counters().badLength, 1);
    EXPECT_EQ(meter.counters().noiseBytes, 5);
    EXPECT_EQ(meter.memory().writeCount(0x0200), 0);

    // The dangling "@" is cut by the next frame, which is answered in full.
    line.send(frame(7, 0x0200, {9, 9, 9, 9}));
    ASSERT_TRUE(waitUntil([&] { return meter.counters().accepted == 1; }));
    ASSERT_TRUE(line.waitForBytes(5));
    EXPECT_EQ(line.take(), "07OK\r");
    // The second bad length is the lone "@", closed off by the "@" of the good frame. It adds
    // nothing to the noise count, because it had already begun a frame.
    EXPECT_EQ(meter.counters().badLength, 2);
    EXPECT_EQ(meter.memory().at(0x0200), 9);
}

TEST(MeterSimulator, FaultsThatAnswerWrongly) {
    struct Case {
        const char* what;
        MeterOptions options;
        int frames;
        QByteArray expected; // all the bytes those frames get back
    };
    // "00" is two characters '0', one for each frame, and not a zero byte. The silent-after case
    // sends four frames and expects two answers, so it covers both sides of the limit.
    const Case cases[] = {
        {"never answers", withFault(FaultMode::NeverAnswer), 2, ""},
        {"one byte", withFault(FaultMode::OneByteReply), 2, "00"},
        {"silent after two", withFault(FaultMode::SilentAfter, 2), 4, "01OK\r01OK\r"},
    };
    for (const Case& c : cases) {
        SimulatedMeter meter(c.options);
        MeterLine line(meter.path());
        for (int i = 0; i < c.frames; ++i) {
            line.send(frame(static_cast<std::uint16_t>(4 * i)));
        }
        ASSERT_TRUE(meter.waitForFrames(c.frames)) << c.what;
        EXPECT_EQ(receivedUpToAProbe(meter, line), c.expected) << c.what;
        // The extra one is the probe frame, which is accepted like the others.
        EXPECT_EQ(meter.counters().accepted, c.frames + 1) << c.what;
        // The last frame is the one looked at because it goes unanswered or gets only one byte in
        // every case. With four frames it lies at 4 * 3 = 12.
        EXPECT_EQ(meter.memory().writeCount(static_cast<std::uint16_t>(4 * (c.frames - 1))), 1)
            << c.what << ": a meter that does not answer still stores";
    }
}

TEST(MeterSimulator, NoiseReplyIsAtLeastTwoBytesOfNoise) {
    SimulatedMeter meter(withFault(FaultMode::NoiseReply));
    MeterLine line(meter.path());
    line.send(frame(0x0100));
    ASSERT_TRUE(meter.waitForFrames(1));
    // The noise has no fixed content to compare with, so the probe's known answer is used to cut
    // it out of what came back.
    const QByteArray noise = receivedUpToAProbe(meter, line);
    EXPECT_GE(noise.size(), 2);
    EXPECT_NE(noise, MeterOptions::defaultReply(1));
}

TEST(MeterSimulator, LateReplyComesAfterItsDelay) {
    SimulatedMeter meter(withFault(FaultMode::LateReply, 300));
    MeterLine line(meter.path());
    line.send(frame(0x0100));
    ASSERT_TRUE(meter.waitForFrames(1));
    // These two checks must come before the wait on the line: the frame is already logged while
    // its answer is still held back, which is what tells a late answer from a prompt one.
    EXPECT_EQ(meter.simulator().pendingReplies(), 1);
    EXPECT_EQ(meter.counters().replies, 0);
    ASSERT_TRUE(line.waitForBytes(5));
    EXPECT_EQ(line.take(), "01OK\r");
    EXPECT_EQ(meter.simulator().pendingReplies(), 0);
}

// A split answer comes in two pieces, its whole bytes in order, on a plain and
// on a paced line; the share of answers split follows the probability.
TEST(MeterSimulator, SplitAnswersComeInTwoPiecesInOrder) {
    // A rate of 0 leaves the line unpaced, and 9600 sends the same answers through the pacing as
    // well.
    for (const std::uint32_t lineBaud : {0u, 9600u}) {
        MeterOptions options;
        options.splitProbability = 1;
        options.splitGapMs = 20;
        options.lineBaud = lineBaud;
        SimulatedMeter meter(options);
        MeterLine line(meter.path());
        line.send(frame(0x0100) + frame(0x0104));
        ASSERT_TRUE(line.waitForBytes(10));
        EXPECT_EQ(line.take(), "01OK\r01OK\r");
        // The joined bytes look the same whether or not an answer was split, so only this counter
        // shows that both were. A split answer still counts as one reply.
        EXPECT_EQ(meter.counters().splits, 2);
        EXPECT_EQ(meter.counters().replies, 2);
    }
    MeterOptions never;
    never.splitProbability = 0;
    SimulatedMeter meter(never);
    MeterLine line(meter.path());
    line.send(frame(0x0100));
    ASSERT_TRUE(line.waitForBytes(5));
    EXPECT_EQ(meter.counters().splits, 0);
}

// A pseudo-terminal carries bytes at once; with a line rate the meter takes
// each byte in and sends each out no faster than the line would. Only the
// least time is certain: a busy machine may make any of it later.
TEST(MeterSimulator, OnAPacedLineFramesAndRepliesTakeTheirCharacterTimes) {
    // bitsPerByte is the start bit, eight data bits, the parity bit if there is one, and the stop
    // bits: 1 + 8 + 1 = 10 for the plain cases, 1 + 8 + 1 + 2 = 12 with even parity and two stop
    // bits.
    const struct {
        std::uint32_t baud;
        TParity parity;
        TStopBits stopBits;
        int replyDelayMs;
        int frames;
        double bitsPerByte;
    } cases[] = {
        {2400, TParity::None, TStopBits::SB1, 0, 1, 10},
        {1200, TParity::Even, TStopBits::SB2, 30, 1, 12},
        // The second frame is through only after the first; so is its reply.
        {4800, TParity::None, TStopBits::SB1, 0, 2, 10},
    };
    for (const auto& c : cases) {
        MeterOptions options;
        options.lineBaud = c.baud;
        options.line.parity = c.parity;
        options.line.stopBits = c.stopBits;
        options.replyDelayMs = c.replyDelayMs;
        SimulatedMeter meter(options);
        MeterLine line(meter.path());
        QByteArray burst;
        for (int i = 0; i < c.frames; ++i) {
            burst += frame(static_cast<std::uint16_t>(4 * i));
        }
        QElapsedTimer sinceSent;
        // The clock starts before the write, so the measured time covers the whole transfer.
        // Started afterwards, it could miss the first characters and fall below the lower bound.
        sinceSent.start();
        line.send(burst);
        const QByteArray replies = MeterOptions::defaultReply(1).repeated(c.frames);
        ASSERT_TRUE(line.waitForBytes(replies.size())) << c.baud;
        const double elapsedMs = static_cast<double>(sinceSent.nsecsElapsed()) / 1e6;
        EXPECT_EQ(line.take(), replies) << c.baud;
        const double characterMs = c.bitsPerByte * 1000.0 / c.baud;
        // A frame is 20 bytes and a reply 5. At 1200 baud with 12 bits a character takes 10 ms, so
        // 25 * 10 + 30 = 280 ms. For two frames at 4800 baud only the last reply is added, (40 +
        // 5) * 2.083 = 93.75 ms, since the first can go out while the second frame is still coming
        // in.
        EXPECT_GE(elapsedMs, (burst.size() + 5) * characterMs + c.replyDelayMs) << c.baud;
        EXPECT_EQ(meter.counters().accepted, c.frames);
        EXPECT_EQ(meter.counters().replies, c.frames);
        EXPECT_EQ(meter.simulator().pendingReplies(), 0);
    }
}

TEST(MeterSimulator, HangsUpAfterNFrames) {
    SimulatedMeter meter(withFault(FaultMode::HangUpAfter, 1));
    bool hungUp = false;
    QObject::connect(&meter.simulator(), &MeterSimulator::hungUp, [&] { hungUp = true; });
    MeterLine line(meter.path());
    line.send(frame(0x0100));
    ASSERT_TRUE(line.waitForBytes(5));
    EXPECT_EQ(line.take(), "01OK\r");
    // With a limit of 1 the first frame is still answered; it is the second that makes the meter
    // hang up. The checks below then see it from three sides: the peer's line, the signal and the
    // simulator's state.
    line.send(frame(0x0104));
    EXPECT_TRUE(line.waitForHangUp());
    EXPECT_TRUE(hungUp);
    EXPECT_FALSE(meter.simulator().isOpen());
}

TEST(MeterSimulator, APeerThatClosesAndReopensIsServedAgain) {
    SimulatedMeter meter;
    {
        // The inner scope closes this line before the second one opens, so for a moment the meter
        // has no peer at all.
        MeterLine first(meter.path());
        first.send(frame(0x0100));
        ASSERT_TRUE(first.waitForBytes(5));
    }
    MeterLine second(meter.path());
    second.send(frame(0x0104));
    ASSERT_TRUE(second.waitForBytes(5));
    // Only the end is compared, so bytes that arrive ahead of the second answer do not fail the
    // test; the first line never took its own answer.
    EXPECT_TRUE(second.take().endsWith("01OK\r"));
    EXPECT_TRUE(meter.simulator().isOpen());
}

// On a device path the meter is the terminal side: here the slave of a pty
// whose master plays the program's line.
TEST(MeterSimulator, ServesADeviceGivenByPath) {
    // O_NOCTTY keeps the terminal from becoming the test's controlling one, and O_NONBLOCK keeps a
    // read without data from hanging. grantpt and unlockpt must both succeed before the slave can
    // be opened by its path.
    UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(master.valid());
    ASSERT_EQ(::grantpt(master.get()), 0);
    ASSERT_EQ(::unlockpt(master.get()), 0);
    MeterSimulator meter(MeterOptions{});
    meter.openDevice(QString::fromLocal8Bit(::ptsname(master.get())), 19200);
    const QByteArray f = frame(0x0300);
    ASSERT_EQ(::write(master.get(), f.constData(), static_cast<std::size_t>(f.size())), f.size());
    QByteArray reply;
    QDeadlineTimer deadline(10000);
    // The meter lives in this thread and works only when events are processed, so each turn runs
    // the event loop and then polls the master for up to 10 ms. The deadline ends the loop after
    // ten seconds if no answer comes, and the comparison below then fails.
    while (reply.size() < 5 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        pollfd p{master.get(), POLLIN, 0};
        if (::poll(&p, 1, 10) == 1 && (p.revents & POLLIN)) {
            char buffer[16];
            const ssize_t n = ::read(master.get(), buffer, sizeof buffer);
            if (n > 0) {
                reply.append(buffer, n);
            }
        }
    }
    EXPECT_EQ(reply, "01OK\r");
    EXPECT_EQ(meter.memory().at(0x0300), 0x11);
    EXPECT_THROW(meter.openDevice(QStringLiteral("/nonexistent/tty")), KivError);
    // The path is a working one here, so it is the speed that gets refused: 12345 is not one of
    // the standard terminal rates.
    EXPECT_THROW(meter.openDevice(QString::fromLocal8Bit(::ptsname(master.get())), 12345),
                 KivError);
}

TEST(MeterSimulator, AFrameThatComesWhileItStoresIsLost) {
    MeterOptions slow;
    slow.storeMs = 600000; // still storing whenever the next frame comes
    SimulatedMeter meter(slow);
    MeterLine line(meter.path());
    line.send(frame(0x0100));
    ASSERT_TRUE(line.waitForBytes(5));
    EXPECT_EQ(line.take(), "01OK\r");
    line.send(frame(0x0104));
    // A lost frame still enters the log, which is why this wait can end although no answer will
    // come. It adds to neither accepted nor replies.
    ASSERT_TRUE(meter.waitForFrames(2));
    EXPECT_EQ(meter.frameLog()[1].verdict, FrameVerdict::Lost);
    EXPECT_EQ(meter.counters().lost, 1);
    EXPECT_EQ(meter.counters().accepted, 1);
    EXPECT_EQ(meter.counters().replies, 1);
    EXPECT_EQ(meter.memory().range(0x104, 1)[0], 0x00);
}

// Several meters on one line: each stores only its own frames, in its own
// memory, and only its own are answered, each with its own number.
TEST(MeterSimulator, ABusKeepsAMemoryForEachDeviceAndAnswersOnlyItsOwn) {
    MeterOptions bus;
    // The bus devices come in addition to the default device 1, so this bus has 1, 2 and 5. Device
    // 3 is not on it, and its memory reads as zeros.
    bus.busDevices = {2, 5};
    SimulatedMeter meter(bus);
    MeterLine line(meter.path());
    line.send(frame(2, 0x0100, {1, 2, 3, 4}) + frame(3, 0x0100, {9, 9, 9, 9}) +
              frame(5, 0x0100, {5, 6, 7, 8}));
    ASSERT_TRUE(meter.waitForFrames(3));
    ASSERT_TRUE(line.waitForBytes(10));
    EXPECT_EQ(line.take(), "02OK\r05OK\r");
    const std::pair<int, std::vector<std::uint8_t>> memories[] = {
        {2, {1, 2, 3, 4}}, {5, {5, 6, 7, 8}}, {1, {0, 0, 0, 0}}, {3, {0, 0, 0, 0}}};
    for (const auto& [device, bytes] : memories) {
        const auto stored = meter.simulator().memory(device).range(0x0100, 4);
        EXPECT_EQ(std::vector<std::uint8_t>(stored.begin(), stored.end()), bytes) << device;
    }
    EXPECT_EQ(meter.counters().accepted, 2);
    EXPECT_EQ(meter.counters().otherDevice, 1);
}

// A lost frame is neither stored nor answered; the faults count the frames of
// the whole bus, and a seed repeats the same random losses.
TEST(MeterSimulator, DropFaultsLoseFramesOnTheLine) {
    struct Case {
        const char* what;
        MeterOptions options;
        QList<bool> dropped; // of frames 1, 2, ... in turn
    };
    // Device 1 gets frames 1, 3, 5 and 7, device 2 gets 2, 4 and 6. Counted over the whole bus,
    // frames 3 and 6 are lost; counted for each device, it would be 5 and 6, so the expected list
    // tells the two apart.
    MeterOptions everyThird = withFault(FaultMode::DropEvery, 3);
    everyThird.busDevices = {2};
    MeterOptions never = withFault(FaultMode::Drop);
    MeterOptions always = withFault(FaultMode::Drop);
    always.dropProbability = 1;
    const Case cases[] = {
        {"every third", everyThird, {false, false, true, false, false, true, false}},
        {"probability 0", never, QList<bool>(7, false)},
        {"probability 1", always, QList<bool>(7, true)},
    };
    for (const Case& c : cases) {
        SimulatedMeter meter(c.options);
        MeterLine line(meter.path());
        QByteArray answers;
        for (qsizetype i = 0; i < c.dropped.size(); ++i) {
            // Alternately to the bus's two devices, where it has two.
            const int device = c.options.busDevices.isEmpty() || i % 2 == 0 ? 1 : 2;
            line.send(frame(device, static_cast<std::uint16_t>(4 * i), {1, 1, 1, 1}));
            answers += c.dropped[i] ? QByteArray() : MeterOptions::defaultReply(device);
        }
        ASSERT_TRUE(meter.waitForFrames(c.dropped.size())) << c.what;
        EXPECT_EQ(receivedUpToAProbe(meter, line), answers) << c.what;
        // The probe is logged after the frames of the case, so index i still matches frame i.
        // Resetting the options for the probe must not clear the device memories, because they are
        // read here.
        for (qsizetype i = 0; i < c.dropped.size(); ++i) {
            EXPECT_EQ(meter.frameLog()[i].verdict == FrameVerdict::Dropped, c.dropped[i])
                << c.what << ", frame " << i + 1;
            const int device = meter.frameLog()[i].device;
            EXPECT_EQ(
                meter.simulator().memory(device).writeCount(static_cast<std::uint16_t>(4 * i)),
                c.dropped[i] ? 0 : 1)
                << c.what << ", frame " << i + 1;
        }
        EXPECT_EQ(meter.counters().dropped, c.dropped.count(true)) << c.what;
    }

    // The same seed, the same losses; some frames of twenty lost, some not.
    QList<FrameVerdict> first;
    // Each round builds a new meter, so its random sequence starts again from the seed. The first
    // round also checks that neither none nor all of the frames were lost, since two such lists
    // would match whatever the seed did.
    for (int round = 0; round < 2; ++round) {
        MeterOptions half = withFault(FaultMode::Drop);
        half.dropProbability = 0.5;
        half.seed = 7;
        SimulatedMeter meter(half);
        MeterLine line(meter.path());
        for (int i = 0; i < 20; ++i) {
            line.send(frame(static_cast<std::uint16_t>(4 * i)));
        }
        ASSERT_TRUE(meter.waitForFrames(20));
        QList<FrameVerdict> verdicts;
        for (const FrameRecord& r : meter.frameLog()) {
            verdicts << r.verdict;
        }
        if (round == 0) {
            first = verdicts;
            EXPECT_GT(meter.counters().dropped, 0);
            EXPECT_LT(meter.counters().dropped, 20);
        } else {
            EXPECT_EQ(verdicts, first);
        }
    }
}

TEST(MeterOptions, FaultsReadAsTheCommandLineGivesThem) {
    struct Case {
        const char* text;
        std::optional<FaultMode> mode; // nothing: refused
        int value;
        double probability;
    };
    const Case cases[] = {
        {"drop:0.05", FaultMode::Drop, 0, 0.05},
        {"drop:1", FaultMode::Drop, 0, 1},
        {"drop-every:3", FaultMode::DropEvery, 3, 0},
        {"silent-after:2", FaultMode::SilentAfter, 2, 0},
        {"drop", std::nullopt, 0, 0},
        {"drop:1.5", std::nullopt, 0, 0},
        {"drop:-0.1", std::nullopt, 0, 0},
        {"drop:often", std::nullopt, 0, 0},
        {"drop-every:0", std::nullopt, 0, 0},
        {"never:1", std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        MeterOptions options;
        if (!c.mode) {
            EXPECT_THROW(parseFault(QString::fromLatin1(c.text), options), KivError) << c.text;
            continue;
        }
        parseFault(QString::fromLatin1(c.text), options);
        EXPECT_EQ(options.fault, *c.mode) << c.text;
        EXPECT_EQ(options.faultValue, c.value) << c.text;
        EXPECT_DOUBLE_EQ(options.dropProbability, c.probability) << c.text;
        // The options are written back as text and must give the very same words, so parsing and
        // printing cannot drift apart.
        EXPECT_EQ(faultText(options), QString::fromLatin1(c.text)) << c.text;
    }
    // A split goes beside any one other fault.
    MeterOptions options;
    parseFault(QStringLiteral("drop:0.05,split:0.25:10"), options);
    EXPECT_EQ(options.fault, FaultMode::Drop);
    EXPECT_DOUBLE_EQ(options.splitProbability, 0.25);
    EXPECT_EQ(options.splitGapMs, 10);
    EXPECT_EQ(faultText(options), QStringLiteral("drop:0.05,split:0.25:10"));
    MeterOptions plain;
    parseFault(QStringLiteral("split:1"), plain);
    EXPECT_EQ(plain.fault, FaultMode::None);
    // Three characters of 10 bits at 9600 baud take 3.125 ms; the expected gap is the next whole
    // millisecond. It applies because "split:1" names no gap of its own.
    EXPECT_EQ(plain.effectiveSplitGapMs(), 4); // three characters at 9600 baud
    // In turn: no probability, one above 1, a gap of zero, two faults that are not a split, and a
    // probability that is no number.
    for (const char* bad : {"split", "split:2", "split:0.5:0", "drop:0.1,never", "split:x"}) {
        MeterOptions refused;
        EXPECT_THROW(parseFault(QString::fromLatin1(bad), refused), KivError) << bad;
    }
}
