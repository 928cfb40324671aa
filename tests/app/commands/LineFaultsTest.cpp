// A status 0 means that the meter holds exactly the frames the dry run shows
// and the table what was sent, whatever the line does: replies split into
// pieces, replies later than the wait, frames the meter loses, a table that
// fails at its store.
#include "CommandLine.h"
#include "glyph/frame/WriteFrame.h"
#include "support/EventWait.h"
#include "support/SqlFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace kiv;
using kiv::test::CommandLine;
using kiv::test::Result;

namespace {

const QByteArray kChannels = "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,0200,0240,0280\n";

class LineFaults : public CommandLine {
protected:
    void SetUp() override {
        CommandLine::SetUp();
        makeTable(kChannels);
    }

    // What the meter's memory must hold after the command: its dry run's
    // frames, each laid into the memory of its device.
    std::map<std::pair<int, int>, std::uint8_t> dryRunMemory(QStringList args) {
        const QString frames = work.filePath("dry-frames.txt");
        QFile::remove(frames);
        const qsizetype port = args.indexOf("--port");
        if (port >= 0) {
            args.remove(port, 2);
        }
        const Result r = run(args + QStringList{"--dry-run", "--frames", frames});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        QFile f(frames);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        std::map<std::pair<int, int>, std::uint8_t> memory;
        for (const QByteArray& line : f.readAll().split('\n')) {
            if (line.isEmpty()) {
                continue;
            }
            const auto frame = WriteFrame::read(line + '\r');
            EXPECT_TRUE(frame.has_value()) << line.constData();
            for (int i = 0; frame && i < 4; ++i) {
                memory[{frame->device, frame->address + i}] =
                    frame->data[static_cast<std::size_t>(i)];
            }
        }
        return memory;
    }

    // Whether the meter's memory holds the dry run's bytes, every one.
    static bool holds(test::SimulatedMeter& meter,
                      const std::map<std::pair<int, int>, std::uint8_t>& memory) {
        for (const auto& [at, byte] : memory) {
            if (meter.simulator().memory(at.first).at(static_cast<std::uint16_t>(at.second)) !=
                byte) {
                return false;
            }
        }
        return true;
    }
};

} // namespace

// A reply in two pieces was taken as whole at the first; its tail then
// answered the next frame, so a frame the meter lost was never sent again and
// the run ended with 0.
TEST_F(LineFaults, SplitRepliesNeverAnswerALostFrame) {
    for (const int retries : {0, 2}) {
        sim::MeterOptions options;
        options.splitProbability = 1;
        options.splitGapMs = 15;
        options.fault = sim::FaultMode::DropEvery;
        options.faultValue = 5;
        test::SimulatedMeter meter(options);
        const QStringList args =
            sendTo(meter, {"--name", "AB", "--unit", "kg", "--pace", "reply", "--frame-wait-ms",
                           "1000", "--retries", QString::number(retries)});
        const auto expected = dryRunMemory(args);
        const Result r = run(args);
        if (retries == 0) {
            // The fifth frame is lost, and nothing answers it.
            EXPECT_EQ(r.status, 4) << r.err.toStdString();
            EXPECT_EQ(meter.counters().accepted, 4);
            EXPECT_TRUE(stored("name", 1).isEmpty());
            continue;
        }
        EXPECT_EQ(r.status, 0) << r.out.toStdString() << r.err.toStdString();
        EXPECT_TRUE(holds(meter, expected));
        EXPECT_EQ(meter.counters().accepted, 32);
        EXPECT_EQ(meter.counters().dropped, 7);
        EXPECT_EQ(stored("name", 1), QByteArray("AB"));
        EXPECT_TRUE(r.out.contains(QStringLiteral("7 of 32 frames were sent again")))
            << r.out.toStdString();
    }
}

// A meter slower than the wait: the reply to a try that had timed out came
// during the next try and was counted for it, and from there every frame took
// the reply of the one before. Such a run ends with 4 and names the delay, or,
// on a machine so slow that the program saw each reply at the end of its own
// wait, writes what the dry run shows.
TEST_F(LineFaults, RepliesLaterThanTheWaitAreNeverCountedForTheNextTry) {
    sim::MeterOptions options;
    options.replyDelayMs = 400;
    options.fault = sim::FaultMode::DropEvery;
    options.faultValue = 7;
    test::SimulatedMeter meter(options);
    const QString job = workFile("device,channel,name,unit\n1,1,AB,kg\n1,2,CD,m\n", "job.csv");
    const QStringList args{"apply",      job,          "--port",          meter.path(),
                           "--model",    "r_vfd",      "--db-folder",     db(),
                           "--font-dir", fonts.path(), "--frame-wait-ms", "300",
                           "--retries",  "2",          "--pace",          "reply"};
    const auto expected = dryRunMemory(args);
    const Result r = run(args);
    if (r.status == 0) {
        EXPECT_TRUE(holds(meter, expected));
        return;
    }
    EXPECT_EQ(r.status, 4) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("later than the frame wait of 300 ms")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("--frame-wait-ms"))) << r.err.toStdString();
    // Nothing of the unfinished row is stored, and nothing went out blindly again.
    EXPECT_TRUE(stored("unit", 1).isEmpty());
    EXPECT_TRUE(stored("name", 2).isEmpty());
}

// A store that failed after a row's frames were all answered (here the table
// locked by another program) left the row "written" and the job's status 0.
TEST_F(LineFaults, AStoreThatFailsIsAFailedRowWithTheTablesReason) {
    test::SimulatedMeter meter;
    const QString job = workFile("device,channel,name\n1,1,AB\n1,2,CD\n", "job.csv");
    const QString report = work.filePath("report.csv");
    std::optional<test::SqlFile> other;
    QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, [&] {
        if (!other) {
            other.emplace(db() + "/Kiv_ChanDisplay.db");
            EXPECT_EQ(other->exec("BEGIN EXCLUSIVE"), 0);
        }
    });
    const Result r =
        run(QStringList{"apply", job, "--port", meter.path(), "--model", "r_vfd", "--db-folder",
                        db(), "--font-dir", fonts.path(), "--keep-going", "--report", report} +
            answeredPace());
    other.reset();
    EXPECT_EQ(r.status, 5) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("FAILED: sent, but not stored in the channel table "
                                              "(status 5)")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("locked by another program"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("0 of 2 channels written; 1 failed, 1 not tried")))
        << r.out.toStdString();
    QFile f(report);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(csv.contains(QStringLiteral("\n2,1,1,r_vfd,AB,,,failed,5,16,0,")))
        << csv.toStdString();
    // The second row was not sent: a table that fails cannot record it.
    EXPECT_EQ(meter.counters().accepted, 16);
    EXPECT_TRUE(stored("name", 1).isEmpty());
}

// The channel table deleted or replaced by another program while a run sends:
// the store fails, and says what happened, not that the file is read-only.
TEST_F(LineFaults, ATableDeletedOrReplacedDuringTheRunIsToldAsSuch) {
    const QString table = db() + "/Kiv_ChanDisplay.db";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"deleted", [&] { QFile::remove(table); }},
        {"replaced",
         [&] {
             QFile::copy(table, table + ".new");
             QFile::remove(table);
             QFile::rename(table + ".new", table);
         }},
    };
    for (const auto& c : cases) {
        // Named, not bound: a lambda may not capture a structured binding everywhere.
        const char* what = c.first;
        const std::function<void()>& change = c.second;
        QFile::remove(table);
        makeTable(kChannels);
        test::SimulatedMeter meter;
        bool changed = false;
        QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, [&] {
            if (!changed) {
                changed = true;
                change();
            }
        });
        const Result r = run(sendTo(meter, {"--name", "AB"}));
        EXPECT_EQ(r.status, 5) << what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("was deleted, moved or replaced by another "
                                                  "program while it was open")))
            << what << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("read-only"))) << what;
    }
}

// A stop signal while a store waits for a table another program has locked
// is a stop (1), as for send, not a fault of the table (5).
TEST_F(LineFaults, ApplyStoppedWhileItWaitsForALockedTableEndsWithOne) {
    test::SimulatedMeter meter;
    const QString job = workFile("device,channel,name\n1,1,AB\n", "job.csv");
    std::optional<test::SqlFile> other;
    QProcess process;
    QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, [&] {
        if (!other) {
            other.emplace(db() + "/Kiv_ChanDisplay.db");
            EXPECT_EQ(other->exec("BEGIN EXCLUSIVE"), 0);
        }
        // The last frame of the row: its store is next, and waits for the lock.
        if (meter.frameLog().size() == 16) {
            ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        }
    });
    start(process, QStringList{"apply", job, "--port", meter.path(), "--model", "r_vfd",
                               "--db-folder", db(), "--font-dir", fonts.path()} +
                       answeredPace());
    const Result r = finish(process);
    other.reset();
    EXPECT_EQ(r.status, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("stopped by SIGTERM"))) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("status 5"))) << r.out.toStdString();
    EXPECT_TRUE(stored("name", 1).isEmpty());
}

// A font file damaged during a job fails its row with the glyph's reason (1),
// and the job ends there.
TEST_F(LineFaults, AFontDamagedDuringAJobFailsItsRowWithTheGlyphsReason) {
    test::SimulatedMeter meter;
    const QString job = workFile("device,channel,name\n1,1,AB\n1,2,CD\n", "job.csv");
    QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, [&] {
        if (meter.frameLog().size() == 16) {
            QFile::resize(fonts.filePath("asc16"), 10);
        }
    });
    const Result r = run(QStringList{"apply", job, "--port", meter.path(), "--model", "r_vfd",
                                     "--db-folder", db(), "--font-dir", fonts.path()} +
                         answeredPace());
    EXPECT_EQ(r.status, 1) << r.out.toStdString() << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("FAILED: a glyph could not be read, not stored "
                                              "(status 1)")))
        << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("stopped"))) << r.out.toStdString();
    EXPECT_EQ(stored("name", 1), QByteArray("AB"));
    EXPECT_TRUE(stored("name", 2).isEmpty());
}

// A refused sheet lists every reason of a row: a fault of the sheet (the
// model) hides neither the channel nor the length of a text; and one row is
// "1 row".
TEST_F(LineFaults, ARefusedRowIsListedWithEveryReason) {
    const QString job = workFile("device,channel,name,model\n1,9,ABCDE,VFD\n", "job.csv");
    const Result r =
        run({"apply", job, "--db-folder", db(), "--font-dir", fonts.path(), "--dry-run"});
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("as UTF-8: 1 row\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("1 of 1 row of the sheet is refused")))
        << r.err.toStdString();
    for (const char* reason : {"the panel model 'VFD' is none of", "channel 9 is not in the",
                               "the name \"ABCDE\": 5 bytes in GB2312"}) {
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(reason))) << reason << r.err.toStdString();
    }
}

// The summary says where the retry count came from.
TEST_F(LineFaults, TheSummaryNamesWhereTheRetriesCameFrom) {
    QDir().mkpath(work.filePath("config/kivmeter"));
    workFile("retries=1\n", "config/kivmeter/kivmeter.ini");
    test::SimulatedMeter meter;
    const Result fromIni = run(sendTo(meter, {"--print-unit", "C"}));
    EXPECT_EQ(fromIni.status, 0) << fromIni.err.toStdString();
    EXPECT_TRUE(fromIni.out.contains(QStringLiteral("0 of 1 frame were sent again (retries=1 in "
                                                    "kivmeter.ini)")))
        << fromIni.out.toStdString();
    const Result fromOption = run(sendTo(meter, {"--print-unit", "C", "--retries", "2"}));
    EXPECT_TRUE(fromOption.out.contains(QStringLiteral("(--retries 2)")))
        << fromOption.out.toStdString();
}
