/*
 * Runs kivmeter as a separate process and judges it by its exit status, both output streams, the
 * frames a simulated meter logged and what the channel table holds afterwards. A case usually
 * makes its table, then the meter, whose path goes into the arguments, then runs the program, and
 * reads the logs once the program has ended. Cases that step in during a run use start and finish,
 * and wait for a frame or a signal handler before they act. For send and restore, status 2 stands
 * for refused input, 3 for the port, 4 for no answer and 5 for the table.
 */
#include "CommandLine.h"
#include "common/Iconv.h"
#include "common/UniqueFd.h"
#include "support/DamagedTable.h"
#include "support/EventWait.h"
#include "support/PtyPair.h"
#include "support/ReplyPace.h"
#include "support/SimulatedMeter.h"
#include "support/SqlFile.h"
#include "support/SyntheticFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kiv;
using namespace std::chrono_literals;
using kiv::test::CommandLine;
using kiv::test::Result;

namespace {

// Two channels with no name or unit stored. The name and unit addresses lie 0x40 apart, which is
// just the 16 frames of 4 bytes that a name takes: 0x100 to 0x13F, then the unit from 0x140. A
// test that needs stored texts makes a table with its own columns.
const QByteArray kChannels = "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,0200,0240,0280\n";

} // namespace

TEST_F(CommandLine, SendWritesTheGivenFieldsInOrderAndStoresNameAndUnit) {
    makeTable(kChannels);
    test::SimulatedMeter meter;
    const Result r =
        run(sendTo(meter, {"--name", "仪表", "--unit", "kg", "--print-unit", "kg", "--trace"}));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QStringLiteral("您的显示设置成功完成!"));
    // 16 frames for the name, 16 for the unit and 1 for the print unit make 33. The checks below
    // use the same layout: frame 0 starts the name, frame 16 the unit, and the last one is the
    // print unit at 0x180.
    EXPECT_EQ(meter.counters().accepted, 33);
    const QList<int> sent = addresses(meter);
    ASSERT_EQ(sent.size(), 33);
    EXPECT_EQ(sent.front(), 0x100);
    EXPECT_EQ(sent[16], 0x140);
    EXPECT_EQ(sent.back(), 0x180);
    // The print unit reaches the meter as its characters, so the first byte at its address is the
    // letter itself and not a part of a picture.
    EXPECT_EQ(meter.memory().range(0x180, 4)[0], 'k');
    EXPECT_EQ(stored("name", 1), QByteArray("仪表"));
    EXPECT_EQ(stored("unit", 1), QByteArray("kg"));
    // The trace shows every frame and its reply.
    EXPECT_EQ(r.err.count(QStringLiteral("  > 40 30 31 57 34")), 33) << r.err.toStdString();
    // The reply as the trace writes it: two digits for device 1, OK and a carriage return, five
    // bytes in all.
    EXPECT_TRUE(r.err.contains(QStringLiteral("\"01OK<CR>\"")));
}

TEST_F(CommandLine, OptionsChooseDeviceModelChannelAndEncoding) {
    makeTable(kChannels);
    // A meter for device 7 leaves frames for other devices unanswered, so status 0 below also
    // shows that the option reached the frames.
    sim::MeterOptions seven;
    seven.device = 7;
    test::SimulatedMeter meter(seven);
    // sendTo has already given r_vfd, device 1 and channel 1; the options repeated here come later
    // on the command line and are the ones that count.
    QStringList args =
        sendTo(meter, {"--name", "A", "--model", "c_vfd", "--device", "7", "--channel", "2"});
    Result r = run(args);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    QList<int> consecutive;
    // The name at 0x200 covers 0x40 bytes in steps of 4, so the last of its 16 frames starts at
    // 0x23C. For c_vfd the frames are expected in plain ascending order.
    for (int a = 0x200; a < 0x240; a += 4) {
        consecutive << a;
    }
    EXPECT_EQ(addresses(meter), consecutive);
    EXPECT_EQ(meter.frameLog().front().device, 7);

    // The same name as raw GB2312 bytes gives the same frames as in UTF-8.
    test::SimulatedMeter utf8Meter, rawMeter;
    EXPECT_EQ(run(sendTo(utf8Meter, {"--name", "仪表"})).status, 0);
    // An ASSERT, since the loop at the end indexes 16 entries of both logs.
    ASSERT_EQ(utf8Meter.frameLog().size(), 16);
    // QProcess passes arguments as UTF-8; the raw bytes come through a shell.
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    shell.setProcessEnvironment(env);
    QStringList shellArgs = sendTo(rawMeter, {"--text-encoding", "gb2312"});
    // The octal escapes are the bytes D2 C7 B1 ED, which is 仪表 in GB2312. printf makes them inside
    // the shell, so they reach the program without passing through a QString.
    const QString command =
        QStringLiteral("exec \"$0\" \"$@\" --name \"$(printf '\\322\\307\\261\\355')\"");
    shell.start("/bin/sh",
                QStringList{"-c", command, QStringLiteral(KIVMETER_PROGRAM)} + shellArgs);
    EXPECT_TRUE(test::waitUntil([&] { return shell.state() == QProcess::NotRunning; }, 60s));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    ASSERT_EQ(rawMeter.frameLog().size(), 16);
    // Whole raw frames are compared. Both meters stand for the same device and the same channel is
    // written, so the encoding of the name on the command line is the only difference between the
    // runs.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(rawMeter.frameLog()[i].raw, utf8Meter.frameLog()[i].raw);
    }
}

TEST_F(CommandLine, RefusalsAndFailuresHaveTheirOwnExitStatus) {
    makeTable(kChannels);
    // frames is the exact number the meter must have logged: 0 for a refusal, and for a failure
    // during the run the frames sent up to it.
    struct Case {
        const char* what;
        sim::FaultMode fault;
        QStringList extra;
        int status;
        QString inError;
        int frames;
    };
    // Used where no reply is expected. A short fixed wait ends such a case soon and cannot change
    // its verdict.
    const QStringList silent = silentPace();
    // The cases go through all the failure statuses of send: 2 for a value that is refused, 4 for
    // a meter that does not answer, 3 for the port and 5 for the table. "Another device" needs no
    // fault mode: the meter stands for device 1, so a frame for device 2 is logged but gets no
    // reply.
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
        // Set for every case, though it matters for the hang-up alone: with the value 1 the meter
        // takes two frames before the program finds the line gone.
        options.faultValue = 1;
        test::SimulatedMeter meter(options);
        const Result r = run(sendTo(meter, c.extra));
        // A frame left unanswered reaches the meter in its own time; nothing follows it.
        if (c.frames > 0) {
            EXPECT_TRUE(meter.waitForFrames(c.frames)) << c.what;
        }
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.inError)) << c.what << ": " << r.err.toStdString();
        // The exact count also shows that nothing follows a failure: a silent meter sees its one
        // frame and no second attempt.
        EXPECT_EQ(meter.frameLog().size(), c.frames) << c.what;
        EXPECT_FALSE(r.out.contains(QStringLiteral("您的显示设置成功完成!"))) << c.what;
    }
}

TEST_F(CommandLine, APortThatCannotBeOpenedIsToldAsTheWindowTellsItWithAPointerToPorts) {
    makeTable(kChannels);
    test::SimulatedMeter meter;
    // The second --port replaces the path of the working meter, so the port is the one thing wrong
    // with this run.
    const Result r = run(sendTo(meter, {"--name", "A", "--port", "/nonexistent/tty"}));
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Error opening serial port.\n/nonexistent/tty: no "
                                              "such device (is the adapter plugged in?)\n")))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("'kivmeter ports' shows the port map")))
        << r.err.toStdString();
}

TEST_F(CommandLine, RestoreWritesEveryStoredChannelAndSaysWhichFailed) {
    // Each row is a different situation: channel 1 is complete, channel 2 has texts but no unit
    // address, channel 3 has a name and no unit, and channel 4 has addresses and nothing to write.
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
    // Channel 2's empty unit address is a fault of the table.
    EXPECT_EQ(r.status, 5) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("channel 1: name \"仪表\", unit \"kg\" - written")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("channel 2: name \"AB\", unit \"m/s\" - FAILED")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("channel 3: name \"CD\", unit \"\" - written")));
    EXPECT_TRUE(r.out.contains(
        QStringLiteral("channel 4: name \"\", unit \"\" - nothing stored, skipped")));
    // Channels 1 and 3 are the two written. The skipped channel 4 still counts in the total of
    // four, but unlike channel 2 it is no failure.
    EXPECT_TRUE(r.out.contains(QStringLiteral("2 of 4 channels written")));
    // Channel 1: name and unit; channel 2: nothing, its unit address is bad; channel 3: its name.
    EXPECT_EQ(meter.counters().accepted, 32 + 16);

    // A meter of its own, so that its count starts at 0 and the check for nothing sent cannot pick
    // up frames of the first run.
    test::SimulatedMeter second;
    const Result only =
        run(QStringList{"restore", "--port", second.path(), "--model", "r_vfd", "--device", "1",
                        "--channels", "3,5", "--db-folder", db(), "--font-dir", fonts.path()} +
            answeredPace());
    // A channel the table lacks is found before the first frame: 2, and nothing sent.
    EXPECT_EQ(only.status, 2);
    EXPECT_TRUE(only.err.contains(QStringLiteral("channel 5 - not in the channel table")))
        << only.err.toStdString();
    EXPECT_TRUE(only.err.contains(QStringLiteral("nothing was sent")));
    // Channel 3 alone could have been written, so a count of 0 shows that the whole list is
    // checked before any channel is sent.
    EXPECT_EQ(second.counters().accepted, 0);
}

// Neither a table nor a port is among the arguments: preview works from the model, the texts and
// the fonts. The drawing on the standard output must have 19 lines, and with --png the picture
// goes to a file instead.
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

TEST_F(CommandLine, TheReplyPaceKeepsTheLeastGapThatASlowMeterNeeds) {
    makeTable(kChannels);
    sim::MeterOptions slow;
    // The meter takes 40 ms to store a frame while the run keeps at least 60 ms between frames, so
    // no frame should arrive while the last one is still being stored.
    slow.storeMs = 40;
    test::SimulatedMeter meter(slow);
    const Result r = run(sendTo(meter, {"--name", "AB", "--min-gap-ms", "60", "--trace"}));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(meter.counters().accepted, 16);
    // Counted apart from the accepted frames: a frame lost and then sent again would show here
    // even if 16 were accepted in the end.
    EXPECT_EQ(meter.counters().lost, 0);
    EXPECT_EQ(r.err.count(QStringLiteral("(reply pace, at most %1 ms)").arg(test::kReplyCeilingMs)),
              16);
    // One name is 16 frames, and each frame must leave one line of each kind in the trace: its
    // pace, its departure and its answer. A retry would raise the counts.
    EXPECT_EQ(r.err.count(QStringLiteral("left the port")), 16);
    EXPECT_EQ(r.err.count(QStringLiteral("answered (5 bytes), complete at its CR")), 16);
}

TEST_F(CommandLine, EveryCommandKeepsTheConventionsOfItsOptions) {
    // Each command is run three times with a single option and nothing else. An unknown option
    // must therefore be named before any complaint about required options, and --version and
    // --help must work without them.
    for (const char* command :
         {"send", "restore", "preview", "glyph", "simulate", "table", "ports"}) {
        const QString name = QString::fromLatin1(command);
        const Result bogus = run({name, "--bogus"});
        EXPECT_EQ(bogus.status, 2) << command;
        // The option as it was typed, dashes and all.
        EXPECT_TRUE(bogus.err.startsWith(
            QStringLiteral("kivmeter %1: Unknown option '--bogus'.\n").arg(name)))
            << bogus.err.toStdString();
        EXPECT_TRUE(bogus.err.contains(QStringLiteral("kivmeter %1 --help").arg(name)));

        const Result version = run({name, "--version"});
        EXPECT_EQ(version.status, 0) << command;
        EXPECT_EQ(version.out, QStringLiteral("kivmeter %1\n").arg(KIVMETER_VERSION));

        const Result help = run({name, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: kivmeter %1 ").arg(name)));
        EXPECT_FALSE(help.out.contains(QStringLiteral("--help-all"))) << command;
    }
    // Here the unknown option stands between the command and its action, and must still be
    // reported as an option. In the next line the message names the option without the value that
    // was attached to it.
    EXPECT_TRUE(run({"table", "-x", "show", db()}).err.contains("Unknown option '-x'."));
    EXPECT_TRUE(run({"send", "--no-such=3"}).err.contains("Unknown option '--no-such'."));
    // A missing value and a stray argument are refused the same way.
    EXPECT_EQ(run({"send", "--port"}).status, 2);
    // In send the stray word comes with nothing else given, in preview after a complete set of
    // options: it is refused in both places and not ignored.
    EXPECT_EQ(run({"send", "stray"}).status, 2);
    EXPECT_EQ(run({"preview", "--model", "r_vfd", "--name", "AB", "stray"}).status, 2);
    // The usage line names what send needs.
    EXPECT_TRUE(run({"send", "--help"})
                    .out.startsWith(QStringLiteral("Usage: kivmeter send --port COMn|PATH --model "
                                                   "MODEL --device N --channel N")));
}

// Every kind of bad input, from the options, the settings, the table or the
// font folder, is refused before the first frame with its own status and a
// message that says what is wrong.
TEST_F(CommandLine, BadInputIsRefusedBeforeTheFirstFrame) {
    makeTable(kChannels);
    // table init makes the folder with one good row and the faulty addresses are added through
    // SQL. Channel 7 has its print unit at FFFE, and the field's 4 bytes would reach 10001, past
    // the last address FFFF.
    const QString bad = work.filePath("bad");
    makeTableIn(bad, "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n");
    // Channel 5's name address is ０１００ in UTF-8, as another tool may store it; 6's in GB2312.
    alterTable(bad, "INSERT INTO Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr) VALUES "
                    "(3, '100', '0340', '0380'), (4, '0400', 'zz!', '0480'), "
                    "(5, X'EFBC90EFBC91EFBC90EFBC90', '0540', '0580'), "
                    "(6, X'A3B0A3B1A3B0A3B0', '0640', '0680'), "
                    "(7, '0700', '0740', 'FFFE')");
    const QString readOnly = work.filePath("read-only");
    makeTableIn(readOnly, kChannels);
    {
        // A write version SQLite does not know: it reads the table and writes nothing.
        QFile file(readOnly + QStringLiteral("/Kiv_ChanDisplay.db"));
        // The header of an SQLite file has the write version at offset 18 and the read version
        // right after it. One byte is changed, so the file can still be read and the run gets as
        // far as finding out that it cannot write.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(18));
        file.write("\x03", 1);
    }
    const QString view = work.filePath("view");
    makeTableIn(view, kChannels);
    // The table is renamed and a view takes its old name. Reading finds the same rows and columns
    // as before, so the command has to look at what kind of object it is in order to refuse it.
    alterTable(view, "ALTER TABLE Kiv_ChanDisplay RENAME TO rows; "
                     "CREATE VIEW Kiv_ChanDisplay AS SELECT * FROM rows");
    QTemporaryDir fifoFonts, cutFonts;
    test::writeSyntheticFonts(fifoFonts.path());
    // The regular file has to go first, since mkfifo fails on a name that exists. Opening the FIFO
    // to read would wait for a writer, so the program must look at the type before it opens.
    QFile::remove(fifoFonts.filePath("hzk16"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifoFonts.filePath("hzk16")).constData(), 0600), 0);
    test::writeSyntheticFonts(cutFonts.path());
    // A 16 by 16 glyph takes 32 bytes and a row of GB2312 has 94 characters. 啊 is B0A1, the first
    // of row 16, so its record is number 15 * 94 = 1410 counted from 0. Cut to 1410 records, the
    // file ends just where 啊 would begin, while all the rows before it are still there.
    QFile::resize(cutFonts.filePath("hzk16"), 1410 * 32);
    const QString settings = work.filePath("settings");
    QDir().mkpath(settings + QStringLiteral("/kivmeter"));
    {
        QFile ini(settings + QStringLiteral("/kivmeter/kivmeter.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // One below the smallest wait allowed, which is 1. The file is complete and readable
        // otherwise, so the value alone causes the refusal.
        ini.write("frameWaitMs=0\n");
    }
    // A set with one variable. CommandLine::start lays it over its own environment, so
    // XDG_CONFIG_HOME given here points the program at the prepared settings and away from the
    // test's usual folder.
    const auto environment = [](const QString& key, const QString& value) {
        QProcessEnvironment env;
        env.insert(key, value);
        return env;
    };

    // extra goes to the end of the arguments of sendTo, where it can replace an option; raw
    // carries bytes that are no valid UTF-8 through the shell; env is for faults that come from
    // the environment or the settings file.
    struct Case {
        const char* what;
        QStringList extra;
        QList<RawOption> raw;
        QProcessEnvironment env;
        int status;
        QString inError;
    };
    // In GB2312 both bytes run from A1 to FE. A1A0 has its second byte just below that, 8081 its
    // first; AA is a row without characters, and F8 comes after F7, the last row in use. The cases
    // with a good name and a bad second field show that all fields are checked before the first is
    // sent. A fault of the options, environment or settings ends with 2, one of the table with 5,
    // and one of the fonts with 1.
    const Case cases[] = {
        {"a code between rows",
         {"--text-encoding", "gb2312"},
         {{"name", "\xA1\xA0"}},
         {},
         2,
         "--name: A1A0 is no GB2312 character"},
        {"a lead byte below A1",
         {"--text-encoding", "gb2312"},
         {{"unit", "\x80\x81"}},
         {},
         2,
         "--unit: 8081 is no GB2312 character"},
        {"an empty row",
         {"--text-encoding", "gb2312"},
         {{"name", "\xAA\xFE"}},
         {},
         2,
         "--name: AAFE is no GB2312 character"},
        {"a row past the table",
         {"--text-encoding", "gb2312"},
         {{"name", "\xF8\xA1"}},
         {},
         2,
         "--name: F8A1 is no GB2312 character"},
        {"an emoji",
         {"--name", "A😀"},
         {},
         {},
         2,
         QStringLiteral("the character U+1F600 is not in GB2312")},
        {"an empty unit after a good name",
         {"--name", "AB", "--unit", ""},
         {},
         {},
         2,
         QStringLiteral("显示名称不能为空!")},
        {"a hanzi print unit after a good name",
         {"--name", "AB", "--print-unit", "仪"},
         {},
         {},
         2,
         QStringLiteral("您输入的打印单位不合法!请重新输入!")},
        {"no frame wait",
         {"--name", "AB", "--frame-wait-ms", "0"},
         {},
         {},
         2,
         "--frame-wait-ms takes a whole number from 1 to 60000, not '0'"},
        {"no frame wait in the environment",
         {"--name", "AB"},
         {},
         environment("KIVMETER_FRAME_WAIT_MS", "0"),
         2,
         "KIVMETER_FRAME_WAIT_MS = \"0\""},
        {"a frame wait of no number in the environment",
         {"--name", "AB"},
         {},
         environment("KIVMETER_FRAME_WAIT_MS", "fast"),
         2,
         "KIVMETER_FRAME_WAIT_MS = \"fast\""},
        {"no frame wait in the settings",
         {"--name", "AB"},
         {},
         environment("XDG_CONFIG_HOME", settings),
         2,
         "frameWaitMs in "},
        {"a three-digit address",
         {"--name", "AB", "--db-folder", bad, "--channel", "3"},
         {},
         {},
         5,
         "the name address '100' is not an address"},
        {"an address of no digits",
         {"--name", "AB", "--unit", "kg", "--db-folder", bad, "--channel", "4"},
         {},
         {},
         5,
         "the unit address 'zz!' is not an address"},
        // What is not printable ASCII or GB2312 is shown in hex, never garbled.
        {"an address in UTF-8",
         {"--name", "AB", "--db-folder", bad, "--channel", "5"},
         {},
         {},
         5,
         "the name address hex EF BC 90 EF BC 91 EF BC 90 EF BC 90 is not an address"},
        {"an address of wide digits",
         {"--name", "AB", "--db-folder", bad, "--channel", "6"},
         {},
         {},
         5,
         QStringLiteral("the name address '０１００' is not an address")},
        {"a port of bytes that are no text",
         {"--name", "AB"},
         {{"port", "\xFF\x01"}},
         {},
         2,
         "--port is COM1 to COM16 or a device path, not hex FF 01"},
        {"a channel of wide digits",
         {"--name", "AB", "--channel", "１"},
         {},
         {},
         2,
         QStringLiteral("--channel takes a whole number from 0 to 1073741824, not '１'")},
        {"a text not in the locale's encoding",
         {},
         {{"name", "\xFF\xFE"}},
         {},
         2,
         "--name: the text (hex FF FE) is not valid in the locale's encoding, UTF-8"},
        {"a print unit that would wrap past FFFF",
         {"--name", "AB", "--print-unit", "kg", "--db-folder", bad, "--channel", "7"},
         {},
         {},
         5,
         "the print unit address FFFE leaves no room for the field's 4 bytes below FFFF"},
        {"a read-only table", {"--name", "AB", "--db-folder", readOnly}, {}, {}, 5, "is read-only"},
        {"a view for a table",
         {"--unit", "kg", "--db-folder", view},
         {},
         {},
         5,
         "is a view, not a table"},
        {"a FIFO for hzk16",
         {"--name", "AB", "--unit", "仪", "--font-dir", fifoFonts.path()},
         {},
         {},
         1,
         QStringLiteral("无法打开汉字点阵文件!\n%1 is not a regular file")
             .arg(fifoFonts.filePath("hzk16"))},
        {"a damaged hzk16",
         {"--name", "AB", "--unit", "啊", "--font-dir", cutFonts.path()},
         {},
         {},
         1,
         QStringLiteral("无法读取汉字点阵!汉字点阵文件可能被破坏!")},
    };
    for (const auto& c : cases) {
        // A working meter for each case: a check that failed to refuse would find a port that
        // answers and leave frames in this log.
        test::SimulatedMeter meter;
        const Result r = run(sendTo(meter, c.extra), c.env, c.raw);
        EXPECT_EQ(r.status, c.status) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.inError)) << c.what << ": " << r.err.toStdString();
        // A run that got past its checks would have sent its first frame by now.
        EXPECT_TRUE(meter.frameLog().isEmpty()) << c.what;
        // What went wrong belongs on the error stream; a script that reads the standard output of
        // a refused run gets nothing at all.
        EXPECT_TRUE(r.out.isEmpty()) << c.what << ": " << r.out.toStdString();
    }
    // The cases that use this table tried to name channel 1, which was made without texts. stored
    // gives "?" for a missing row, so an empty result also shows that the row is still there.
    EXPECT_EQ(stored("name", 1), QByteArray(""));
    EXPECT_EQ(stored("unit", 1), QByteArray(""));
}

// A stored row that no field takes is reported with the reason and nothing is
// sent for it; the rows around it are written.
TEST_F(CommandLine, RestoreChecksEveryRowAndSendsNothingForABadOne) {
    // Channels 2 and 3 start without texts and get bad names through SQL; channel 4 gets a bad
    // unit address. Channels 1 and 5 stay good on either side, so the run has to carry on past
    // three failures in a row to reach the last one.
    makeTable("td,nameaddr,unitaddr,puaddr,name,unit\n"
              "1,0100,0140,0180,仪表,kg\n"
              "2,0200,0240,0280,,\n"
              "3,0300,0340,0380,,\n"
              "4,0400,0440,0480,AB,kg\n"
              "5,0500,0540,0580,CD,m\n");
    // 温度 in UTF-8, as another tool may store it; a name of three hanzi; a bad address.
    alterTable(db(), "UPDATE Kiv_ChanDisplay SET name = X'E6B8A9E5BAA6' WHERE td = 2;"
                     "UPDATE Kiv_ChanDisplay SET name = X'D2C7B1EDC3FB' WHERE td = 3;"
                     "UPDATE Kiv_ChanDisplay SET unitaddr = 'zz!' WHERE td = 4");
    test::SimulatedMeter meter;
    // Kept in a variable because the second run below repeats it with another port and a list of
    // channels.
    const QStringList restore =
        QStringList{"restore", "--port",      meter.path(), "--model",    "r_vfd",     "--device",
                    "1",       "--db-folder", db(),         "--font-dir", fonts.path()} +
        answeredPace();
    const Result r = run(restore);
    EXPECT_EQ(r.status, 5) << r.err.toStdString();
    const QString out = r.out;
    EXPECT_TRUE(out.contains(QStringLiteral("channel 1: name \"仪表\", unit \"kg\" - written")))
        << out.toStdString();
    // 温度 takes 3 bytes for each character in UTF-8, so 6 bytes lie in a field that takes 4. The
    // line must give the bytes, the limit and the reading that makes sense of them.
    EXPECT_TRUE(out.contains(QStringLiteral(
        " - FAILED (status 5), nothing sent: the name stored (E6 B8 A9 E5 BA A6): 6 bytes in "
        "GB2312; a field takes at most 4 (two Chinese characters, four ASCII characters or a "
        "mix); read as UTF-8 it is \"温度\": store it as GB2312")))
        << out.toStdString();
    // This name is proper GB2312 and simply too long: three characters of 2 bytes are 6, again
    // over the limit of 4. The text can be shown as it is.
    EXPECT_TRUE(out.contains(QStringLiteral("channel 3: name \"仪表名\", unit \"\" - FAILED "
                                            "(status 5), nothing sent: the name stored (D2 C7 B1 "
                                            "ED C3 FB): 6 bytes")))
        << out.toStdString();
    // The name and its address are good here, yet nothing is sent: all fields of a channel are
    // checked before its first frame, so a channel is not left with a new name and an old unit.
    EXPECT_TRUE(out.contains(QStringLiteral("channel 4: name \"AB\", unit \"kg\" - FAILED (status "
                                            "5), nothing sent: the unit address 'zz!' is not an "
                                            "address")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("channel 5: name \"CD\", unit \"m\" - written")));
    EXPECT_TRUE(out.contains(QStringLiteral("2 of 5 channels written")));
    // Two channels with a name and a unit each, 2 * (16 + 16) = 64. Any frame for channels 2 to 4
    // would raise the count.
    EXPECT_EQ(meter.counters().accepted, 64);
    QList<int> starts;
    for (const auto& f : meter.frameLog()) {
        // Names lie at multiples of 0x100 in this table and units 0x40 further on, so this picks
        // out the first frame of each name. 0x500 % 0x100 is 0 and counts as a start; 0x540 leaves
        // 0x40 and does not.
        if (f.address % 0x100 == 0) {
            starts << f.address;
        }
    }
    EXPECT_EQ(starts, (QList<int>{0x100, 0x500}));

    // A range far beyond the table is one line, at once.
    test::SimulatedMeter second;
    // replaceInStrings changes the list it is called on, so it works on a copy of restore. Channel
    // 5 exists and 6 to 2147483647 do not; the missing ones must be told as one range, which a
    // check that walked through each number could not do at once.
    const Result wide = run(QStringList(restore).replaceInStrings(meter.path(), second.path()) +
                            QStringList{"--channels", "5-2147483647"});
    EXPECT_EQ(wide.status, 2) << wide.err.toStdString();
    EXPECT_TRUE(
        wide.err.contains(QStringLiteral("channels 6-2147483647 - not in the channel table")))
        << wide.err.toStdString();
    // Two lines in all, so the missing numbers are not listed one by one.
    EXPECT_EQ(wide.err.count(u'\n'), 2) << wide.err.toStdString();
    EXPECT_EQ(second.counters().accepted, 0);
}

// SIGTERM or Ctrl-C stops a run between two frames, as the window's 退出
// does: the field in progress is not stored and a restore tries no more
// channels. The meter falls silent at the 3rd frame, so the signal, sent
// when that frame has arrived, lands in its wait whatever the scheduling.
TEST_F(CommandLine, AStopSignalEndsTheRunBetweenFrames) {
    // The stored texts are the ones that must still be there after the stop. send and apply bring
    // a different name and unit for channel 1, so a store made in spite of the stop would show.
    makeTable("td,nameaddr,unitaddr,puaddr,name,unit\n"
              "1,0100,0140,0180,AB,kg\n"
              "2,0200,0240,0280,CD,m\n");
    struct Case {
        const char* what;
        QStringList command;
        int signal;
        QString inError;
    };
    // Appended for send and apply. The restore case looks for the first words alone on the error
    // stream and has its details checked in the summary.
    const QString midRun = QStringLiteral(": the port is closed, nothing more was sent and the "
                                          "field in progress was not stored");
    const QString job = work.filePath("job.csv");
    {
        QFile sheet(job);
        ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
        sheet.write("channel,name,unit\n1,仪表,m\n2,XY,\n");
    }
    const Case cases[] = {
        {"send, SIGTERM",
         {"send", "--channel", "1", "--name", "仪表", "--unit", "m"},
         SIGTERM,
         "stopped by SIGTERM" + midRun},
        {"restore, SIGINT", {"restore"}, SIGINT, "stopped by SIGINT"},
        // The terminal closed: a run stops as for SIGTERM, not killed without a word.
        {"send, SIGHUP",
         {"send", "--channel", "1", "--name", "仪表", "--unit", "m"},
         SIGHUP,
         "stopped by SIGHUP" + midRun},
        {"apply, SIGTERM", {"apply", job}, SIGTERM, "stopped by SIGTERM" + midRun},
    };
    for (const auto& c : cases) {
        sim::MeterOptions silentAfterTwo;
        silentAfterTwo.fault = sim::FaultMode::SilentAfter;
        // The first two frames are answered and the third is logged without a reply, so the
        // program is inside a field of 16 frames, waiting, when the signal comes.
        silentAfterTwo.faultValue = 2;
        test::SimulatedMeter meter(silentAfterTwo);
        QProcess process;
        // start and not run, since the signal has to be sent while the program is still working.
        // With answeredPace the program goes on waiting for the third reply and does not give up
        // before the signal arrives.
        start(process, c.command +
                           QStringList{"--port", meter.path(), "--model", "r_vfd", "--device", "1",
                                       "--db-folder", db(), "--font-dir", fonts.path()} +
                           answeredPace());
        // An ASSERT, because a signal sent before the run has reached its third frame would test a
        // different stop, the one before the first frame.
        ASSERT_TRUE(meter.waitForFrames(3)) << c.what;
        ::kill(static_cast<pid_t>(process.processId()), c.signal);
        const Result r = finish(process);
        EXPECT_EQ(r.status, 1) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.inError)) << c.what << ": " << r.err.toStdString();
        // Still three when the program has ended: the stop is no reason to finish the field or to
        // send the waiting frame again.
        EXPECT_EQ(meter.frameLog().size(), 3) << c.what;
        EXPECT_EQ(stored("name", 1), QByteArray("AB")) << c.what;
        EXPECT_EQ(stored("unit", 1), QByteArray("kg")) << c.what;
        // The summary on the standard output must give the channel that was cut off as failed and
        // say that the others were not tried. Channel 2 may not appear with a line of its own, as
        // if it had been attempted.
        if (c.command.first() == u"restore") {
            EXPECT_TRUE(r.out.contains(QStringLiteral(
                "channel 1: name \"AB\", unit \"kg\" - FAILED (stopped by SIGINT), not stored")))
                << r.out.toStdString();
            EXPECT_TRUE(r.out.contains(
                QStringLiteral("stopped by SIGINT: the remaining channels were not tried")));
            EXPECT_FALSE(r.out.contains(QStringLiteral("channel 2")));
        }
        // A sheet is different: its rows are known in advance, so the second one is listed as not
        // tried and not left out.
        if (c.command.first() == u"apply") {
            EXPECT_TRUE(r.out.contains(QStringLiteral("FAILED (stopped by SIGTERM), not stored")))
                << r.out.toStdString();
            EXPECT_TRUE(r.out.contains(QStringLiteral("not tried (stopped by SIGTERM)")))
                << r.out.toStdString();
        }
    }
}

// Folders reached through symbolic links serve like any other.
TEST_F(CommandLine, LinkedTableAndFontFoldersServe) {
    makeTable(kChannels);
    const QString linkedDb = work.filePath("linked-db");
    const QString linkedFonts = work.filePath("linked-fonts");
    ASSERT_TRUE(QFile::link(db(), linkedDb));
    ASSERT_TRUE(QFile::link(fonts.path(), linkedFonts));
    test::SimulatedMeter meter;
    // Both links come after the folders that sendTo names and replace them, so the table is opened
    // and the fonts are read through links alone.
    const Result r =
        run(sendTo(meter, {"--name", "仪表", "--db-folder", linkedDb, "--font-dir", linkedFonts}));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(meter.counters().accepted, 16);
    // stored reads through the real folder, so this shows that the name written by way of the link
    // is in the table the link leads to, and not in a copy beside it.
    EXPECT_EQ(stored("name", 1), QByteArray("仪表"));
}

namespace {

// What can stand in place of a file a command writes.
enum class NotAFile { Fifo, Folder, Socket, Device };

// The wording is part of the tests: the refusals of the program must contain "is a FIFO, not a
// regular file" and so on, word for word. Device leaves the switch and gets the last return.
const char* kindName(NotAFile kind) {
    switch (kind) {
    case NotAFile::Fifo:
        return "a FIFO";
    case NotAFile::Folder:
        return "a folder";
    case NotAFile::Socket:
        return "a socket";
    case NotAFile::Device:
        break;
    }
    return "a character device";
}

// The type bits that typeAt must find for a kind once a command has refused it.
mode_t typeOf(NotAFile kind) {
    switch (kind) {
    case NotAFile::Fifo:
        return S_IFIFO;
    case NotAFile::Folder:
        return S_IFDIR;
    case NotAFile::Socket:
        return S_IFSOCK;
    case NotAFile::Device:
        break;
    }
    return S_IFCHR;
}

// Makes one at path; false when this user may not (a device node needs root).
// The device is a node of its own in the test's folder with the numbers of
// /dev/null: whatever a fault of the program did to it, no real device is hurt.
bool makeNotAFile(NotAFile kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case NotAFile::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case NotAFile::Folder:
        return QDir().mkdir(path);
    case NotAFile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // A path as long as sun_path is turned down too, so that at least one byte stays zero.
        // memcpy brings no terminator along, and the zero that ends the path comes from the
        // initialisation above.
        if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) {
            return false;
        }
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // bind is what makes the entry in the folder. Closing the descriptor does not remove it,
        // so a socket that nobody listens on stays behind, as wanted.
        const bool bound =
            fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return bound;
    }
    case NotAFile::Device:
        break;
    }
    return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

// lstat looks at the entry itself, so a link is told as a link and not as the file it leads to. A
// missing path gives 0, which equals none of the types compared here.
mode_t typeAt(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// stat follows links, unlike typeAt, so the mode of the file behind a link can be asked for by
// either name. The mask keeps the special bits along with the nine permission bits.
mode_t permissionsOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A file that cannot be opened gives a text no test expects, so a comparison fails and shows why.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString& path, const QByteArray& bytes, mode_t mode) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Set in a step of its own because the mode of a newly made file depends on the umask of
    // whoever runs the tests.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

} // namespace

// Every command that writes a named file refuses a device, a FIFO, a socket
// or a folder in its place before it writes anything, names it, and leaves it
// as it was: renaming over it would have made it a plain file, opening a FIFO
// would have waited for a reader.
TEST_F(CommandLine, AnOutputThatIsNoRegularFileIsRefusedAndLeftAlone) {
    makeTable(kChannels);
    // A command is told either the file or the folder it lies in, so arguments gets both and uses
    // the one it needs. makesTable changes the refusal that is expected.
    struct Command {
        const char* what;
        const char* file; // the name the command writes, in a folder of its own
        std::function<QStringList(const QString& folder, const QString& path)> arguments;
        bool makesTable = false; // which never replaces anything
    };
    // Where the file name is not on the command line it comes from the program: simulate puts
    // name.png into the folder of --png, and table init puts Kiv_ChanDisplay.db into the folder it
    // is given. The obstacle therefore has to be made under just these names.
    const Command commands[] = {
        {"table export", "out.csv",
         [&](const QString&, const QString& path) {
             return QStringList{"table", "export", db(), "--csv", path};
         }},
        {"preview", "out.png",
         [&](const QString&, const QString& path) {
             return QStringList{"preview",    "--model",    "r_vfd", "--name", "AB",
                                "--font-dir", fonts.path(), "--png", path};
         }},
        {"simulate, its pictures", "name.png",
         [](const QString& folder, const QString&) {
             return QStringList{"simulate", "--show", "r_vfd", "--name-addr",
                                "0100",     "--png",  folder};
         }},
        {"simulate, its log", "frames.log",
         [](const QString&, const QString& path) {
             return QStringList{"simulate", "--log", path};
         }},
        {"table init", "Kiv_ChanDisplay.db",
         [](const QString& folder, const QString&) {
             return QStringList{"table", "init", folder};
         },
         true},
    };
    for (const NotAFile kind :
         {NotAFile::Fifo, NotAFile::Folder, NotAFile::Socket, NotAFile::Device}) {
        for (const Command& c : commands) {
            // A folder for each pair of kind and command, such as "0-tableexport", so that the
            // list of its entries at the end shows what this one run left behind.
            const QString folder =
                work.filePath(QStringLiteral("%1-%2")
                                  .arg(static_cast<int>(kind))
                                  .arg(QString::fromLatin1(c.what).remove(u' ').remove(u',')));
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString path = folder + u'/' + QString::fromLatin1(c.file);
            if (!makeNotAFile(kind, path)) {
                // A device node may be refused to an ordinary user and is then skipped with a
                // note. For the other kinds a failure here means that the test could not be set
                // up, and it ends.
                ASSERT_EQ(kind, NotAFile::Device) << c.what;
                std::cout << "no device node can be made here (not root): " << c.what
                          << " untried on one\n";
                continue;
            }
            // finish waits at most 60 seconds, so a command that opened the FIFO and hung there
            // would fail the case and not block the tests for ever.
            const Result r = run(c.arguments(folder, path));
            const QString what = QStringLiteral("%1 on %2").arg(c.what, kindName(kind));
            EXPECT_EQ(r.status, 1) << what.toStdString() << ": " << r.err.toStdString();
            // table init does not replace anything, so for it the name being taken is reason
            // enough. The other commands may replace a regular file and have to say what they
            // found in its place.
            const QString refusal =
                c.makesTable
                    ? QStringLiteral("%1 exists already; it is left as it is").arg(path)
                    : QStringLiteral("%1 is %2, not a regular file").arg(path, kindName(kind));
            EXPECT_TRUE(r.err.contains(refusal))
                << what.toStdString() << ": " << r.err.toStdString();
            EXPECT_FALSE(r.out.contains(path)) << what.toStdString();
            // The refusal could be printed and the entry still have been replaced; the type shows
            // that it is the same kind of thing as before.
            EXPECT_EQ(typeAt(path), typeOf(kind)) << what.toStdString();
            // Nothing was left beside it either.
            EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                             QDir::NoDotAndDotDot),
                      QStringList{QString::fromLatin1(c.file)})
                << what.toStdString();
        }
    }
}

// A regular file that an output replaces keeps its permissions; a link to one
// stays a link, and the file it leads to is written.
TEST_F(CommandLine, AReplacedFileKeepsItsModeAndALinkStaysALink) {
    makeTable(kChannels);
    const QString csv = work.filePath("shared.csv");
    // The modes 0604 and 0640 differ from the 0644 that a new file commonly gets, so a file that
    // was replaced without its mode being carried over would be noticed.
    writeFile(csv, "old", 0604);
    const QString picture = work.filePath("real.png");
    writeFile(picture, "old", 0640);
    const QString link = work.filePath("link.png");
    ASSERT_TRUE(QFile::link(picture, link));

    Result r = run({"table", "export", db(), "--csv", csv});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The start of the export stands where "old" was, so the kept permissions belong to a file
    // that was really written.
    EXPECT_TRUE(contentOf(csv).startsWith("td,nameaddr,unitaddr,puaddr,name,unit\n1,0100,"));
    EXPECT_EQ(permissionsOf(csv), 0604);

    r = run(
        {"preview", "--model", "r_vfd", "--name", "AB", "--font-dir", fonts.path(), "--png", link});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    // The message names the path as it was given, the link, and not the file behind it.
    EXPECT_EQ(r.out, QStringLiteral("wrote %1\n").arg(link));
    EXPECT_EQ(typeAt(link), S_IFLNK);
    // The bytes are looked for at the end of the link while the link itself must still be one.
    // Together this tells a write through the link from a picture put in the link's place.
    EXPECT_TRUE(contentOf(picture).startsWith("\x89PNG"));
    EXPECT_EQ(permissionsOf(picture), 0640);
}

// A write that fails, to a named file or to the standard output, is told with
// a non-zero status and never as success: "wrote …" only for a complete file.
TEST_F(CommandLine, AWriteThatFailsIsToldAndNeverTakenForSuccess) {
    makeTable(kChannels);
    // A file of 0 blocks at most: every write to a file fails as on a full
    // disk (EFBIG in place of ENOSPC; SIGXFSZ ignored so that it is an error).
    const QString noRoom = QStringLiteral("trap '' XFSZ; ulimit -f 0");
    const QString picture = work.filePath("p.png");
    // Both files have content before the run, so that "left as it was" can be checked by reading
    // them and not just by their being there.
    writeFile(picture, "old", 0644);
    const QString csv = work.filePath("t.csv");
    writeFile(csv, "old", 0644);
    const struct {
        const char* what;
        QStringList arguments;
        QString file;
    } named[] = {
        {"preview",
         {"preview", "--model", "r_vfd", "--name", "AB", "--font-dir", fonts.path(), "--png",
          picture},
         picture},
        {"table export", {"table", "export", db(), "--csv", csv}, csv},
    };
    for (const auto& c : named) {
        // noRoom runs in the shell before exec. The limit and the ignored signal pass on to
        // kivmeter, while the pipes that carry its messages are no regular files and do not fall
        // under the limit, so the error text still arrives.
        const Result r = run(c.arguments, {}, {}, {}, noRoom);
        EXPECT_EQ(r.status, 1) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("无法写入输出文件!\n%1 cannot be written: File "
                                                  "too large; it is left as it was")
                                       .arg(c.file)))
            << c.what << ": " << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(QStringLiteral("wrote"))) << c.what;
        EXPECT_EQ(contentOf(c.file), "old") << c.what;
    }
    // Hidden files and names with something before or after the ending are included, so a
    // temporary file left by the failed write would appear. channels.csv is the list makeTable
    // wrote.
    EXPECT_EQ(
        QDir(work.path()).entryList(QStringList{"*.png*", "*.csv*"}, QDir::Files | QDir::Hidden),
        (QStringList{"channels.csv", "p.png", "t.csv"}));

    // The standard output on a full device.
    test::SimulatedMeter meter;
    // Commands that print in different ways: a table, a CSV, a port map, drawings, two help texts
    // and a run with its closing message. Each must notice the failure for itself.
    const struct {
        const char* what;
        QStringList arguments;
    } printing[] = {
        {"table show", {"table", "show", db()}},
        {"table export", {"table", "export", db()}},
        {"ports", {"ports"}},
        {"glyph", {"glyph", "AB", "--font-dir", fonts.path()}},
        {"preview", {"preview", "--model", "r_vfd", "--name", "AB", "--font-dir", fonts.path()}},
        {"a command's help", {"send", "--help"}},
        {"the program's help", {"--help"}},
        {"send", sendTo(meter, {"--name", "AB"})},
    };
    for (const auto& c : printing) {
        // Writes to /dev/full fail with "No space left on device", while the error stream stays a
        // pipe and can tell about it.
        const Result r = run(c.arguments, {}, {}, QStringLiteral("/dev/full"));
        EXPECT_EQ(r.status, 1) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral(
            ": 标准输出写入失败!\nthe standard output cannot be written: No space left on device")))
            << c.what << ": " << r.err.toStdString();
    }
    // The run itself was done: only its message was lost.
    EXPECT_EQ(meter.counters().accepted, 16);
}

namespace {

// Whether the process has its handler of the signal in place.
bool catches(qint64 pid, int signal) {
    // SigCgt in /proc is a hexadecimal mask of the signals the process handles, with signal n at
    // bit n - 1. SIGTERM is 15 and so bit 14: with a mask of 4000, shifting right by 14 leaves 1.
    // A process that is gone or has no handler yet gives false, so the function can be polled from
    // the moment of the start.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            return ((line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1) != 0;
        }
    }
    return false;
}

} // namespace

// A stop signal that comes before the first frame sends nothing, also while
// a check waits (here for the table's write lock, which another program holds
// until the command has ended): the wait gives up for the stop.
TEST_F(CommandLine, AStopSignalBeforeTheFirstFrameSendsNothing) {
    makeTable("td,nameaddr,unitaddr,puaddr,name,unit\n"
              "1,0100,0140,0180,AB,kg\n");
    // name is the signal as the message spells it, next to the number that kill takes.
    const struct {
        const char* what;
        QStringList command;
        int signal;
        const char* name;
    } cases[] = {
        {"send, SIGTERM", {"send", "--channel", "1", "--name", "仪表"}, SIGTERM, "SIGTERM"},
        {"send, SIGINT", {"send", "--channel", "1", "--unit", "m"}, SIGINT, "SIGINT"},
        {"restore, SIGHUP", {"restore"}, SIGHUP, "SIGHUP"},
    };
    for (const auto& c : cases) {
        test::SimulatedMeter meter;
        test::SqlFile other(db() + QStringLiteral("/Kiv_ChanDisplay.db"));
        // BEGIN IMMEDIATE takes the write lock at once and still lets others read. The program can
        // read its channel and then has to wait when it checks that it can write.
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), 0) << other.lastError().constData();
        QProcess process;
        start(process, c.command +
                           QStringList{"--port", meter.path(), "--model", "r_vfd", "--device", "1",
                                       "--db-folder", db(), "--font-dir", fonts.path()} +
                           answeredPace());
        // Before its handler is in place a signal would end the program by default, with -1 as the
        // status from finish and no message. Waiting for the handler makes the signal arrive at
        // code that can report it.
        ASSERT_TRUE(test::waitUntil([&] { return catches(process.processId(), c.signal); }, 30s))
            << c.what;
        ::kill(static_cast<pid_t>(process.processId()), c.signal);
        const Result r = finish(process);
        // The lock is held until the program has ended, so the wait can have been left for the
        // signal alone and not because the table became free. It is let go before stored reads the
        // table.
        EXPECT_EQ(other.exec("ROLLBACK"), 0) << c.what << ": " << other.lastError().constData();
        // A frame sent before the end would be in the meter's input by now.
        QCoreApplication::processEvents();
        EXPECT_EQ(r.status, 1) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("stopped by %1: the port is closed and nothing "
                                                  "was sent")
                                       .arg(QLatin1String(c.name))))
            << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(meter.frameLog().isEmpty()) << c.what;
        // The new texts were neither sent nor stored, and the row has its old ones.
        EXPECT_EQ(stored("name", 1), QByteArray("AB")) << c.what;
        EXPECT_EQ(stored("unit", 1), QByteArray("kg")) << c.what;
    }
}

// A settings file or a port map that is a FIFO, a folder or a device is
// refused by name at once: opening a FIFO would wait for a writer for ever.
TEST_F(CommandLine, SettingsFilesThatAreNoRegularFilesAreRefusedWithoutWaiting) {
    makeTable(kChannels);
    int round = 0;
    for (const char* file : {"kivmeter.ini", "ports.ini"}) {
        for (const NotAFile kind : {NotAFile::Fifo, NotAFile::Folder, NotAFile::Device}) {
            // A new configuration folder for each pair of file and kind, so the other of the two
            // files is absent and cannot be the cause of a refusal.
            const QString config = work.filePath(QStringLiteral("config-%1").arg(++round));
            ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/kivmeter")));
            const QString path = config + QStringLiteral("/kivmeter/") + QLatin1String(file);
            if (!makeNotAFile(kind, path)) {
                ASSERT_EQ(kind, NotAFile::Device);
                std::cout << "no device node can be made here (not root): " << file
                          << " untried as one\n";
                continue;
            }
            QProcessEnvironment env;
            // Replaces the configuration folder that CommandLine::start sets, which is how the
            // program comes upon the obstacle.
            env.insert("XDG_CONFIG_HOME", config);
            const QString what =
                QStringLiteral("%1 as %2").arg(QLatin1String(file), kindName(kind));
            const QString refusal =
                QStringLiteral("%1 is %2, not a regular file").arg(path, kindName(kind));

            test::SimulatedMeter meter;
            const Result send = run(sendTo(meter, {"--name", "AB"}), env);
            // For send a settings file that cannot be used is bad input and ends with 2. The ports
            // commands below, whose own file it is, end with 1 for the same obstacle.
            EXPECT_EQ(send.status, 2) << what.toStdString() << ": " << send.err.toStdString();
            EXPECT_TRUE(send.err.contains(refusal))
                << what.toStdString() << ": " << send.err.toStdString();
            EXPECT_TRUE(meter.frameLog().isEmpty()) << what.toStdString();
            if (QLatin1String(file) == QLatin1String("ports.ini")) {
                // One command that reads the map and two that change it. The latter must not
                // replace the obstacle with a new file, which the type is checked for after the
                // loop.
                for (const QStringList& ports :
                     {QStringList{"ports"}, QStringList{"ports", "set", "COM3", "ttyUSB0"},
                      QStringList{"ports", "reset", "COM3"}}) {
                    const Result r = run(ports, env);
                    EXPECT_EQ(r.status, 1) << what.toStdString() << ": " << r.err.toStdString();
                    EXPECT_TRUE(r.err.contains(refusal))
                        << what.toStdString() << ": " << r.err.toStdString();
                }
            }
            EXPECT_EQ(typeAt(path), typeOf(kind)) << what.toStdString();
        }
    }
}

// glyph takes what send takes: a code that is no GB2312 character is refused
// by name, not shown from whatever record stands in its place.
TEST_F(CommandLine, GlyphRefusesCodesAsSendDoes) {
    // AA is a row without characters, A0 lies below the range of second bytes, and F8 is past the
    // last row. In "A\xB0" a first byte stands at the end with nothing after it, so the message
    // names that one byte.
    for (const auto& [bytes, code] : {std::pair<QByteArray, QString>{"\xAA\xA1", "AAA1"},
                                      {"\xA1\xA0", "A1A0"},
                                      {"\xF8\xA1", "F8A1"},
                                      {"A\xB0", "B0"}}) {
        // The empty option name makes the bytes an argument of their own, which is how glyph takes
        // its text.
        const Result r = run({"glyph", "--text-encoding", "gb2312", "--font-dir", fonts.path()}, {},
                             {{QString(), bytes}});
        EXPECT_EQ(r.status, 2) << code.toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(
            QStringLiteral("kivmeter glyph: %1 is no GB2312 character\n").arg(code)))
            << r.err.toStdString();
        // Nothing is drawn, not even the good A in front of the broken byte: the whole text is
        // checked before the first glyph is shown.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

// Texts on the command line are read in the locale's encoding and every
// message is written in it; C and POSIX take UTF-8. The locales are built for
// the test alone, in a folder of its own.
TEST_F(CommandLine, TextsAndMessagesAreInTheLocalesEncoding) {
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty()) {
        GTEST_SKIP() << "localedef is missing (Debian's package locales): no GB18030, GBK or "
                        "GB2312 locale to run in";
    }
    QTemporaryDir locales;
    makeTable(kChannels);
    const struct {
        const char* locale;
        const char* encoding;
    } cases[] = {
        {"C", "UTF-8"},       {"POSIX", "UTF-8"},
        {"C.UTF-8", "UTF-8"}, {"zh_CN.GB18030", "GB18030"},
        {"zh_CN.GBK", "GBK"}, {"zh_CN.GB2312", "GB2312"},
    };
    for (const auto& c : cases) {
        const QString locale = QString::fromLatin1(c.locale);
        QProcessEnvironment env;
        env.insert("LANG", locale);
        env.insert("LC_ALL", locale);
        // The C locales are there already; the Chinese ones are compiled here, each into a folder
        // named after it. What counts is that LC_CTYPE was written, and the exit status of
        // localedef is not looked at. LOCPATH then tells the C library where to find them.
        if (locale.startsWith(QLatin1String("zh_CN"))) {
            QProcess::execute(localedef, {"-i", "zh_CN", "-f", QString::fromLatin1(c.encoding),
                                          locales.filePath(locale)});
            ASSERT_TRUE(QFile::exists(locales.filePath(locale) + QStringLiteral("/LC_CTYPE")))
                << c.locale;
            env.insert("LOCPATH", locales.path());
        }
        // Turns a text of this source, which is UTF-8, into the bytes of the locale. Expected
        // output is compared with outBytes and errBytes, since out and err are decoded as UTF-8
        // and would not hold for GBK.
        const auto inLocale = [&](const QString& text) {
            return Iconv(c.encoding, "UTF-8").convert(text.toUtf8()).output;
        };

        test::SimulatedMeter meter;
        // The name goes in as raw bytes through the shell, because QProcess would pass it as UTF-8
        // whatever locale the program is given.
        const Result send = run(sendTo(meter, {}), env, {{"name", inLocale("仪表")}});
        EXPECT_EQ(send.status, 0) << c.locale << ": " << send.errBytes.toStdString();
        EXPECT_EQ(send.outBytes, inLocale(QStringLiteral("您的显示设置成功完成!\n"))) << c.locale;
        // stored runs its export without this environment, in C.UTF-8, so one expected value
        // serves for every locale: the table holds the same name whichever encoding it was typed
        // in.
        EXPECT_EQ(stored("name", 1), QByteArray("仪表")) << c.locale;

        const Result glyph =
            run({"glyph", "--font-dir", fonts.path()}, env, {{QString(), inLocale("仪")}});
        EXPECT_EQ(glyph.status, 0) << c.locale << ": " << glyph.errBytes.toStdString();
        EXPECT_TRUE(glyph.outBytes.contains(inLocale(QStringLiteral("\n仪  GB2312 D2 C7"))))
            << c.locale << ": " << glyph.outBytes.toStdString();

        test::SimulatedMeter unused;
        const Result refused =
            run(sendTo(unused, {"--name", "AB", "--db-folder", "/nonexistent"}), env);
        // A missing folder is a quick way to an error message in Chinese, so the error stream is
        // checked for its encoding as well as the standard output.
        EXPECT_EQ(refused.status, 5) << c.locale;
        EXPECT_TRUE(refused.errBytes.contains(inLocale(QStringLiteral("无法连接通道设置数据库"))))
            << c.locale << ": " << refused.errBytes.toStdString();
    }
}

// Another program deletes or renumbers the channel's row while the fields are
// sent: the store changes no row, which is the table's failure (status 5),
// never a success; restore goes on with the other channels.
TEST_F(CommandLine, AStoreThatChangesNoRowEndsWithTheTablesStatus) {
    // frames and successes say how far the run got: the frames the meter accepted and the number
    // of success messages printed. inOut stays empty where the summary is not looked at.
    struct Case {
        const char* what;
        QStringList command;
        const char* sql;
        int frames;
        int successes;
        QString inOut;
    };
    // In both cases the name of channel 1 is sent in 16 frames, and its store then finds no row,
    // so the unit is not sent any more. send ends there. restore goes on with the 32 frames of
    // channel 2, which makes 48.
    const Case cases[] = {
        {"send, the row deleted",
         {"send", "--channel", "1", "--name", "AB", "--unit", "kg"},
         "DELETE FROM Kiv_ChanDisplay WHERE td = 1",
         16,
         0,
         {}},
        {"restore, the row renumbered",
         {"restore"},
         "UPDATE Kiv_ChanDisplay SET td = 9 WHERE td = 1",
         16 + 32,
         1,
         QStringLiteral("channel 1: name \"AB\", unit \"kg\" - FAILED (status 5)\n"
                        "  channel 2: name \"CD\", unit \"m\" - written\n")},
    };
    for (const auto& c : cases) {
        // A folder for each case, since the SQL of a case takes away the row that the next one
        // needs.
        QTemporaryDir folder;
        makeTableIn(folder.path(), "td,nameaddr,unitaddr,puaddr,name,unit\n"
                                   "1,0100,0140,0180,AB,kg\n"
                                   "2,0200,0240,0280,CD,m\n");
        test::SimulatedMeter meter;
        // Runs in this process as the meter takes in a frame. At the third of 16 frames the
        // program has already read its row and not yet stored anything, so the row disappears
        // between its check and its store. The size is compared for equality, so the SQL is run
        // once.
        QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, [&] {
            if (meter.frameLog().size() == 3) {
                alterTable(folder.path(), c.sql);
            }
        });
        const Result r =
            run(c.command +
                QStringList{"--port", meter.path(), "--model", "r_vfd", "--device", "1",
                            "--db-folder", folder.path(), "--font-dir", fonts.path()} +
                answeredPace());
        EXPECT_EQ(r.status, 5) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral(
            "通道设置数据库中已没有此通道，显示设置已发送到仪表，但未能保存，请检查通道设置数据库!"
            "\n"
            "Channel 1: the display name was sent to the meter, but storing it changed no row")))
            << c.what << ": " << r.err.toStdString();
        // Only restore's second channel ends in success.
        EXPECT_EQ(r.out.count(QStringLiteral("您的显示设置成功完成!")), c.successes) << c.what;
        // An empty inOut is contained in any output, so this line checks nothing for send.
        EXPECT_TRUE(r.out.contains(c.inOut)) << c.what << ": " << r.out.toStdString();
        EXPECT_EQ(meter.counters().accepted, c.frames) << c.what;
    }
}

// send and restore name why the table cannot be opened after the system's
// own line, in the words table show uses for the same file.
TEST_F(CommandLine, ATableThatCannotBeOpenedIsToldWithItsReason) {
    const QString systemLine =
        QStringLiteral("无法连接通道设置数据库\"Kiv_ChanDisplay.db\"，请设置通道数据库路径!\n");
    // Puts any bytes where the database belongs and makes the folder on the way.
    const auto file = [](const QString& folder, const QByteArray& bytes) {
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/Kiv_ChanDisplay.db"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Gives back a function that makes a database from one SQL statement. sql is captured by
    // value, because the inner function is called after table has returned and its parameter is
    // gone; the rest may be captured by reference, since it lives as long as the test.
    const auto table = [&](const char* sql) {
        return [&, sql](const QString& folder) {
            file(folder, "");
            // The call before was needed for the folder. The empty file it made is taken away, so
            // that the SQL starts on a database of its own.
            QFile::remove(folder + QStringLiteral("/Kiv_ChanDisplay.db"));
            alterTable(folder, sql);
        };
    };
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        bool locked;
        QString reason;
    };
    // The cases run from nothing at all to a table that can almost be used: no folder, no file, no
    // table, a column too few, a file of another format, a lock, and two kinds of damage. A %1 in
    // the reason stands for the folder, which is known once the case runs.
    const Case cases[] = {
        {"a missing folder", [](const QString&) {}, false, "The database folder %1 does not exist"},
        {"a missing file", [](const QString& f) { QDir().mkpath(f); }, false,
         "The folder %1 holds no channel table Kiv_ChanDisplay.db"},
        {"no table", table("CREATE TABLE other (td INTEGER)"), false,
         "it holds no table Kiv_ChanDisplay"},
        {"missing columns",
         table("CREATE TABLE Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr, name)"), false,
         "Kiv_ChanDisplay lacks the column(s) unit"},
        {"not a database", [&](const QString& f) { file(f, "td,nameaddr\n1,0100\n"); }, false,
         "it is not an SQLite database"},
        {"an exclusive lock", [&](const QString& f) { makeTableIn(f, kChannels); }, true,
         "is locked by another program"},
        {"rows zeroed",
         [](const QString& f) { test::writeDamagedTable(f, test::Damage::ZeroedRows); }, false,
         "is damaged"},
        {"cut short", [](const QString& f) { test::writeDamagedTable(f, test::Damage::CutShort); },
         false, "is damaged"},
    };
    for (const auto& c : cases) {
        QTemporaryDir parent;
        // The path is chosen and nothing is made there, which is all that the case of the missing
        // folder needs.
        const QString folder = parent.filePath("db");
        c.make(folder);
        // Another program's connection, holding its lock for the whole case.
        std::optional<test::SqlFile> other;
        if (c.locked) {
            // An exclusive transaction keeps readers out too, unlike the BEGIN IMMEDIATE used for
            // the stop signals. The connection lives to the end of the round, so table show meets
            // the same lock as send.
            other.emplace(folder + "/Kiv_ChanDisplay.db");
            ASSERT_EQ(other->exec("BEGIN EXCLUSIVE"), 0) << other->lastError().constData();
        }
        // arg is called just where there is a place for it, since QString warns about an argument
        // without one.
        const QString reason =
            c.reason.contains(QStringLiteral("%1")) ? c.reason.arg(folder) : c.reason;
        test::SimulatedMeter meter;
        const Result r = run(sendTo(meter, {"--name", "AB", "--db-folder", folder}));
        EXPECT_EQ(r.status, 5) << c.what << ": " << r.err.toStdString();
        const qsizetype after = r.err.indexOf(systemLine);
        EXPECT_GE(after, 0) << c.what << ": " << r.err.toStdString();
        // systemLine ends with a line break, so what follows it starts on a new line, and the
        // section takes that one line. The reason must stand right there and not somewhere later
        // in the output.
        EXPECT_TRUE(r.err.mid(after + systemLine.size()).section(u'\n', 0, 0).contains(reason))
            << c.what << ": " << r.err.toStdString();
        // A table that cannot be read must not be taken for one that lacks the channel, which
        // would send the user looking in the wrong place.
        EXPECT_FALSE(r.err.contains(QStringLiteral("本仪表不存在此通道!"))) << c.what;
        EXPECT_TRUE(meter.frameLog().isEmpty()) << c.what;
        // The same file by way of table show: the same reason, but status 1, because there the
        // table is the subject of the command and not the means of a run.
        const Result shown = run({"table", "show", folder});
        EXPECT_EQ(shown.status, 1) << c.what;
        EXPECT_TRUE(shown.err.contains(reason)) << c.what << ": " << shown.err.toStdString();
    }
}

// A channel number on several rows: table init refuses it, naming both lines;
// restore sends nothing for that channel and goes on; table show marks it.
TEST_F(CommandLine, AChannelNumberOnSeveralRowsIsFoundByEveryCommand) {
    makeTable("td,nameaddr,unitaddr,puaddr,name,unit\n"
              "1,0100,0140,0180,AB,kg\n"
              "2,0200,0240,0280,CD,m\n");
    // Put in through SQL, since table init would not take it. The two rows differ in addresses and
    // texts, so picking either one would be a guess about where to write.
    alterTable(db(), "INSERT INTO Kiv_ChanDisplay VALUES (2, '0300', '0340', '0380', 'EF', 'g')");
    test::SimulatedMeter meter;
    const Result r =
        run(QStringList{"restore", "--port", meter.path(), "--model", "r_vfd", "--device", "1",
                        "--db-folder", db(), "--font-dir", fonts.path()} +
            answeredPace());
    EXPECT_EQ(r.status, 5) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("channel 1: name \"AB\", unit \"kg\" - written")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(
        QStringLiteral("channel 2: 2 rows - FAILED (status 5), nothing sent: the channel table "
                       "holds 2 rows with the channel number 2 (name addresses 0200, 0300); give "
                       "each channel one row\n")))
        << r.out.toStdString();
    // The total counts channel numbers and not rows: three rows make two channels, and channel 1
    // is the one written.
    EXPECT_TRUE(r.out.contains(QStringLiteral("1 of 2 channels written")));
    EXPECT_EQ(meter.counters().accepted, 32);

    const Result shown = run({"table", "show", db()});
    EXPECT_EQ(shown.status, 0) << shown.err.toStdString();
    const QStringList lines = shown.out.split(u'\n');
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(": 3 rows for 2 channels")))
        << lines[0].toStdString();
    for (const QString& line : lines.mid(2, 3)) {
        const bool two = line.trimmed().startsWith(u'2');
        EXPECT_EQ(line.endsWith(QStringLiteral("重复通道号 (2 rows)")), two) << line.toStdString();
    }

    const QString csv = work.filePath("again.csv");
    ASSERT_EQ(run({"table", "export", db(), "--csv", csv}).status, 0);
    const Result init = run({"table", "init", work.filePath("again"), "--csv", csv});
    EXPECT_EQ(init.status, 1);
    EXPECT_TRUE(init.err.contains(
        QStringLiteral("%1, line 4: the channel number 2 is given again; line 3 has it already")
            .arg(csv)))
        << init.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work.filePath("again/Kiv_ChanDisplay.db")));
}

// A list whose field has no room below FFFF is refused by table init as the
// table window and every run refuse it, before a table is made.
TEST_F(CommandLine, TableInitRefusesAFieldWithoutRoomBelowFFFF) {
    const QString csv = work.filePath("no-room.csv");
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only the last address is at fault. A name at FFC0 takes 0x40 bytes and ends right on FFFF,
    // the unit at FF80 ends at FFBF, but the 4 bytes of the print unit at FFFE would go on to
    // 10001.
    file.write("td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,FFC0,FF80,FFFE\n");
    file.close();
    const Result init = run({"table", "init", work.filePath("t"), "--csv", csv});
    EXPECT_EQ(init.status, 1);
    EXPECT_TRUE(init.err.contains(QStringLiteral("通道 2 的打印单位地址不能用")))
        << init.err.toStdString();
    EXPECT_TRUE(init.err.contains(QStringLiteral("the print unit address FFFE leaves no room")))
        << init.err.toStdString();
    // The good channel 1 comes first in the list, so a table written row by row before the check
    // would be found here.
    EXPECT_FALSE(QFileInfo::exists(work.filePath("t/Kiv_ChanDisplay.db")));
}

namespace {

// The terminal cells of text, for the characters these tests use: CJK takes two.
int cells(const QString& text) {
    int n = 0;
    for (const QChar c : text) {
        // 2E80 is where the CJK blocks begin. ℃ is U+2103, below that, and counts as one cell,
        // while 温 and 度 count two each, so "温度" is 4 cells.
        n += c.unicode() >= 0x2E80 ? 2 : 1;
    }
    return n;
}

// The terminal column where needle starts in line.
int columnOf(const QString& line, const QString& needle) {
    // Counts the cells in front of needle, not its characters, so rows with and without Chinese
    // texts can be compared. -1 says that needle is missing.
    const qsizetype at = line.indexOf(needle);
    return at < 0 ? -1 : cells(line.left(at));
}

} // namespace

// On a terminal the bar is drawn in place while the run sends; the run's last
// message comes on a line of its own after it, and no bar after that.
TEST_F(CommandLine, OnATerminalTheLastMessageStandsOnItsOwnLineAfterTheBar) {
    makeTable(kChannels);
    struct Case {
        const char* what;
        sim::FaultMode fault;
        QStringList pace;
        int status;
        QString message;
    };
    // The two ways a run ends in front of a bar: with all its frames answered, and with none. The
    // message must stand clear of the bar in both.
    const Case cases[] = {
        {"written", sim::FaultMode::None, answeredPace(), 0,
         QStringLiteral("您的显示设置成功完成!")},
        // Silent from the first frame: no reply can come late for a short wait.
        {"no answer", sim::FaultMode::NeverAnswer, silentPace(), 4,
         QStringLiteral(
             "出错!请检查设备号和串口配置是否正确，仪表是否已经和计算机连接完好!按确定键退出"
             "程序重新配置!")},
    };
    for (const auto& c : cases) {
        sim::MeterOptions options;
        options.fault = c.fault;
        options.faultValue = 2;
        test::SimulatedMeter meter(options);
        test::PtyPair terminal;
        QProcess process;
        // Both streams go to the same terminal, so the bar and the message arrive in the order in
        // which a user would see them, whichever stream each of them uses.
        process.setStandardOutputFile(terminal.slavePath());
        process.setStandardErrorFile(terminal.slavePath());
        start(process, sendTo(meter, QStringList{"--name", "AB"} + c.pace));
        QByteArray screen;
        EXPECT_TRUE(test::waitUntil(
            [&] {
                // Emptied while the program runs, because the buffer of a terminal is small and a
                // program that filled it would stop and wait for a reader.
                screen += terminal.drain();
                return process.state() == QProcess::NotRunning;
            },
            60s));
        // Once more after the end, for what was written between the last look and the exit.
        screen += terminal.drain();
        EXPECT_EQ(process.exitCode(), c.status) << c.what;
        // A terminal turns each line feed into CR LF, which is undone here. A CR on its own stays,
        // so all the drawings of the bar over each other remain one line of the list.
        const QStringList lines = QString::fromUtf8(screen)
                                      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                      .split(u'\n');
        // The search is for a whole line equal to the message, so a message that shares its line
        // with the rest of a bar is not found. It must not be the first line either, as the line
        // before it is looked at next.
        const qsizetype at = lines.indexOf(c.message);
        ASSERT_GT(at, 0) << c.what << ": " << screen.toStdString();
        EXPECT_TRUE(lines[at - 1].contains(QStringLiteral("] frame "))) << c.what;
        // Nothing but empty lines may follow, which would show a bar drawn again after the last
        // message.
        for (const QString& line : lines.mid(at + 1)) {
            EXPECT_TRUE(line.isEmpty()) << c.what << ": " << line.toStdString();
        }
    }
}

// table show and ports keep their columns in line whatever the cells hold:
// Chinese texts take two terminal cells each, and a long path comes last.
TEST_F(CommandLine, TableShowAndPortsLineUpByTheTerminalsCells) {
    // Every column gets cells of different width: channel numbers of one and two digits, an
    // address with an H at its end, names of four and two cells, and units of one to three.
    makeTable("td,nameaddr,unitaddr,puaddr,name,unit\n"
              "1,0100,0140,0180,温度,℃\n"
              "2,0200H,0240,0280,AB,kg\n"
              "10,1000,1040,1080,压,m/s\n");
    const Result shown = run({"table", "show", db()});
    ASSERT_EQ(shown.status, 0) << shown.err.toStdString();
    const QStringList table = shown.out.split(u'\n');
    ASSERT_GE(table.size(), 5);
    const QString& header = table[1];
    const auto heading = [&](const char* name) {
        // The last occurrence is taken, because "name" also stands in "nameaddr" and "unit" in
        // "unitaddr", and both of these come earlier in the header.
        return cells(header.left(header.lastIndexOf(QLatin1String(name))));
    };
    const char* addresses[][2] = {{"0100", "0180"}, {"0200H", "0280"}, {"1000", "1080"}};
    for (int i = 0; i < 3; ++i) {
        const QString& row = table[i + 2];
        EXPECT_EQ(columnOf(row, addresses[i][0]), heading("nameaddr")) << row.toStdString();
        EXPECT_EQ(columnOf(row, addresses[i][1]), heading("puaddr")) << row.toStdString();
        EXPECT_EQ(columnOf(row, "["), heading("name")) << row.toStdString();
        // Name and unit are both shown in brackets, so the bracket of the unit is looked for after
        // the one that closes the name.
        const qsizetype unit = row.indexOf(u'[', row.indexOf(u']'));
        EXPECT_EQ(cells(row.left(unit)), heading("unit")) << row.toStdString();
    }

    const QString longPath = work.filePath("很长的路径/kivmeter-COM3-reached-through-a-long-link");
    QProcessEnvironment env;
    env.insert("KIVMETER_PORT_COM5", "/dev/null");
    // Stored in the configuration folder of this test by one run and read from there by the next.
    // With COM5 from the environment and the others left alone, the list has an entry from each of
    // the three sources.
    ASSERT_EQ(run({"ports", "set", "COM3", longPath}).status, 0);
    const Result ports = run({"ports"}, env);
    ASSERT_EQ(ports.status, 0) << ports.err.toStdString();
    QStringList entries;
    for (const QString& line : ports.out.split(u'\n')) {
        if (line.startsWith(QStringLiteral("COM"))) {
            entries << line;
        }
    }
    ASSERT_EQ(entries.size(), 16) << ports.out.toStdString();
    // By default COMn is /dev/ttyS with n - 1, so COM1 is /dev/ttyS0 and COM16 is /dev/ttyS15.
    const auto device = [&](int n) {
        return n == 3   ? longPath
               : n == 5 ? QStringLiteral("/dev/null")
                        : QStringLiteral("/dev/ttyS%1").arg(n - 1);
    };
    // Whether a port is there depends on the machine the tests run on, so either word is accepted;
    // what counts is the column it starts in.
    const auto state = [](const QString& line) {
        const int missing = columnOf(line, "missing");
        return missing >= 0 ? missing : columnOf(line, "present");
    };
    // Every entry is measured against the first, COM1, which has its default. The entry of COM3
    // holds a path with Chinese characters and that of COM5 a long source, and neither may push a
    // column out of line.
    for (int n = 1; n <= 16; ++n) {
        const QString& line = entries[n - 1];
        EXPECT_EQ(columnOf(line, device(n)), columnOf(entries[0], device(1))) << line.toStdString();
        EXPECT_EQ(state(line), state(entries[0])) << line.toStdString();
        const QString source = n == 3 ? "file" : n == 5 ? "KIVMETER_PORT_COM5" : "default";
        EXPECT_EQ(columnOf(line, source), columnOf(entries[0], "default")) << line.toStdString();
    }
}

// What another tool stored is shown as its bytes in hex when it is no text a
// run could send: control bytes never reach the terminal (a title set, the
// columns broken) and a name stored as UTF-8 is not shown garbled.
TEST_F(CommandLine, TableShowShowsStoredBytesInHexWhereTheyAreNoText) {
    makeTable("td,nameaddr,unitaddr,puaddr,name,unit\n"
              "1,0100,0140,0180,温度,℃\n"
              "2,0200,0240,0280,,\n"
              "3,0300,0340,0380,,\n");
    // The first name is the sequence ESC ] 0 ; TITLE BEL, with which a terminal sets its window
    // title. The unit and the address of channel 2 contain line ends, which would break a row in
    // two, and the third name is 温度 in UTF-8.
    alterTable(db(), "UPDATE Kiv_ChanDisplay SET name = X'1B5D303B5449544C4507' WHERE td = 1;"
                     "UPDATE Kiv_ChanDisplay SET unit = X'410D0A42', nameaddr = X'0D0A' "
                     "WHERE td = 2;"
                     "UPDATE Kiv_ChanDisplay SET name = X'E6B8A9E5BAA6' WHERE td = 3");
    const Result r = run({"table", "show", db()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_FALSE(r.outBytes.contains('\x1B')) << r.out.toStdString();
    EXPECT_FALSE(r.outBytes.contains('\r')) << r.out.toStdString();
    // 娓 is what the first two bytes of 温 in UTF-8, E6 B8, give when they are read as GB2312, so
    // its absence shows that the name was not simply decoded.
    EXPECT_FALSE(r.out.contains(QStringLiteral("娓"))) << r.out.toStdString();
    const QStringList lines = r.out.split(u'\n');
    ASSERT_GE(lines.size(), 5) << r.out.toStdString();
    // One bad cell does not spoil its neighbours: the unit of the same row is still shown as text
    // in its brackets.
    EXPECT_TRUE(lines[2].contains(QStringLiteral("hex 1B 5D 30 3B 54 49 54 4C 45 07  [℃]")))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral(" 2  hex 0D 0A  0240")))
        << lines[3].toStdString();
    // Anchored at the end of the line: the name is empty and keeps its brackets, and the unit
    // closes the row as hex with its line end inside it.
    EXPECT_TRUE(lines[3].contains(QRegularExpression(QStringLiteral("\\[\\] +hex 41 0D 0A 42$"))))
        << lines[3].toStdString();
    EXPECT_TRUE(lines[4].contains(QStringLiteral("hex E6 B8 A9 E5 BA A6")))
        << lines[4].toStdString();
}

// A device path may be relative; table init refuses at once what send, apply
// and restore would refuse; a CSV saved with old Mac line ends (CR alone)
// has its lines; an export to a file says it was written.
TEST_F(CommandLine, TheSmallerEdgesOfTheCommandsHoldAsTheirRulesSay) {
    makeTable(kChannels);
    test::SimulatedMeter meter;
    ASSERT_TRUE(QFile::link(meter.path(), work.filePath("m")));
    QStringList send = sendTo(meter, {"--name", "AB"});
    // Takes the place of the absolute path in the list that sendTo made.
    send[send.indexOf(meter.path())] = QStringLiteral("./m");
    // The shell changes to the work folder before exec, so the program starts there and ./m leads
    // to the meter by way of the link.
    const Result relative = run(send, {}, {}, {}, QStringLiteral("cd '%1'").arg(work.path()));
    EXPECT_EQ(relative.status, 0) << relative.err.toStdString();
    EXPECT_EQ(meter.counters().accepted, 16);

    // One cell is wrong in each list: a name of 8 bytes, a unit of three Chinese characters given
    // as UTF-8, whose 9 bytes there would be 6 in GB2312, and a channel number one below the
    // smallest. The limit is counted in GB2312 and not in the encoding of the list.
    const struct {
        QByteArray csv;
        const char* refusal;
    } refused[] = {
        {"td,nameaddr,unitaddr,puaddr,name\n1,0100,0140,0180,ABCDEFGH\n",
         "通道 1 的显示名称不能用 (channel 1: the name \"ABCDEFGH\": 8 bytes in GB2312"},
        {"td,nameaddr,unitaddr,puaddr,unit\n1,0100,0140,0180,"
         "\xE4\xBB\xAA\xE8\xA1\xA8\xE5\x90\x8D\n",
         "通道 1 的显示单位不能用 (channel 1: the unit \"仪表名\": 6 bytes in GB2312"},
        {"td,nameaddr,unitaddr,puaddr\n-1,0100,0140,0180\n",
         "通道 -1 的通道号不能用 (channel -1: a channel number is a whole number from 0 to "
         "1073741824)"},
    };
    for (const auto& c : refused) {
        QFile file(work.filePath("refused.csv"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.csv);
        file.close();
        const Result r = run({"table", "init", work.filePath("refused"), "--csv", file.fileName()});
        EXPECT_EQ(r.status, 1) << c.refusal;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.refusal))) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(work.filePath("refused/Kiv_ChanDisplay.db"))) << c.refusal;
    }

    QFile mac(work.filePath("mac.csv"));
    ASSERT_TRUE(mac.open(QIODevice::WriteOnly));
    mac.write("td,nameaddr,unitaddr,puaddr,name\r1,0100,0140,0180,AB\r2,0200,0240,0280,\"C\rD\"\r"
              "3,0300,0340,0380,x,y\r");
    mac.close();
    const Result macInit = run({"table", "init", work.filePath("mac"), "--csv", mac.fileName()});
    EXPECT_EQ(macInit.status, 1);
    // Lines counted as CR ends them, inside a quoted field too.
    EXPECT_TRUE(
        macInit.err.contains(QStringLiteral("mac.csv, line 5: 6 fields where the header has 5")))
        << macInit.err.toStdString();
    // Opening to write empties the file. The same folder can be used again for the table, because
    // the refused list has left none there.
    mac.open(QIODevice::WriteOnly);
    mac.write("td,nameaddr,unitaddr,puaddr,name\r1,0100,0140,0180,AB\r2,0200,0240,0280,CD\r");
    mac.close();
    EXPECT_EQ(run({"table", "init", work.filePath("mac"), "--csv", mac.fileName()}).out,
              QStringLiteral("Read %1 as UTF-8\nWrote 2 channel(s) to %2/Kiv_ChanDisplay.db\n")
                  .arg(mac.fileName(), work.filePath("mac")));

    const QString csv = work.filePath("export.csv");
    const Result exported = run({"table", "export", db(), "--csv", csv});
    EXPECT_EQ(exported.status, 0) << exported.err.toStdString();
    // The whole output is compared: the rows go to the file, and the standard output has this one
    // line.
    EXPECT_EQ(exported.out, QStringLiteral("wrote %1\n").arg(csv));
}

namespace {

// Whether the pseudo-terminal that fd has open is held exclusively (TIOCEXCL).
bool exclusive(int fd) {
    // The flag belongs to the terminal and not to the descriptor, so it can be read through a
    // descriptor that did not set it. If the call fails the line counts as not held.
    int held = 0;
    return ::ioctl(fd, TIOCGEXCL, &held) == 0 && held != 0;
}

QString stateOf(const Result& ports, const QString& entry) {
    for (const QString& line : ports.out.split(u'\n')) {
        // The space after the entry keeps "COM1" from matching the line of COM10.
        if (line.startsWith(entry + u' ')) {
            // Cuts the line at double spaces, drops the first two pieces and keeps the rest, so
            // the result is the state followed by the device path.
            return line.section(QStringLiteral("  "), 2).trimmed();
        }
    }
    return {};
}

} // namespace

// ports tells a device that a client holds as in use, and a client that is
// killed in the middle of a run (it cannot take its hold back) leaves the
// simulated meter serving the next one.
TEST_F(CommandLine, AKilledClientLeavesTheSimulatedMeterServingAndPortsTellsWhoHoldsIt) {
    makeTable(kChannels);
    // Silent from the fourth frame: the client waits there, holding the line.
    sim::MeterOptions silentAfterThree;
    silentAfterThree.fault = sim::FaultMode::SilentAfter;
    silentAfterThree.faultValue = 3;
    test::SimulatedMeter meter(silentAfterThree);
    // Open before any client holds the line, to look at its flag.
    UniqueFd looker(::open(QFile::encodeName(meter.path()).constData(),
                           O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    // Once the line is held exclusively an ordinary user can no longer open it, so without this
    // descriptor the flag could not be read while the client is running.
    ASSERT_TRUE(looker.valid());
    QProcessEnvironment env;
    env.insert("KIVMETER_PORT_COM4", meter.path());
    QProcess process;
    start(process, sendTo(meter, {"--name", "仪表"}));
    // When the third frame is in, the client has the port open and holds it, and its fourth frame
    // will go unanswered, so it stays there until it is killed.
    ASSERT_TRUE(meter.waitForFrames(3));
    ASSERT_TRUE(exclusive(looker.get()));
    // start runs the program without a shell here, so the process id it reports is that of
    // kivmeter itself and can be expected in the text.
    EXPECT_EQ(stateOf(run({"ports"}, env), "COM4"),
              QStringLiteral("present, in use by another program (process %1 holds its lock)  %2")
                  .arg(process.processId())
                  .arg(meter.path()));
    ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
    // SIGKILL leaves the program no chance to clean up or to choose a status, and finish gives -1
    // for it.
    EXPECT_EQ(finish(process).status, -1);
    // The hold is taken off by the meter's side some time after the client is gone, hence a wait
    // and not a single look.
    ASSERT_TRUE(test::waitUntil([&] { return !exclusive(looker.get()); }))
        << "the killed client's hold stays";
    EXPECT_TRUE(stateOf(run({"ports"}, env), "COM4").startsWith("present, usable"));
    // Takes the fault away, or the meter would go on keeping silent and the next client would fail
    // for that reason.
    meter.setOptions({});
    const Result again = run(sendTo(meter, {"--name", "AB"}));
    EXPECT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(meter.counters().accepted, 4 + 16); // the fourth had no answer
}
