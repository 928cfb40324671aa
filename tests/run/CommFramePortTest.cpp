#include "run/CommFramePort.h"
#include "run/FrameTrace.h"
#include "serial/TComm1.h"
#include "support/FakeSerialDeviceFactory.h"
#include "support/ReplyPace.h"
#include "support/ScriptedDialogs.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

const QByteArray kFrame = "@01W401000000000063\r";

// The port over a fake line whose output queue and replies the test steers.
struct Line {
    Line() {
        auto devices = std::make_unique<FakeSerialDeviceFactory>();
        fake = devices->add(QStringLiteral("/dev/fake"));
        comm = std::make_unique<TComm>(dialogs, std::move(devices), PortMap());
        comm->setPortPath(QStringLiteral("/dev/fake"));
        comm->setPortOpen(true);
        port = std::make_unique<CommFramePort>(*comm);
    }

    // One frame, with the reply already on its way; what the port made of it.
    const FrameExchange& exchange(const QByteArray& reply, const FramePacing& pacing) {
        port->discardInput();
        port->SendBytes(reinterpret_cast<const std::uint8_t*>(kFrame.constData()),
                        static_cast<int>(kFrame.size()) - 1);
        fake->incoming = reply;
        port->setPacing(pacing);
        port->awaitReply();
        const QByteArray* bytes = nullptr;
        port->ReceiveFreshBytes(bytes);
        return port->log().back();
    }

    ScriptedDialogs dialogs;
    std::shared_ptr<FakeLine> fake;
    std::unique_ptr<TComm> comm;
    std::unique_ptr<CommFramePort> port;
};

} // namespace

TEST(CommFramePort, TheFrameWaitCountsFromTheMomentTheFrameHasLeftThePort) {
    Line line;
    // A queue that drains slowly, as at a low rate: empty only 300 ms after the
    // write, when the meter answers at once.
    QElapsedTimer sinceWrite;
    line.fake->outputPending = [&]() -> std::optional<std::uint32_t> {
        if (!sinceWrite.isValid()) {
            sinceWrite.start();
        }
        if (sinceWrite.elapsed() < 300) {
            return 20;
        }
        line.fake->incoming = "01OK\r";
        return 0;
    };
    const FrameExchange& e = line.exchange({}, {Pace::Fixed, 200, 0});
    ASSERT_TRUE(e.leftPortAtMs);
    EXPECT_GE(*e.leftPortAtMs - e.writtenAtMs, 300);
    // The reply came at once; the fixed pace still waits its whole time.
    EXPECT_GE(e.checkedAtMs - *e.leftPortAtMs, 200);
    EXPECT_TRUE(e.answered);
    EXPECT_EQ(e.ended, ReplyEnd::FixedWait);
    EXPECT_EQ(line.fake->written, kFrame);
}

// A USB adapter counts a frame as queued while its transfer is in flight, and
// the meter may answer before the count falls: the frame had left by then.
TEST(CommFramePort, AFrameHasLeftThePortNoLaterThanItsReplyCame) {
    for (const Pace pace : {Pace::Fixed, Pace::Reply}) {
        Line line;
        int looks = 0;
        line.fake->outputPending = [&]() -> std::optional<std::uint32_t> {
            return ++looks <= 3 ? 20 : 0;
        };
        const FrameExchange& e =
            line.exchange("01OK\r", {pace, pace == Pace::Fixed ? 50 : 30000, 0});
        ASSERT_TRUE(e.leftPortAtMs);
        ASSERT_FALSE(e.pieces.isEmpty());
        EXPECT_LE(*e.leftPortAtMs, e.pieces.front().atMs) << paceName(pace).toStdString();
        EXPECT_TRUE(e.answered);
    }
}

TEST(CommFramePort, AQueueThatNeverDrainsCannotHoldTheRun) {
    Line line;
    line.fake->outputPending = [] { return std::optional<std::uint32_t>(20); };
    const FrameExchange& e = line.exchange({}, {Pace::Fixed, 20, 0});
    EXPECT_FALSE(e.answered);
    EXPECT_GE(e.checkedAtMs - e.writtenAtMs, 20);
}

TEST(CommFramePort, TheReplyPaceGoesOnWhenTheReplyIsCompleteAndJudgesAtTheCeilingOtherwise) {
    const struct {
        QByteArray reply;
        ReplyEnd ended;
        bool answered;
    } cases[] = {
        {"01OK\r", ReplyEnd::Carriage, true}, {"01OK", ReplyEnd::QuietGap, true},
        {"\r", ReplyEnd::Ceiling, false}, // a CR alone is one byte: no reply
        {"0", ReplyEnd::Ceiling, false},      {{}, ReplyEnd::Ceiling, false},
    };
    for (const auto& c : cases) {
        Line line;
        // A reply that comes completes long before this ceiling; the others reach it.
        const int ceiling = c.ended == ReplyEnd::Ceiling ? 20 : kReplyCeilingMs;
        const FrameExchange& e = line.exchange(c.reply, {Pace::Reply, ceiling, 0});
        EXPECT_EQ(e.ended, c.ended) << c.reply.toStdString();
        EXPECT_EQ(e.answered, c.answered) << c.reply.toStdString();
        EXPECT_EQ(e.reply, c.reply);
        EXPECT_EQ(e.pace, Pace::Reply);
    }
}

TEST(CommFramePort, TheLeastGapKeepsTheNextFrameAwayFromTheReply) {
    Line line;
    const FrameExchange& e = line.exchange("01OK\r", {Pace::Reply, kReplyCeilingMs, 150});
    ASSERT_FALSE(e.pieces.isEmpty());
    EXPECT_EQ(e.ended, ReplyEnd::Carriage);
    EXPECT_GE(e.checkedAtMs - e.pieces.back().atMs, 150);
}

TEST(CommFramePort, TheTraceTellsWhenTheFrameWentAndEachPieceOfTheReplyCame) {
    Line line;
    const FrameExchange& e = line.exchange("01OK\r", kAnsweredPace);
    const QStringList lines = frameTraceLines(e);
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("> 40 30 31 57 34")));
    EXPECT_TRUE(
        lines[0].contains(QStringLiteral("reply pace, at most %1 ms").arg(kReplyCeilingMs)));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("left the port")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("< 30 31 4F 4B 0D  \"01OK<CR>\"")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("answered (5 bytes), complete at its CR")));
}

// The line hung up after the reply had come and before it was judged: the log
// shows the reply and says why the frame still does not count.
TEST(CommFramePort, AHangUpAfterTheReplyIsToldAsSuch) {
    const struct {
        FramePacing pacing;
        QByteArray reply;
        const char* verdict;
    } cases[] = {
        {{Pace::Reply, 30000, 0},
         "01OK\r",
         "not counted: the port closed after 5 bytes came (complete at its CR)"},
        {{Pace::Fixed, 30000, 0}, "01OK\r", "not counted: the port closed after 5 bytes came"},
        {{Pace::Fixed, 30000, 0}, "0", "not counted: the port closed after 1 byte came"},
    };
    for (const auto& c : cases) {
        Line line;
        line.fake->afterRead = [&] { line.fake->hungUp = true; };
        const FrameExchange& e = line.exchange(c.reply, c.pacing);
        EXPECT_TRUE(e.lineLost);
        EXPECT_FALSE(e.answered);
        EXPECT_EQ(e.reply, c.reply);
        const QString trace = frameTraceLines(e).join(u'\n');
        EXPECT_TRUE(trace.endsWith(QString::fromLatin1(c.verdict))) << trace.toStdString();
        EXPECT_FALSE(trace.contains(QStringLiteral("nothing came"))) << trace.toStdString();
        EXPECT_FALSE(line.comm->PortOpen());
    }
    Line silent;
    silent.fake->hungUp = true;
    const FrameExchange& e = silent.exchange({}, {Pace::Reply, 30000, 0});
    EXPECT_TRUE(frameTraceLines(e).last().endsWith(
        QStringLiteral("no answer (nothing came), the port closed")));
}

// What comes late for one try is read and dropped before the next goes, so
// that it is never taken for the next one's answer; the trace shows both.
TEST(CommFramePort, ATryAfterTheFirstDropsWhatCameLateForTheOneBefore) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows's timers may end the quiet gap up to a millisecond early";
#endif
    Line line;
    const FrameExchange& first = line.exchange("0", {Pace::Reply, 20, 0, 2});
    EXPECT_FALSE(first.answered);
    EXPECT_EQ(first.attempt, 1);
    line.fake->incoming = "1OK\r";
    line.port->settleForRetry();
    const FrameExchange& e = line.exchange("01OK\r", {Pace::Reply, kReplyCeilingMs, 0, 2});
    EXPECT_TRUE(e.answered);
    EXPECT_EQ(e.reply, QByteArray("01OK\r"));
    EXPECT_EQ(e.attempt, 2);
    EXPECT_EQ(e.tries, 3);
    ASSERT_EQ(e.dropped.size(), 1);
    EXPECT_EQ(e.dropped.front().bytes, QByteArray("1OK\r"));
    EXPECT_GE(e.writtenAtMs - e.dropped.front().atMs, e.quietGapMs);
    const QString trace = frameTraceLines(e).join(u'\n');
    EXPECT_TRUE(trace.contains(QStringLiteral("\"1OK<CR>\"  (late for try 1, dropped)")))
        << trace.toStdString();
    EXPECT_TRUE(trace.contains(QStringLiteral("the frame goes again"))) << trace.toStdString();
    EXPECT_TRUE(trace.contains(QStringLiteral(", try 2 of 3)"))) << trace.toStdString();
    EXPECT_EQ(line.fake->written, kFrame + kFrame);
}
