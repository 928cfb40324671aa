/*
 * Runs whole batches through MeterSession against a simulated meter and checks what was sent,
 * stored, reported and shown. BatchWorld ties session, meter and dialogs together, and
 * FakeBatchView records what the session tells its view. Pacing has to be set with paceBy before
 * sendBatch, because it is chosen one frame ahead. The cases cover a silent device, lost frames,
 * faults found beforehand and dry runs.
 */
#include "run/BatchView.h"
#include "run/FixedPortChoices.h"
#include "run/MeterSession.h"
#include "support/RunFixture.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

using Status = BatchItemResult::Status;

// Keeps the order of item and sending calls, but only the latest progress values.
class FakeBatchView : public BatchView {
public:
    void setSending(bool s) override { sending.append(s); }
    void setProgress(int done, int total) override {
        framesDone = done;
        framesTotal = total;
    }
    void itemStarted(int index) override { started.append(index); }
    void itemEnded(int index, const BatchItemResult&) override { ended.append(index); }

    QList<bool> sending;
    int framesDone = 0;
    int framesTotal = 0;
    QList<int> started, ended;
};

BatchItem item(int device, int channel, const char* name, const char* unit = nullptr,
               const char* printUnit = nullptr) {
    BatchItem i;
    i.device = device;
    i.channel = channel;
    // A null pointer becomes an empty optional, meaning the item does not have that text at all,
    // which differs from an empty text.
    const auto text = [](const char* t) {
        return t ? std::optional<QByteArray>(QByteArray(t)) : std::nullopt;
    };
    i.texts.name = text(name);
    i.texts.unit = text(unit);
    i.texts.printUnit = text(printUnit);
    return i;
}

// A session over the world's fonts, table and meter (the world's own port
// closed, so that the session's may open the meter's line), with channels 1
// and 2. Each frame is paced by what the test knows the meter will do with
// it: one it answers may take as long as any answer takes, one it will not
// answer waits a moment only, since any wait gives the same verdict.
struct BatchWorld {
    explicit BatchWorld(const sim::MeterOptions& options = {}) : world(options) {
        world.comm.setPortOpen(false);
        world.addChannel(2, "0400", "0500", "0600");
        session.setPortPath(world.meter.path());
        session.setExitFunction([this] { ++exits; });
        EXPECT_TRUE(session.start());
        EXPECT_TRUE(session.openPort(FixedPortChoices()));
        QObject::connect(&session, &MeterSession::batchEnded,
                         [this](const BatchResult&) { ++batchesEnded; });
    }

    // unanswered(n): whether the n-th frame on the line, every try counted
    // from 1, goes unanswered.
    void paceBy(const std::function<bool(int)>& unanswered, int retries = 0) {
        const auto pace = [retries](bool silent) {
            FramePacing p = silent ? FramePacing{Pace::Reply, 1, 0} : kAnsweredPace;
            p.retries = retries;
            return p;
        };
        session.setPacing(pace(unanswered(1)));
        // After the n-th exchange the counter becomes n and the pacing for frame n + 1 is set.
        // This relies on the signal arriving before the next frame goes out; a lambda connected
        // without a context object is called directly, within the emit.
        QObject::connect(&session, &MeterSession::frameExchanged,
                         [this, unanswered, pace](const FrameExchange&) {
                             session.setPacing(pace(unanswered(++exchanges + 1)));
                         });
    }

    RunWorld world;
    // Declared after world, whose dialogs and config it is built from, and so destroyed before it.
    MeterSession session{world.dialogs, world.config};
    FakeBatchView view;
    int exchanges = 0;
    int exits = 0;
    int batchesEnded = 0;
};

const QString kNoReply = QStringLiteral(
    "出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!按确定键退出程序重新配置!");

} // namespace

// Device 2 is not on the line: its first frame, the 17th, goes unanswered.
TEST(Batch, ASilentMeterEndsTheBatchUnlessItKeepsGoingWithTheOtherDevices) {
    struct Expected {
        Status status;
        RunOutcome outcome;
        int cause;
    };
    for (const bool keepGoing : {false, true}) {
        BatchWorld b;
        b.paceBy([](int n) { return n == 17; });
        Batch batch;
        batch.keepGoing = keepGoing;
        // A name or a unit takes 16 frames and a print unit one, so the batch has 16 + 16 + 16 + 1
        // = 49 frames, and the 17th is the first one for device 2.
        batch.items = {item(1, 1, "AB"), item(2, 1, "CD"), item(1, 2, nullptr, "kg"),
                       item(2, 2, nullptr, nullptr, "C")};
        const BatchResult r = b.session.sendBatch(batch, b.view);
        ASSERT_EQ(r.end, BatchResult::End::Sent) << keepGoing;
        // cause is the index of the item whose failure stopped this one, or -1. The last item is
        // skipped in both runs, since it goes to the same silent device as item 1.
        const QList<Expected> expected = {
            {Status::Written, RunOutcome::Done, -1},
            {Status::Failed, RunOutcome::NoReply, -1},
            keepGoing ? Expected{Status::Written, RunOutcome::Done, -1}
                      : Expected{Status::NotTried, RunOutcome::NoReply, 1},
            {Status::NotTried, RunOutcome::NoReply, 1},
        };
        ASSERT_EQ(r.items.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(r.items[i].status, expected[i].status) << keepGoing << " item " << i;
            EXPECT_EQ(r.items[i].outcome, expected[i].outcome) << keepGoing << " item " << i;
            EXPECT_EQ(r.items[i].cause, expected[i].cause) << keepGoing << " item " << i;
        }
        // Going on adds the 16 frames of item 2 to the first 17. The unanswered frame counts as
        // done in the progress, but the meter did not accept it, hence sent - 1 above it in the
        // counters.
        const int sent = keepGoing ? 33 : 17;
        EXPECT_EQ(b.world.meter.counters().accepted, sent - 1) << keepGoing;
        EXPECT_EQ(b.view.framesDone, sent) << keepGoing;
        EXPECT_EQ(b.view.framesTotal, 49);
        EXPECT_EQ(b.view.started, keepGoing ? (QList<int>{0, 1, 2}) : (QList<int>{0, 1}));
        // Items that were never started are still reported as ended, so a view hears about every
        // item.
        EXPECT_EQ(b.view.ended, (QList<int>{0, 1, 2, 3}));
        EXPECT_EQ(b.view.sending, (QList<bool>{true, false}));
        // What was written is stored, what failed is not.
        EXPECT_EQ(b.world.stored(1).value(0).first, QByteArray("AB")) << keepGoing;
        EXPECT_EQ(b.world.stored(2).value(0).second, keepGoing ? QByteArray("kg") : QByteArray())
            << keepGoing;
        EXPECT_EQ(b.world.dialogs.texts(), QStringList{kNoReply});
        // Going on past a silent meter is no end of the program.
        EXPECT_EQ(b.exits, keepGoing ? 0 : 1);
        EXPECT_EQ(b.batchesEnded, 1);
        EXPECT_FALSE(b.session.sending());
    }
}

// A write frame is idempotent: a lost one goes again, the same bytes, and
// every frame still needs its own answer.
TEST(Batch, RetriesResendALostFrameAsItWasAndGiveUpAfterTheirLastTry) {
    struct Case {
        const char* what;
        sim::FaultMode fault;
        int retries;
        BatchItem item;
        std::function<bool(int)> unanswered;
        Status status;
        int linesFrames; // frames the meter received, every try counted
    };
    // The first item needs 16 + 16 + 1 = 33 frames. With every third try lost, two frames get
    // through for each loss, so 32 frames cost 16 losses and the 33rd goes out as try 49. Two
    // losses never follow each other, so no frame needs its second retry. In the other case one
    // frame is tried 1 + 3 times and the item fails.
    const Case cases[] = {
        {"every third frame lost, two retries", sim::FaultMode::DropEvery, 2,
         item(1, 1, "\xD2\xC7\xB1\xED", "kg", "kg"), [](int n) { return n % 3 == 0; },
         Status::Written, 33 + 16},
        {"a meter that never answers, three retries", sim::FaultMode::NeverAnswer, 3,
         item(1, 1, "AB"), [](int) { return true; }, Status::Failed, 4},
    };
    for (const Case& c : cases) {
        sim::MeterOptions options;
        options.fault = c.fault;
        options.faultValue = 3;
        BatchWorld b(options);
        b.paceBy(c.unanswered, c.retries);
        const BatchResult r = b.session.sendBatch(Batch{.items = {c.item}}, b.view);
        ASSERT_EQ(r.items.size(), 1) << c.what;
        EXPECT_EQ(r.items[0].status, c.status) << c.what;
        const QList<sim::FrameRecord>& received = b.world.meter.frameLog();
        ASSERT_EQ(received.size(), c.linesFrames) << c.what;
        // A try after an unanswered one carries the same bytes.
        for (qsizetype i = 0; i + 1 < received.size(); ++i) {
            // i counts from 0 while unanswered counts tries from 1.
            if (c.unanswered(static_cast<int>(i) + 1)) {
                EXPECT_EQ(received[i + 1].raw, received[i].raw) << c.what << ", frame " << i;
            }
        }
        if (c.status == Status::Written) {
            EXPECT_EQ(r.items[0].retriedFrames, 16) << c.what;
            EXPECT_EQ(r.items[0].frames, 33) << c.what;
            // Nothing stored twice, nothing left out.
            for (const int start : {0x0100, 0x0200}) {
                for (int a = start; a < start + 64; ++a) {
                    EXPECT_EQ(b.world.meter.memory().writeCount(static_cast<std::uint16_t>(a)), 1)
                        << c.what << ", address " << a;
                }
            }
            EXPECT_EQ(b.world.meter.memory().writeCount(0x0300), 1) << c.what;
            EXPECT_EQ(b.world.stored(1).value(0).second, QByteArray("kg")) << c.what;
            EXPECT_TRUE(b.world.dialogs.texts().isEmpty()) << c.what;
        } else {
            EXPECT_EQ(r.items[0].outcome, RunOutcome::NoReply) << c.what;
            EXPECT_EQ(b.world.dialogs.texts(), QStringList{kNoReply}) << c.what;
            EXPECT_EQ(b.session.frameLog().size(), c.retries + 1) << c.what;
            // Attempts are numbered from 1, so the last of three retries is attempt 4.
            EXPECT_EQ(b.session.frameLog().back().attempt, c.retries + 1) << c.what;
            EXPECT_TRUE(b.world.stored(1).value(0).first.isEmpty()) << c.what;
        }
    }
}

TEST(Batch, EveryFaultIsFoundBeforeTheFirstFrameAndNothingIsSent) {
    BatchWorld b;
    // The G makes this address invalid hex, which is a fault of the table and not of the item that
    // uses it.
    b.world.addChannel(3, "01G0", "0700", "0800");
    BatchItem lcd = item(1, 2, "AB");
    lcd.model = DisplayModel::r_lcd;
    Batch batch;
    // Item 6 is the only one in order; it is missing from the faults below, yet it is not sent
    // either, because one fault holds back the whole batch. In item 7 the unit is a single lead
    // byte, half of a two-byte character.
    batch.items = {
        item(1, 1, "ABCDE"), item(1, 9, "AB"), item(1, 3, "AB"),           item(300, 2, "AB"), lcd,
        item(1, 2, nullptr), item(1, 2, "AB"), item(1, 1, nullptr, "\xB0")};
    const QList<std::pair<int, BatchFault::Kind>> expected = {
        {0, BatchFault::Kind::Refused}, {1, BatchFault::Kind::Refused},
        {2, BatchFault::Kind::Table},   {3, BatchFault::Kind::Refused},
        {4, BatchFault::Kind::Refused}, {5, BatchFault::Kind::Refused},
        {7, BatchFault::Kind::Refused}};
    const BatchResult r = b.session.sendBatch(batch, b.view);
    EXPECT_EQ(r.end, BatchResult::End::Refused);
    QList<std::pair<int, BatchFault::Kind>> found;
    for (const BatchFault& f : r.faults) {
        found.append({f.index, f.kind});
    }
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(r.faults[0].reason.contains(QStringLiteral("5 bytes")))
        << r.faults[0].reason.toStdString();
    EXPECT_TRUE(
        r.faults[1].reason.contains(QStringLiteral("channel 9 is not in the channel table")));
    // checkBatch finds the same number of faults without being asked to send.
    EXPECT_EQ(b.session.checkBatch(batch).size(), r.faults.size());

    // A glyph the font files cannot give, for every field that needs it.
    QFile::remove(b.world.fonts.filePath(QStringLiteral("hzk16")));
    const BatchResult glyphs = b.session.sendBatch(
        Batch{.items = {item(1, 1, "AB"), item(1, 2, "\xD2\xC7\xB1\xED")}}, b.view);
    ASSERT_EQ(glyphs.faults.size(), 1);
    EXPECT_EQ(glyphs.faults[0].index, 1);
    EXPECT_EQ(glyphs.faults[0].kind, BatchFault::Kind::Glyph);
    EXPECT_TRUE(glyphs.faults[0].reason.contains(QStringLiteral("无法打开汉字点阵文件!")));

    EXPECT_TRUE(b.world.meter.frameLog().isEmpty());
    // Faults come back in the result alone: no dialog opens, and the view is not even told that
    // sending began.
    EXPECT_TRUE(b.world.dialogs.texts().isEmpty());
    EXPECT_TRUE(b.view.sending.isEmpty());
    EXPECT_TRUE(b.world.stored(1).value(0).first.isEmpty());
}

// The dry run's frames come from the same cell sender: a real batch puts
// exactly those on the line. The dry run stores nothing.
TEST(Batch, ADryRunMakesTheFramesARealRunSends) {
    sim::MeterOptions bus;
    // Lets the simulated line answer for device 2 as well, which the second item addresses.
    bus.busDevices = {2};
    BatchWorld b(bus);
    b.paceBy([](int) { return false; });
    BatchItem vertical = item(2, 2, "A\xB0\xA1", "m/s");
    vertical.model = DisplayModel::c_vfd;
    // The first item makes 16 + 1 frames and the second 16 + 16, together 49.
    const Batch batch{.items = {item(1, 1, "\xD2\xC7\xB1\xED", nullptr, "kg"), vertical}};
    const BatchResult dry = b.session.sendBatch(batch, b.view, Delivery::DryRun);
    ASSERT_EQ(dry.end, BatchResult::End::Sent);
    // A dry run reports Written too, so the status alone does not prove that a meter received
    // anything.
    EXPECT_EQ(dry.items[0].status, Status::Written);
    EXPECT_EQ(dry.items[1].frames, 32);
    // Held as a separate list, so the real run that follows cannot change what it is compared
    // with.
    const QList<QByteArray> frames = b.session.dryRunFrames();
    EXPECT_EQ(frames.size(), 49);
    EXPECT_TRUE(b.world.meter.frameLog().isEmpty());
    EXPECT_TRUE(b.world.stored(1).value(0).first.isEmpty());

    const BatchResult real = b.session.sendBatch(batch, b.view);
    EXPECT_EQ(real.items[1].status, Status::Written);
    QList<QByteArray> received;
    for (const sim::FrameRecord& r : b.world.meter.frameLog()) {
        received << r.raw;
    }
    // Compares bytes and order over both items, so the model set on the second one has to take
    // effect in the dry run and the real run alike.
    EXPECT_EQ(received, frames);
    EXPECT_EQ(b.world.stored(2).value(0).second, QByteArray("m/s"));
}
