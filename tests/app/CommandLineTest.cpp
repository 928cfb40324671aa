/*
 * These tests start the built program as a child process and judge it by its exit status, its two
 * output streams and the frames a simulated meter logged. Tests that send first create a channel
 * table with the program's own table command, then pass its folder to send or restore. Test and
 * program share only arguments, environment, files in temporary folders and the port, so what was
 * stored is read back through another run of the program.
 */
#include "EventWait.h"
#include "SimulatedMeter.h"
#include "SyntheticFonts.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kiv;
using namespace std::chrono_literals;

namespace {

// The status -1 marks a child that crashed. It differs from every exit status the tests expect.
struct Result {
    int status = -1;
    QString out;
    QString err;
};

// kivmeter as a user runs it, with the simulated meter served meanwhile by
// this process's event loop.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { test::writeSyntheticFonts(fonts.path()); }

    void makeTable(const QByteArray& csv) {
        QFile file(work.filePath("channels.csv"));
        file.open(QIODevice::WriteOnly);
        file.write(csv);
        // Closing flushes the buffered bytes, so the child process started next reads the whole
        // file.
        file.close();
        const Result r = run({"table", "init", db(), "--csv", file.fileName()});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
    }

    QString db() const { return work.filePath("db"); }

    Result run(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A UTF-8 locale lets Chinese arguments and messages pass unchanged whatever the locale of
        // the machine. The two XDG folders point into the test's own folder, which keeps the
        // user's settings and data out of the run.
        env.insert("LANG", "C.UTF-8");
        env.insert("LC_ALL", "C.UTF-8");
        env.insert("XDG_CONFIG_HOME", work.filePath("config"));
        env.insert("XDG_DATA_HOME", work.filePath("data"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(KIVMETER_PROGRAM), arguments);
        // Ends the child's standard input, so that a read from it meets end of file instead of
        // waiting.
        process.closeWriteChannel();
        // QProcess::waitForFinished would block the event loop that serves the meter, and the
        // child would wait for replies that could not come. The limit of 60 s lies above the
        // single frame wait of 30000 ms in answeredPace.
        EXPECT_TRUE(test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60s));
        Result r;
        r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        r.out = QString::fromUtf8(process.readAllStandardOutput());
        r.err = QString::fromUtf8(process.readAllStandardError());
        return r;
    }

    // A meter that answers is waited for as long as it takes, so that no
    // scheduling delay of either process turns an answer into none.
    static QStringList answeredPace() { return {"--pace", "reply", "--frame-wait-ms", "30000"}; }
    // A meter that stays silent gives the same verdict after any wait.
    static QStringList silentPace() { return {"--pace", "fixed", "--frame-wait-ms", "5"}; }

    // The extra arguments go last because the tests rely on the last value of a repeated option
    // winning: "--device 1" followed by "--device 7" addresses device 7. Options that a test wants
    // to override must therefore stay in front of them.
    QStringList sendTo(const test::SimulatedMeter& meter, QStringList more) {
        return QStringList{"send",     "--port",     meter.path(), "--model", "r_vfd",
                           "--device", "1",          "--channel",  "1",       "--db-folder",
                           db(),       "--font-dir", fonts.path()} +
               answeredPace() + more;
    }

    // Lists the addresses in the order the frames were logged. The log also holds frames that got
    // no answer, unlike the accepted counter that other checks use.
    static QList<int> addresses(const test::SimulatedMeter& meter) {
        QList<int> out;
        for (const auto& r : meter.frameLog()) {
            out << r.address;
        }
        return out;
    }

    // Reads one stored text back through the table export, where the name is the fifth cell and
    // the unit the sixth; a column other than "name" gives the unit. Lines are split at plain
    // commas, so the stored texts must not contain one.
    QByteArray stored(const char* column, int td) {
        const Result r = run({"table", "export", db()});
        for (const QString& line : r.out.split(u'\n')) {
            const QStringList cells = line.split(u',');
            // Comparing the first cell with the channel number also passes over the heading, and
            // the size check keeps cells 4 and 5 within range.
            if (cells.size() >= 6 && cells[0] == QString::number(td)) {
                return cells[QByteArray(column) == "name" ? 4 : 5].toUtf8();
            }
        }
        // No row for the channel: the mark differs from the texts the tests expect, so a missing
        // row fails the comparison.
        return "?";
    }

    // The test framework makes a new fixture for each test, so tables, settings and fonts do not
    // carry over from one test to the next. Both folders are removed with it.
    QTemporaryDir work;
    QTemporaryDir fonts;
};

// Addresses are hexadecimal: 0100 is 0x100. A name takes 16 frames of 4 addresses, 64 or 0x40 in
// all, so channel 1's name ends just before its unit begins at 0x140.
const QByteArray kChannels = "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,0200,0240,0280\n";

} // namespace

TEST_F(CommandLine, SendWritesTheGivenFieldsInOrderAndStoresNameAndUnit) {
    makeTable(kChannels);
    test::SimulatedMeter meter;
    const Result r =
        run(sendTo(meter, {"--name", "仪表", "--unit", "kg", "--print-unit", "kg", "--trace"}));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("您的显示设置成功完成!"));
    // 16 frames for the name, 16 for the unit and 1 for the print unit.
    EXPECT_EQ(meter.counters().accepted, 33);
    const QList<int> sent = addresses(meter);
    // The size must hold before the list is indexed, so a mismatch ends the test here.
    ASSERT_EQ(sent.size(), 33);
    EXPECT_EQ(sent.front(), 0x100);
    // Frames 0 to 15 carry the name, so index 16 is the first frame of the unit; the print unit
    // comes last.
    EXPECT_EQ(sent[16], 0x140);
    EXPECT_EQ(sent.back(), 0x180);
    EXPECT_EQ(meter.memory().range(0x180, 4)[0], 'k');
    EXPECT_EQ(stored("name", 1), QByteArray("仪表"));
    EXPECT_EQ(stored("unit", 1), QByteArray("kg"));
    // The trace shows every frame and its reply.
    EXPECT_EQ(r.err.count(QStringLiteral("  > 40 30 31 57 34")), 33) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("\"01OK<CR>\"")));
}

TEST_F(CommandLine, OptionsChooseDeviceModelChannelAndEncoding) {
    makeTable(kChannels);
    sim::MeterOptions seven;
    seven.device = 7;
    test::SimulatedMeter meter(seven);
    // Model, device and channel each appear twice in these arguments, first with sendTo's values
    // and then with the ones under test.
    QStringList args =
        sendTo(meter, {"--name", "A", "--model", "c_vfd", "--device", "7", "--channel", "2"});
    Result r = run(args);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    QList<int> consecutive;
    // With this model the name's 16 frames go out in ascending order, from 0x200 to 0x23C in steps
    // of 4.
    for (int a = 0x200; a < 0x240; a += 4) {
        consecutive << a;
    }
    EXPECT_EQ(addresses(meter), consecutive);
    EXPECT_EQ(meter.frameLog().front().device, 7);

    // The same name as raw GB2312 bytes gives the same frames as in UTF-8.
    test::SimulatedMeter utf8Meter, rawMeter;
    EXPECT_EQ(run(sendTo(utf8Meter, {"--name", "仪表"})).status, 0);
    ASSERT_EQ(utf8Meter.frameLog().size(), 16);
    // QProcess passes arguments as UTF-8; the raw bytes come through a shell.
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    shell.setProcessEnvironment(env);
    QStringList shellArgs = sendTo(rawMeter, {"--text-encoding", "gb2312"});
    // The shell takes the first argument after the command as $0, here the program, and the rest
    // as "$@". printf turns the octal escapes into the four bytes D2 C7 B1 ED, two for each
    // character. With exec the program replaces the shell, so the exit status read below is its
    // own.
    const QString command =
        QStringLiteral("exec \"$0\" \"$@\" --name \"$(printf '\\322\\307\\261\\355')\"");
    shell.start("/bin/sh",
                QStringList{"-c", command, QStringLiteral(KIVMETER_PROGRAM)} + shellArgs);
    EXPECT_TRUE(test::waitUntil([&] { return shell.state() == QProcess::NotRunning; }, 60s));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    ASSERT_EQ(rawMeter.frameLog().size(), 16);
    // Comparing whole raw frames shows that the encoding option affects only how the argument is
    // read, not what is sent.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(rawMeter.frameLog()[i].raw, utf8Meter.frameLog()[i].raw);
    }
}

TEST_F(CommandLine, RefusalsAndFailuresHaveTheirOwnExitStatus) {
    makeTable(kChannels);
    // One row of the table: the fault the meter plays, the arguments added to a valid send, and
    // the expected exit status, part of the error text and exact number of frames logged.
    struct Case {
        const char* what;
        sim::FaultMode fault;
        QStringList extra;
        int status;
        QString inError;
        int frames;
    };
    // Appended after sendTo's pace, this replaces the wait of 30000 ms by 5 ms, so the rows
    // without a reply end quickly.
    const QStringList silent = silentPace();
    // Status 2 is input refused before a frame is sent, 3 a port that does not open or is lost, 4
    // a meter that does not answer, and 5 a table that cannot be opened. The rows without an
    // answer expect one frame, because the send stops at the first one left unanswered.
    const Case cases[] = {
        {"outside GB2312", sim::FaultMode::None, {"--name", "€"}, 2, "not in GB2312", 0},
        {"five bytes", sim::FaultMode::None, {"--name", "ABCDE"}, 2, "at most 4", 0},
        {"invalid name",
         sim::FaultMode::None,
         {"--print-unit", "仪"},
         2,
         QStringLiteral("您输入的打印单位不合法!请重新输入!"),
         0},
        {"missing channel",
         sim::FaultMode::None,
         {"--name", "A", "--channel", "9"},
         2,
         QStringLiteral("本仪表不存在此通道!"),
         0},
        {"device out of range",
         sim::FaultMode::None,
         {"--name", "A", "--device", "256"},
         2,
         "0 to 255",
         0},
        {"silent meter", sim::FaultMode::NeverAnswer, QStringList{"--name", "A"} + silent, 4,
         QStringLiteral("出错!请检查设备号和串口配置是否正确"), 1},
        {"another device", sim::FaultMode::None,
         QStringList{"--name", "A", "--device", "2"} + silent, 4,
         QStringLiteral("出错!请检查设备号"), 1},
        {"hang-up", sim::FaultMode::HangUpAfter, {"--name", "A"}, 3, "hung up", 2},
        {"no such port",
         sim::FaultMode::None,
         {"--name", "A", "--port", "/nonexistent/tty"},
         3,
         "Error opening serial port",
         0},
        {"no table",
         sim::FaultMode::None,
         {"--name", "A", "--db-folder", "/nonexistent/db"},
         5,
         QStringLiteral("无法连接通道设置数据库"),
         0},
    };
    for (const auto& c : cases) {
        sim::MeterOptions options;
        options.fault = c.fault;
        // Set for every row; with the value 1 the hang-up row expects two frames in the log.
        options.faultValue = 1;
        test::SimulatedMeter meter(options);
        const Result r = run(sendTo(meter, c.extra));
        // A frame left unanswered reaches the meter in its own time; nothing follows it.
        if (c.frames > 0) {
            EXPECT_TRUE(meter.waitForFrames(c.frames)) << c.what;
        }
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.inError)) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(meter.frameLog().size(), c.frames) << c.what;
        EXPECT_FALSE(r.out.contains(QStringLiteral("您的显示设置成功完成!"))) << c.what;
    }
}

TEST_F(CommandLine, APortThatCannotBeOpenedIsToldAsTheWindowTellsItWithAPointerToPorts) {
    makeTable(kChannels);
    test::SimulatedMeter meter;
    const Result r = run(sendTo(meter, {"--name", "A", "--port", "/nonexistent/tty"}));
    EXPECT_EQ(r.status, 3);
    // The expected text includes its line breaks, so it also fixes the layout: the general message
    // first, then the port with the reason.
    EXPECT_TRUE(r.err.contains(QStringLiteral("Error opening serial port.\n/nonexistent/tty: no "
                                              "such device (is the adapter plugged in?)\n")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("'kivmeter ports' shows the port map")))
        << r.err.toStdString();
}

TEST_F(CommandLine, RestoreWritesEveryStoredChannelAndSaysWhichFailed) {
    // Each row takes a different path: channel 1 is complete, channel 2 has a unit but no address
    // for it, channel 3 has only a name, and channel 4 has no text at all.
    makeTable("td,nameaddr,unitaddr,puaddr,name,unit\n"
              "1,0100,0140,0180,仪表,kg\n"
              "2,0200,,0280,AB,m/s\n"
              "3,0300,0340,0380,CD,\n"
              "4,0400,0440,0480,,\n");
    test::SimulatedMeter meter;
    const Result r =
        run(QStringList{"restore", "--port", meter.path(), "--model", "r_vfd", "--device", "1",
                        "--db-folder", db(), "--font-dir", fonts.path()} +
            answeredPace());
    // One failed channel makes the whole run end with 1, yet channel 3 after it is still written.
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("channel 1: name \"仪表\", unit \"kg\" - written")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("channel 2: name \"AB\", unit \"m/s\" - FAILED")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("channel 3: name \"CD\", unit \"\" - written")));
    EXPECT_TRUE(r.out.contains(
        QStringLiteral("channel 4: name \"\", unit \"\" - nothing stored, skipped")));
    // Channels 1 and 3 count as written; the failed channel 2 and the skipped channel 4 do not,
    // though channel 2's name did reach the meter.
    EXPECT_TRUE(r.out.contains(QStringLiteral("2 of 4 channels written")));
    // Channel 1: name and unit; channel 2: its name, then the unit fails; channel 3: its name.
    EXPECT_EQ(meter.counters().accepted, 32 + 16 + 16);

    // A second meter starts its counters afresh, so the 16 frames below belong to channel 3 alone.
    test::SimulatedMeter second;
    const Result only =
        run(QStringList{"restore", "--port", second.path(), "--model", "r_vfd", "--device", "1",
                        "--channels", "3,5", "--db-folder", db(), "--font-dir", fonts.path()} +
            answeredPace());
    // A channel number outside the table gives status 2 but does not keep the listed channel 3
    // from being written.
    EXPECT_EQ(only.status, 2);
    EXPECT_TRUE(only.out.contains(QStringLiteral("channel 5 - not in the channel table")));
    EXPECT_EQ(second.counters().accepted, 16);
}

// Neither a channel table nor a meter is set up here: the preview must work from its arguments and
// the fonts alone.
TEST_F(CommandLine, PreviewDrawsWithoutAPort) {
    const Result r =
        run({"preview", "--model", "r_vfd", "--name", "AB", "--font-dir", fonts.path()});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.count(u'\n'), 1 + 2 + 16);
    const Result png = run({"preview", "--model", "c_vfd", "--name", "仪表", "--unit", "kg",
                            "--font-dir", fonts.path(), "--png", work.filePath("p.png")});
    EXPECT_EQ(png.status, 0) << png.err.toStdString();
    EXPECT_TRUE(QFile::exists(work.filePath("p.png")));
    EXPECT_EQ(run({"preview", "--model", "r_lcd", "--name", "AB"}).status, 2);
}
