/*
 * Runs the program as a separate process on job sheets and compares what it reports with what
 * simulated meters received. A test first writes the channel table and the sheet into its work
 * folder, then builds the arguments and collects exit status, output and errors as a Result. The
 * meter's counters and frame log give the other side of the same run, so a wrong count or a
 * changed byte shows even when the printed text is right. Where a dry run and a real run share a
 * folder, the dry run goes first, since only the real one may leave stored texts behind. The last
 * test applies the same approach to the options that the sending commands share.
 */
#include "CommandLine.h"
#include "app/cli/TextColumns.h"
#include "support/EventWait.h"
#include "support/TextBytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

using namespace kiv;
using namespace std::chrono_literals;
using kiv::test::CommandLine;
using kiv::test::Result;

namespace {

// Two usable channels, so a sheet that names channel 9 is in error. Channel 1's nameaddr, 0100, is
// the address expected in the first frame of the dry run.
const QByteArray kChannels = "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,0200,0240,0280\n";

class Apply : public CommandLine {
protected:
    // The default name is part of an expected message, "job.csv is empty", so the two have to
    // change together.
    QString sheet(const QByteArray& csv, const char* name = "job.csv") {
        return workFile(csv, name);
    }
    // Builds a full command line with r_vfd as the model for rows that name none. An empty port
    // leaves --port out, as the dry run needs. The --db-folder pair is present in each case, which
    // the side-by-side test relies on when it replaces the folder.
    QStringList apply(const QString& job, const QString& port, const QStringList& more = {}) {
        QStringList args{"apply",       job,  "--model",    "r_vfd",
                         "--db-folder", db(), "--font-dir", fonts.path()};
        if (!port.isEmpty()) {
            args << "--port" << port;
        }
        return args + answeredPace() + more;
    }
    // The result column of the summary's row for the sheet's row.
    static QString resultOf(const QString& out, int row) {
        // The line must start with four spaces, the row number and a space, so row 2 is not
        // mistaken for row 20. If no line fits, the result is empty and the caller's endsWith
        // check fails, with the whole output shown.
        for (const QString& line : out.split(u'\n')) {
            if (line.startsWith(QStringLiteral("    %1 ").arg(row))) {
                return line;
            }
        }
        return {};
    }
};

} // namespace

// Devices 1 and 3 are on the line; device 2 is not, so it stays silent.
// Without --keep-going the job ends at its first row; with it the other
// devices' rows go on and device 2's later rows are not tried. Each job
// waits out the one silent frame's ceiling, so the two run side by side.
TEST_F(Apply, ASilentMeterEndsTheJobUnlessItKeepsGoing) {
    makeTable(kChannels);
    // The header counts as row 1, so these are rows 2 to 5. Device 2 appears twice, at rows 3 and
    // 5, with device 3 between them: that shows whether the job goes on for others while leaving
    // the silent device alone.
    const QString job = sheet("device,channel,name,unit,print_unit\n"
                              "1,1,温度,℃,C\n"
                              "2,1,AB,,\n"
                              "3,2,CD,kg,\n"
                              "2,2,,m,\n");
    struct Case {
        bool keepGoing;
        QStringList results; // rows 2 to 5
        QString counts;
        int accepted;
    };
    // The accepted counts follow from the texts: row 2 takes 16 frames for the name, 16 for the
    // unit and 1 for the print unit, 33 in all. With --keep-going, row 4 adds 16 for its name and
    // 16 for its unit. The failed row adds none, as nobody accepted its frame.
    const Case cases[] = {
        {false,
         {"written", "FAILED: the meter did not answer (status 4)",
          "not tried: the job ended at row 3", "not tried: the job ended at row 3"},
         "1 of 4 channels written; 1 failed, 2 not tried",
         33},
        {true,
         {"written", "FAILED: the meter did not answer (status 4)", "written",
          "not tried: device 2 did not answer at row 3"},
         "2 of 4 channels written; 1 failed, 1 not tried",
         33 + 32},
    };
    sim::MeterOptions bus;
    bus.busDevices = {3};
    // Meters and processes live outside the loops because the first loop starts both jobs and the
    // second collects them. The meters are declared first, so they are destroyed after the
    // processes that talk to them.
    std::unique_ptr<test::SimulatedMeter> meters[2];
    QProcess processes[2];
    QString reports[2];
    for (int i = 0; i < 2; ++i) {
        meters[i] = std::make_unique<test::SimulatedMeter>(bus);
        reports[i] = work.filePath(QStringLiteral("report-%1.csv").arg(i));
        QStringList more{"--report", reports[i]};
        if (cases[i].keepGoing) {
            more << "--keep-going";
        }
        // Each job its own table: both store.
        const QString folder = work.filePath(QStringLiteral("db-%1").arg(i));
        // The folder that apply() put in is then replaced by this one, found as the argument right
        // after --db-folder. With a shared table, the two running jobs would write to the same
        // records.
        makeTableIn(folder, kChannels);
        QStringList args = apply(job, meters[i]->path(), more);
        args[args.indexOf("--db-folder") + 1] = folder;
        start(processes[i], args);
    }
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        const Result r = finish(processes[i]);
        // Status 4 is expected of both jobs: going on after a failure and writing further rows
        // does not turn the run into a success.
        EXPECT_EQ(r.status, 4) << c.keepGoing << r.err.toStdString();
        // Sheet rows start at 2 and the expected results at index 0, hence row - 2. Only the end
        // of the line is compared, which leaves the other columns free.
        for (int row = 2; row <= 5; ++row) {
            EXPECT_TRUE(resultOf(r.out, row).endsWith(c.results[row - 2]))
                << c.keepGoing << ", row " << row << ": " << r.out.toStdString();
        }
        EXPECT_TRUE(r.out.contains(c.counts)) << r.out.toStdString();
        EXPECT_EQ(meters[i]->counters().accepted, c.accepted) << c.keepGoing;
        // The one frame meant for device 2. A second would mean that it was sent again, or that
        // row 5 was tried although the device had been silent at row 3.
        EXPECT_EQ(meters[i]->counters().otherDevice, 1) << c.keepGoing;
        // The columns stay in line whatever the texts are.
        const int at = TextColumns::displayWidth(
            resultOf(r.out, 2).left(resultOf(r.out, 2).indexOf(QStringLiteral("written"))));
        // Positions are compared in terminal cells, not characters. Row 2 holds 温度, two characters
        // but four cells, while row 3 holds AB, two of each, so columns that line up on screen
        // start at different character offsets.
        const QString failed = resultOf(r.out, 3);
        EXPECT_EQ(TextColumns::displayWidth(failed.left(failed.indexOf(QStringLiteral("FAILED")))),
                  at)
            << r.out.toStdString();
        QFile report(reports[i]);
        ASSERT_TRUE(report.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(report.readAll()).split(u'\n');
        EXPECT_EQ(lines.value(0), QStringLiteral("row,device,channel,model,name,unit,print_unit,"
                                                 "result,status,frames,retried,detail"));
        // The model comes from --model, as the sheet has no such column. After the result stand
        // status 0, 33 frames and 0 retried, and the detail is empty.
        EXPECT_EQ(lines.value(1), QStringLiteral("2,1,1,r_vfd,温度,℃,C,written,0,33,0,"));
        // Status 4 after 1 frame and no retry. Only the start is compared, because the detail
        // follows it.
        EXPECT_TRUE(lines.value(2).startsWith(QStringLiteral("3,2,1,r_vfd,AB,,,failed,4,1,0,")))
            << lines.value(2).toStdString();
        // Row 5 is untried in both jobs, though for different reasons, so the comparison stops
        // before the detail. Its status is empty rather than 0, which would read as success. Row 4
        // is not checked here, since its outcome differs between the jobs.
        EXPECT_TRUE(lines.value(4).startsWith(QStringLiteral("5,2,2,r_vfd,,m,,not tried,,0,0,")))
            << lines.value(4).toStdString();
    }
}

TEST_F(Apply, ABadSheetIsRefusedWholeWithEveryBadRowAndNothingSent) {
    makeTable(kChannels + "3,0300,0340,0380\n");
    // G is no hexadecimal digit, so channel 3 is in the table but has no usable name address. Only
    // the second case uses that channel; the others are not touched by the change.
    alterTable(db(), "update Kiv_ChanDisplay set nameaddr = '01G0' where td = 3");
    struct Case {
        const char* what;
        QByteArray csv;
        int status;
        QStringList inError;
    };
    // In the first case only row 4 is good, hence 4 of 5 refused. Row 5 repeats its device and
    // channel, and row 6 has two faults that must both appear on its one line. A fault in the
    // sheet ends with status 2, but a bad address in the channel table with status 5, although the
    // message still names the sheet's row.
    const Case cases[] = {
        {"texts, channels and rows",
         "device,channel,name,unit\n"
         "1,1,ABCDE,\n"
         "1,9,AB,\n"
         "1,2,AB,\n"
         "1,2,CD,\n"
         "300,1,,€\n",
         2,
         {"4 of 5 rows of the sheet are refused, so nothing was sent",
          "row 2: the name \"ABCDE\": 5 bytes in GB2312",
          "row 3: channel 9 is not in the channel table",
          "row 5: device 1, channel 2 is given again; row 4 has it already",
          QStringLiteral("row 6: the device number '300' is not a whole number from 0 to 255; "
                         "the unit hex E2 82 AC: the character U+20AC is not in GB2312")}},
        {"an address of the table",
         "device,channel,name\n1,3,AB\n",
         5,
         {"row 2: channel 3 of the channel table", "is not an address"}},
        {"no header", "", 2, {"job.csv is empty"}},
    };
    for (const Case& c : cases) {
        // A refused sheet opens no port: this one would not open.
        const Result r = run(apply(sheet(c.csv), QStringLiteral("/nonexistent/tty")));
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err.toStdString();
        for (const QString& part : c.inError) {
            EXPECT_TRUE(r.err.contains(part)) << c.what << ": " << r.err.toStdString();
        }
        // The summary belongs to a job that was started, so a refused sheet must not print one.
        EXPECT_FALSE(r.out.contains(QStringLiteral("Apply summary"))) << c.what;
    }
}

// The frames of a dry run (here of a GBK sheet, over two devices) are exactly
// those a real run puts on the line; the dry run opens no port and stores nothing.
TEST_F(Apply, ADryRunShowsTheFramesARealRunSends) {
    makeTable(kChannels);
    // Row 2 leaves the model empty and falls back to r_vfd from the command line; row 3 names
    // c_vfd for itself. The Chinese names go in as GB bytes, so the sheet is not valid UTF-8 and
    // the program has to settle on another encoding.
    const QString job = sheet("device,channel,name,unit,print_unit,model\n1,1," + test::gb("仪表") +
                              ",kg,kg,\n2,2,A" + test::gb("啊") + ",m/s,,c_vfd\n");
    const QString frames = work.filePath("frames.txt");
    const Result dry = run(apply(job, {}, {"--dry-run", "--frames", frames}));
    EXPECT_EQ(dry.status, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral("Read %1 as GB18030").arg(job)));
    EXPECT_TRUE(dry.out.contains(QStringLiteral("row 3: channel 2 of device 2 on c_vfd:")));
    // Row 2 has a name, a unit and a print unit: 16 + 16 + 1 = 33 frames. Row 3 has no print unit
    // and takes 32, which makes the total of 65 below.
    EXPECT_TRUE(dry.out.contains(QStringLiteral("would be written (33 frames)")))
        << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains(QStringLiteral(
        "dry run: 65 frames would go out; no port was opened and nothing was stored")));
    // Checked before the real run, which uses the same folder and does store its texts.
    EXPECT_EQ(stored("name", 1), QByteArray());
    QFile file(frames);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Each of the 65 frames ends in a newline, so the split yields one more, empty, element.
    // ASSERT stops the test here on any other count, before the lines are indexed.
    ASSERT_EQ(lines.size(), 66);
    EXPECT_TRUE(dry.out.contains(QStringLiteral("    1  %1  device 01, address 0100, data ")
                                     .arg(QString::fromLatin1(lines[0]))));

    sim::MeterOptions bus;
    bus.busDevices = {2};
    test::SimulatedMeter meter(bus);
    const Result real = run(apply(job, meter.path()));
    EXPECT_EQ(real.status, 0) << real.err.toStdString();
    ASSERT_EQ(meter.frameLog().size(), 65);
    for (int i = 0; i < 65; ++i) {
        // The file ends a frame with a newline where the line carries a carriage return, so the
        // return is put back before the bytes are compared.
        EXPECT_EQ(meter.frameLog()[i].raw, lines[i] + '\r') << i;
    }
    // The counterpart of the empty name after the dry run: the same sheet, sent for real, leaves
    // its texts in the table.
    EXPECT_EQ(stored("unit", 2), QByteArray("m/s"));
}

// --retries sends an unanswered frame again, up to N times: a meter that
// never answers ends the run after N + 1 tries of its first frame.
TEST_F(Apply, RetriesAndDryRunsAreOptionsOfEverySendingCommand) {
    makeTable(kChannels);
    {
        sim::MeterOptions never;
        // With --retries 2 the first frame goes out three times and the run ends there, so the log
        // holds three equal frames and none of the name's other 15.
        never.fault = sim::FaultMode::NeverAnswer;
        test::SimulatedMeter meter(never);
        QStringList args =
            sendTo(meter, QStringList{"--name", "AB", "--retries", "2", "--trace"} + silentPace());
        const Result r = run(args);
        // The log is indexed up to its third entry below, so the test stops here if three frames
        // have not arrived.
        ASSERT_TRUE(meter.waitForFrames(3));
        EXPECT_EQ(r.status, 4) << r.err.toStdString();
        EXPECT_EQ(meter.frameLog().size(), 3);
        EXPECT_EQ(meter.frameLog()[2].raw, meter.frameLog()[0].raw);
        EXPECT_TRUE(r.err.contains(QStringLiteral("try 3 of 3)"))) << r.err.toStdString();
        // This counts frames, not tries: one frame sent again twice is still 1 of 1.
        EXPECT_TRUE(r.out.contains(QStringLiteral("1 of 1 frame was sent again (--retries 2)")))
            << r.out.toStdString();
    }
    {
        // send's dry run makes the frames its real run sends; restore's stores nothing.
        const QString frames = work.filePath("send-frames.txt");
        const Result dry = run({"send", "--model", "c_vfd", "--device", "7", "--channel", "2",
                                "--name", "仪表", "--print-unit", "kg", "--db-folder", db(),
                                "--font-dir", fonts.path(), "--dry-run", "--frames", frames});
        EXPECT_EQ(dry.status, 0) << dry.err.toStdString();
        EXPECT_FALSE(dry.out.contains(QStringLiteral("您的显示设置成功完成!")));
        sim::MeterOptions seven;
        seven.device = 7;
        test::SimulatedMeter meter(seven);
        // This run does more than give the frames to compare: it stores the texts of device 7,
        // channel 2, which both restore runs below read back. Without it they would have nothing
        // to show.
        EXPECT_EQ(run(sendTo(meter, {"--model", "c_vfd", "--device", "7", "--channel", "2",
                                     "--name", "仪表", "--print-unit", "kg"}))
                      .status,
                  0);
        QFile file(frames);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // 16 frames for the name and 1 for the print unit. The file gives 18 pieces because of the
        // newline after its last frame.
        ASSERT_EQ(meter.frameLog().size(), 17);
        ASSERT_EQ(lines.size(), 18);
        for (int i = 0; i < 17; ++i) {
            EXPECT_EQ(meter.frameLog()[i].raw, lines[i] + '\r') << i;
        }
        // Device 7's own texts from its record; the channel table's with --from-table.
        const Result restore = run({"restore", "--model", "c_vfd", "--device", "7", "--db-folder",
                                    db(), "--font-dir", fonts.path(), "--dry-run"});
        EXPECT_EQ(restore.status, 0) << restore.err.toStdString();
        EXPECT_TRUE(restore.out.contains(QStringLiteral("channel 2: name \"仪表\", print unit "
                                                        "\"kg\" (written ")))
            << restore.out.toStdString();
        EXPECT_TRUE(restore.out.contains(QStringLiteral("dry run: 17 frames would go out")));
        // The table's texts are not tied to a device, so the name sent to device 7 is now offered
        // to device 1. Only that name counts, 16 frames: the unit is empty, and the name AB that
        // the silent meter never took adds nothing.
        const Result fromTable =
            run({"restore", "--model", "r_vfd", "--device", "1", "--db-folder", db(), "--font-dir",
                 fonts.path(), "--dry-run", "--from-table"});
        EXPECT_EQ(fromTable.status, 0) << fromTable.err.toStdString();
        EXPECT_TRUE(
            fromTable.out.contains(QStringLiteral("channel 2: name \"仪表\", unit \"\" - would "
                                                  "be written")))
            << fromTable.out.toStdString();
        EXPECT_TRUE(fromTable.out.contains(QStringLiteral("dry run: 16 frames would go out")));
    }
    const QString settings = work.filePath("settings");
    QDir().mkpath(settings + QStringLiteral("/kivmeter"));
    {
        // The inner block closes the file, and so writes it out, before a command reads it. The
        // value 11 is one above the highest allowed, 10.
        QFile ini(settings + QStringLiteral("/kivmeter/kivmeter.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("retries=11\n");
    }
    QProcessEnvironment badIni;
    badIni.insert("XDG_CONFIG_HOME", settings);
    const QString job = sheet("device,channel,name\n1,1,AB\n");
    struct Case {
        const char* what;
        QStringList args;
        QProcessEnvironment env;
        QString inError;
    };
    // Each case must be refused with status 2 and a message naming the option, file or folder at
    // fault. The restore case gives no --retries, so the value from kivmeter.ini applies. The last
    // case works because the sheet has no model column and the command line gives no --model.
    const Case cases[] = {
        {"too many retries",
         {"send", "--port", "COM1", "--model", "r_vfd", "--device", "1", "--channel", "1", "--name",
          "A", "--retries", "11"},
         {},
         "--retries takes a whole number from 0 to 10, not '11'"},
        {"retries in kivmeter.ini",
         {"restore", "--port", "COM1", "--model", "r_vfd", "--device", "1"},
         badIni,
         "retries in " + settings + "/kivmeter/kivmeter.ini = \"11\""},
        {"frames without a dry run",
         {"apply", job, "--port", "COM1", "--frames", "f"},
         {},
         "--frames goes with --dry-run"},
        {"frames into a device",
         {"apply", job, "--dry-run", "--frames", "/dev/null"},
         {},
         "/dev/null"},
        {"a report into a folder",
         {"apply", job, "--port", "COM1", "--report", work.path()},
         {},
         work.path()},
        {"no sheet", {"apply", "--port", "COM1"}, {}, "give the sheet JOB.csv"},
        {"no such sheet",
         {"apply", work.filePath("none.csv"), "--port", "COM1"},
         {},
         "none.csv cannot be read"},
        {"no model for the rows",
         {"apply", job, "--port", "COM1"},
         {},
         "no default panel model was given (--model)"},
    };
    for (const Case& c : cases) {
        // Only the case with the bad settings file brings an environment of its own; the others
        // pass an empty one.
        const Result r = run(c.args, c.env);
        EXPECT_EQ(r.status, 2) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.inError)) << c.what << ": " << r.err.toStdString();
    }
}
