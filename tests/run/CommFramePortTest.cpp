#include "run/CommFramePort.h"
#include "run/FrameTrace.h"
#include "serial/TComm1.h"
#include "support/FakeSerialDeviceFactory.h"
#include "support/ReplyPace.h"
#include "support/ScriptedDialogs.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;
using End = FrameOutcome::End;

namespace {

const QByteArray kFrame = "@01W401000000000063\r";
const QByteArray kReply = "01OK\r";

// The port over a fake line whose output queue and replies the test steers.
struct Line {
    Line() {
        auto devices = std::make_unique<FakeSerialDeviceFactory>();
        fake = devices->add(QStringLiteral("/dev/fake"));
        comm = std::make_unique<TComm>(dialogs, std::move(devices), PortMap());
        comm->setPortPath(QStringLiteral("/dev/fake"));
        comm->setPortOpen(true);
        port = std::make_unique<CommFramePort>(*comm);
        // The meter's answer to each frame written, in turn: bytes at once,
        // and a later piece when asked for; nothing once the list is used up.
        fake->afterFrame = [this] {
            if (answers.isEmpty()) {
                return;
            }
            const Answer a = answers.takeFirst();
            fake->incoming += a.now;
            if (!a.later.isEmpty()) {
                QTimer::singleShot(a.laterMs, Qt::PreciseTimer, comm.get(),
                                   [this, later = a.later] { fake->incoming += later; });
            }
        };
    }

    FrameOutcome send(const FramePacing& pacing) {
        port->setPacing(pacing);
        return port->exchange(kFrame);
    }
    // One frame with its reply already on its way; the port's record of its last try.
    const FrameExchange& exchange(const QByteArray& reply, const FramePacing& pacing) {
        answers = {{reply}};
        send(pacing);
        return port->log().back();
    }

    struct Answer {
        QByteArray now;
        QByteArray later = {};
        int laterMs = 0;
    };
    QList<Answer> answers;
    ScriptedDialogs dialogs;
    std::shared_ptr<FakeLine> fake;
    std::unique_ptr<TComm> comm;
    std::unique_ptr<CommFramePort> port;
};

constexpr FramePacing kShortWait{Pace::Reply, 20, 0};
FramePacing withRetries(FramePacing pacing, int retries) {
    pacing.retries = retries;
    return pacing;
}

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
        line.fake->incoming = kReply;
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
        const FrameExchange& e = line.exchange(kReply, {pace, pace == Pace::Fixed ? 50 : 30000, 0});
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

// Which bytes answer a frame, at both paces: a reply is whole at its CR, in
// however many pieces it comes; what follows the CR is not the reply; a meter
// that never showed a CR is answered by any two bytes, as ever.
TEST(CommFramePort, AReplyIsWholeAtItsCrHoweverItComesAndNothingPastItCounts) {
    struct Case {
        const char* what;
        Line::Answer answer;
        ReplyEnd ended;
        bool answered;
        QByteArray reply;
        QByteArray after;
    };
    const Case cases[] = {
        {"whole at once", {kReply}, ReplyEnd::Carriage, true, kReply, {}},
        {"in two pieces 10 ms apart", {"01O", "K\r", 10}, ReplyEnd::Carriage, true, kReply, {}},
        {"in two pieces, the second after the wait",
         {"01", "OK\r", 60},
         ReplyEnd::Tail,
         true,
         kReply,
         {}},
        {"a second reply behind the first",
         {kReply + kReply},
         ReplyEnd::Carriage,
         true,
         kReply,
         kReply},
        {"no CR from a meter that never showed one", {"01OK"}, ReplyEnd::Ceiling, true, "01OK", {}},
        {"a CR alone is one byte", {"\r"}, ReplyEnd::Ceiling, false, "\r", {}},
        {"one byte", {"0"}, ReplyEnd::Ceiling, false, "0", {}},
    };
    for (const Case& c : cases) {
        for (const Pace pace : {Pace::Reply, Pace::Fixed}) {
            Line line;
            line.answers = {c.answer};
            // A reply that is whole ends the reply pace at once; the others reach the wait.
            const bool whole = c.ended == ReplyEnd::Carriage;
            const int wait = pace == Pace::Reply && whole ? kReplyCeilingMs : 40;
            const FrameOutcome outcome = line.send({pace, wait, 0});
            const FrameExchange& e = line.port->log().back();
            const std::string what = std::string(c.what) + ", " + paceName(pace).toStdString();
            EXPECT_EQ(outcome.end == End::Answered, c.answered) << what;
            EXPECT_EQ(e.answered, c.answered) << what;
            EXPECT_EQ(e.reply, c.reply) << what;
            if (c.answered) {
                EXPECT_EQ(outcome.reply, c.reply) << what;
            }
            QByteArray after;
            for (const ReplyPiece& piece : e.after) {
                after += piece.bytes;
            }
            EXPECT_EQ(after, c.after) << what;
            if (pace == Pace::Reply || c.ended == ReplyEnd::Tail) {
                EXPECT_EQ(e.ended, c.ended) << what;
            }
        }
    }
}

// The fault of a split reply taken as whole at its first piece: its tail then
// answered the next frame, and a frame the meter lost was never sent again.
TEST(CommFramePort, TheTailOfAReplyNeverAnswersTheNextFrame) {
    for (const Pace pace : {Pace::Reply, Pace::Fixed}) {
        Line line;
        line.answers = {{"01O", "K\r", 10}};
        ASSERT_EQ(line.send({pace, pace == Pace::Reply ? kReplyCeilingMs : 40, 0}).end,
                  End::Answered);
        // The meter loses the next frame: nothing may answer it.
        const FrameOutcome next = line.send(withRetries({pace, 30, 0}, 1));
        EXPECT_NE(next.end, End::Answered) << paceName(pace).toStdString();
        EXPECT_EQ(next.tries, 2) << paceName(pace).toStdString();
        EXPECT_EQ(line.fake->written, kFrame + kFrame + kFrame);
    }
}

// Once the meter has shown that its replies end with CR (the same reply
// twice), two bytes without one are no reply; line noise shows nothing.
TEST(CommFramePort, AMeterThatEndsItsRepliesWithCrIsNotAnsweredByBytesWithoutOne) {
    Line noisy;
    noisy.answers = {{QByteArray("W\n\xFF\x00@\r", 6)},
                     {QByteArray("\xFF\x00@\r~\x81", 6)},
                     {QByteArray("~\x81W\n\xFF\x00", 6)}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(noisy.send({Pace::Fixed, 20, 0}).end, End::Answered) << i;
    }
    Line line;
    line.answers = {{kReply}, {kReply}, {"01"}};
    ASSERT_EQ(line.send(kAnsweredPace).end, End::Answered);
    ASSERT_EQ(line.send(kAnsweredPace).end, End::Answered);
    EXPECT_EQ(line.send({Pace::Reply, 30, 0}).end, End::NoAnswer);
    EXPECT_EQ(line.port->log().back().reply, QByteArray("01"));
}

// A try without a reply is followed by a settle: a lost frame goes again once
// the line has been quiet, identical, and its tries are counted once a frame.
TEST(CommFramePort, AFrameTheMeterLostGoesAgainOnceTheLineIsQuiet) {
    Line line;
    line.answers = {{}, {}, {kReply}};
    const FrameOutcome outcome = line.send(withRetries(kShortWait, 3));
    EXPECT_EQ(outcome.end, End::Answered);
    EXPECT_EQ(outcome.tries, 3);
    EXPECT_EQ(line.fake->written, kFrame + kFrame + kFrame);
    ASSERT_EQ(line.port->log().size(), 3);
    const FrameExchange& last = line.port->log().back();
    EXPECT_EQ(last.attempt, 3);
    EXPECT_EQ(last.tries, 4);
    // Before the meter was heard, the settle is a whole frame wait.
    EXPECT_EQ(last.quietGapMs, 20);
    EXPECT_GE(last.writtenAtMs - line.port->log()[1].checkedAtMs, 0);
    EXPECT_EQ(line.port->framesSent(), 1);
    EXPECT_EQ(line.port->retriedFrames(), 1);
    const QString trace = frameTraceLines(last).join(u'\n');
    EXPECT_TRUE(trace.contains(QStringLiteral("the frame goes again"))) << trace.toStdString();
    EXPECT_TRUE(trace.contains(QStringLiteral(", try 3 of 4)"))) << trace.toStdString();

    Line never;
    EXPECT_EQ(never.send(withRetries(kShortWait, 2)).end, End::NoAnswer);
    EXPECT_EQ(never.fake->written, kFrame + kFrame + kFrame);
}

// The fault of a reply later than the wait: it came during the next try and
// was counted for it, and from there every frame took the reply of the one
// before. A reply that comes after its try's wait shows a meter slower than
// the wait: the frame is not sent again, and the port says how late it was.
TEST(CommFramePort, AReplyLaterThanTheWaitEndsTheFrameAsLateInsteadOfGoingAgain) {
    Line line;
    line.answers = {{{}, kReply, 60}};
    const FrameOutcome outcome = line.send(withRetries({Pace::Reply, 40, 0}, 2));
    // A port slower than the meter may find the reply at the end of its wait
    // already; never is it taken for a second try's.
    EXPECT_EQ(outcome.tries, 1);
    EXPECT_EQ(line.fake->written, kFrame);
    if (outcome.end == End::Late) {
        EXPECT_GE(outcome.lateMs, 40);
        EXPECT_EQ(outcome.waitMs, 40);
        const FrameExchange& e = line.port->log().back();
        EXPECT_EQ(e.ended, ReplyEnd::Late);
        const QString trace = frameTraceLines(e).join(u'\n');
        EXPECT_TRUE(trace.contains(QStringLiteral("later than the frame wait")))
            << trace.toStdString();
    } else {
        EXPECT_EQ(outcome.end, End::Answered);
    }
}

// A try sent while the meter was only slow brings two replies, the late one
// and its own: the second is taken with the frame, not by the next one.
TEST(CommFramePort, RepliesToAFramesEarlierTriesNeverAnswerTheNextFrame) {
    Line line;
    line.answers = {{}, {kReply + kReply}};
    const FrameOutcome outcome = line.send(withRetries(kShortWait, 1));
    EXPECT_EQ(outcome.end, End::Answered);
    EXPECT_EQ(outcome.tries, 2);
    ASSERT_FALSE(line.port->log().back().after.isEmpty());
    EXPECT_EQ(line.send(kShortWait).end, End::NoAnswer);
}

TEST(CommFramePort, TheLeastGapKeepsTheNextFrameAwayFromTheReply) {
    Line line;
    const FrameExchange& e = line.exchange(kReply, {Pace::Reply, kReplyCeilingMs, 150});
    ASSERT_FALSE(e.pieces.isEmpty());
    EXPECT_EQ(e.ended, ReplyEnd::Carriage);
    EXPECT_GE(e.checkedAtMs - e.pieces.back().atMs, 150);
}

TEST(CommFramePort, TheSettleFollowsTheMetersPaceOnceItIsHeard) {
    Line line;
    EXPECT_EQ(line.port->settleMs({Pace::Reply, 500, 0}), 500);
    line.answers = {{kReply}};
    ASSERT_EQ(line.send(kAnsweredPace).end, End::Answered);
    const int settle = line.port->settleMs({Pace::Reply, 500, 0});
    EXPECT_GE(settle, line.port->replyGapMs());
    EXPECT_LT(settle, 500);
    // Never past the wait, and a new run forgets the meter.
    EXPECT_LE(line.port->settleMs({Pace::Reply, 1, 0}), line.port->replyGapMs());
    line.port->startRun();
    EXPECT_EQ(line.port->settleMs({Pace::Reply, 500, 0}), 500);
}

TEST(CommFramePort, TheTraceTellsWhenTheFrameWentAndEachPieceOfTheReplyCame) {
    Line line;
    const FrameExchange& e = line.exchange(kReply, kAnsweredPace);
    const QStringList lines = frameTraceLines(e);
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("> 40 30 31 57 34")));
    EXPECT_TRUE(
        lines[0].contains(QStringLiteral("reply pace, at most %1 ms").arg(kReplyCeilingMs)));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("left the port")));
    EXPECT_TRUE(lines[2].contains(QStringLiteral("< 30 31 4F 4B 0D  \"01OK<CR>\"")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("answered (5 bytes), complete at its CR")));
}

// What is on the line before a frame goes answers nothing of it: read and
// dropped, and shown in the trace.
TEST(CommFramePort, BytesOnTheLineBeforeTheFrameAreDropped) {
    Line line;
    line.fake->incoming = kReply;
    EXPECT_EQ(line.send(kShortWait).end, End::NoAnswer);
    const FrameExchange& e = line.port->log().back();
    ASSERT_EQ(e.dropped.size(), 1);
    EXPECT_EQ(e.dropped.front().bytes, kReply);
    EXPECT_TRUE(frameTraceLines(e).join(u'\n').contains(
        QStringLiteral("(on the line before the frame, dropped)")));
}

// The line hung up after the reply had come and before it was judged: the log
// shows the reply and says why the frame still does not count.
TEST(CommFramePort, AHangUpAfterTheReplyIsToldAsSuch) {
    const struct {
        FramePacing pacing;
        QByteArray reply;
        const char* verdict;
    } cases[] = {
        {{Pace::Fixed, 30000, 0}, kReply, "not counted: the port closed after 5 bytes came"},
        {{Pace::Fixed, 30000, 0}, "0", "not counted: the port closed after 1 byte came"},
    };
    for (const auto& c : cases) {
        Line line;
        line.fake->afterRead = [&] { line.fake->hungUp = true; };
        line.answers = {{c.reply}};
        const FrameOutcome outcome = line.send(c.pacing);
        EXPECT_EQ(outcome.end, End::LineLost);
        const FrameExchange& e = line.port->log().back();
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
    EXPECT_EQ(silent.send({Pace::Reply, 30000, 0}).end, End::LineLost);
    EXPECT_TRUE(silent.port->log().back().lineLost);
    EXPECT_TRUE(frameTraceLines(silent.port->log().back())
                    .last()
                    .endsWith(QStringLiteral("no answer (nothing came), the port closed")));
}

// A port closed by a stop (not hung up) ends the frame as stopped, and a
// closed port sends nothing.
TEST(CommFramePort, APortClosedUnderTheFrameIsAStop) {
    Line line;
    line.fake->afterFrame = [&] {
        QTimer::singleShot(5, line.comm.get(), [&] { line.comm->setPortOpen(false); });
    };
    EXPECT_EQ(line.send({Pace::Reply, 30000, 0}).end, End::Stopped);
    EXPECT_EQ(line.send(kShortWait).end, End::Stopped);
    EXPECT_EQ(line.fake->written, kFrame);
}

// The log keeps the latest tries of a long batch, not all: its memory stays flat.
TEST(CommFramePort, TheLogOfALongRunKeepsItsLatestTries) {
    Line line;
    line.fake->afterFrame = [&] { line.fake->incoming += kReply; };
    const int frames = static_cast<int>(CommFramePort::kLogLimit) + 10;
    for (int i = 0; i < frames; ++i) {
        ASSERT_EQ(line.send(kAnsweredPace).end, End::Answered);
    }
    EXPECT_LE(line.port->log().size(), CommFramePort::kLogLimit);
    EXPECT_EQ(line.port->log().size() + line.port->logDropped(), frames);
    EXPECT_EQ(line.port->framesSent(), frames);
}
