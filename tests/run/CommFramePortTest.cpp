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
    // A queue that drains slowly, as at a low rate: empty only 300 ms after the write.
    QElapsedTimer sinceWrite;
    line.fake->outputPending = [&]() -> std::optional<std::uint32_t> {
        if (!sinceWrite.isValid()) {
            sinceWrite.start();
        }
        return sinceWrite.elapsed() < 300 ? 20 : 0;
    };
    const FrameExchange& e = line.exchange("01OK\r", {Pace::Fixed, 200, 0});
    EXPECT_GE(e.leftPortAtMs - e.writtenAtMs, 300);
    // The reply was there at once; the fixed pace still waits its whole time.
    EXPECT_GE(e.checkedAtMs - e.leftPortAtMs, 200);
    EXPECT_TRUE(e.answered);
    EXPECT_EQ(e.ended, ReplyEnd::FixedWait);
    EXPECT_EQ(line.fake->written, kFrame);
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
