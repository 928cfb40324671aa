/*
 * Runs the real program as a child process and checks what a user of its simulate command sees:
 * the path on the first line, the answers on that path, the summary and dumps after SIGTERM, and
 * the exit status and error text for refused options. The serving tests keep one order: start,
 * read the path, talk over a MeterLine, terminate, and only then read the rest of the output,
 * because the summary is printed at the end. The refusal tests expect the program to end by
 * itself.
 */
#include "MeterLine.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using kiv::test::MeterLine;

namespace {

QString kivmeter() {
    return QStringLiteral(KIVMETER_PROGRAM);
}

// Reads only the first line and leaves later output for the caller. The loop is needed because
// waitForReadyRead can return with part of a line. It also stops when the process is no longer
// running, so an early exit does not cost the full ten seconds; for the same reason callers must
// wait for the start first. Without a full line the result is empty or partial, which the check
// for "/dev/" then reports.
QByteArray firstLine(QProcess& process) {
    QDeadlineTimer deadline(10000);
    while (!process.canReadLine() && !deadline.hasExpired() &&
           process.state() == QProcess::Running) {
        process.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    return process.readLine().trimmed();
}

} // namespace

// The command as the README runs it: path on the first line, a link that a
// port map entry can point to, served until SIGTERM, then the summary and
// the field it was asked to show, and the link gone; its log on stderr.
TEST(SimulateCommand, ServesUntilStoppedAndCleansUp) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("COM1"));
    QProcess process;
    process.start(kivmeter(),
                  {QStringLiteral("simulate"), QStringLiteral("--device"), QStringLiteral("3"),
                   QStringLiteral("--link"), link, QStringLiteral("--show"),
                   QStringLiteral("c_vfd"), QStringLiteral("--unit-addr"), QStringLiteral("0200H"),
                   QStringLiteral("--dump"), QStringLiteral("0200:4"),
                   // A pipe, as a log may be: written to as it is.
                   QStringLiteral("--log"), QStringLiteral("/dev/stderr")});
    ASSERT_TRUE(process.waitForStarted());
    const QByteArray path = firstLine(process);
    ASSERT_TRUE(path.startsWith("/dev/")) << path.toStdString();
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QString::fromLocal8Bit(path));
    {
        MeterLine line(link);
        // The check is the exclusive or of the 16 body characters. The equal pairs in "FF818100"
        // cancel out, which leaves "03W4" as 60 and "0200" as 02, together 62.
        line.send("@03W40200FF818100" + QByteArray("62\r"));
        ASSERT_TRUE(line.waitForBytes(5));
        EXPECT_EQ(line.take(), "03OK\r");
    }
    // terminate sends SIGTERM. The normal exit with code 0 shows that the program caught the
    // signal and ended in its own time; a process killed by it would be reported as a crash exit.
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("frames accepted: 1, refused: 0")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("unit at 0200 on c_vfd:\n########")))
        << out.toStdString();
    // Each bit is one dot of the picture: FF gives "########", and 81, binary 10000001, gives
    // "#......#".
    EXPECT_TRUE(out.contains(QStringLiteral("#......#........................\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("0200: FF 81 81 00\n")));
    const QString log = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(log.contains(QStringLiteral(" accepted "))) << log.toStdString();
    // isSymLink looks at the link and not at its target, so a link left dangling would still be
    // found here.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}

TEST(SimulateCommand, RefusesBadOptions) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("taken"));
    // An ordinary file now stands where the last case wants its link.
    QFile(file).open(QIODevice::WriteOnly);
    // A refused option ends with status 2, as in every command; a link that
    // cannot be made is a failure of the run (1).
    const std::pair<QStringList, int> bad[] = {
        {{QStringLiteral("--device"), QStringLiteral("256")}, 2},
        {{QStringLiteral("--device"), QStringLiteral("1,3-2")}, 2},
        {{QStringLiteral("--device"), QStringLiteral("1,2,1")}, 2},
        {{QStringLiteral("--device"), QStringLiteral("1,250-256")}, 2},
        {{QStringLiteral("--device"), QStringLiteral("1,2"), QStringLiteral("--dump"),
          QStringLiteral("3:0100:4")},
         2},
        {{QStringLiteral("--fault"), QStringLiteral("drop:2")}, 2},
        {{QStringLiteral("--fault"), QStringLiteral("sometimes")}, 2},
        {{QStringLiteral("--fault"), QStringLiteral("silent-after")}, 2},
        {{QStringLiteral("--dump"), QStringLiteral("FFF0:100")}, 2},
        {{QStringLiteral("--show"), QStringLiteral("r_lcd"), QStringLiteral("--name-addr"),
          QStringLiteral("0100")},
         2},
        {{QStringLiteral("--bogus")}, 2},
        {{QStringLiteral("--store-ms"), QStringLiteral("-1")}, 2},
        {{QStringLiteral("--line-baud"), QStringLiteral("0")}, 2},
        {{QStringLiteral("--parity"), QStringLiteral("evenly")}, 2},
        {{QStringLiteral("--link"), file}, 1},
    };
    // The cases include a device above 255, a range that runs backwards, a device named twice, a
    // dump of a device that is not on the bus, and a dump from FFF0, where only 16 bytes are left
    // before the end of the address space.
    for (const auto& [args, status] : bad) {
        QProcess process;
        process.start(kivmeter(), QStringList{QStringLiteral("simulate")} + args);
        // An accepted option would leave the simulator serving until it is stopped, so this wait
        // also fails when a bad option gets through.
        ASSERT_TRUE(process.waitForFinished(10000)) << args.join(u' ').toStdString();
        EXPECT_EQ(process.exitCode(), status) << args.join(u' ').toStdString();
        EXPECT_TRUE(process.readAllStandardError().startsWith("kivmeter simulate: "))
            << args.join(u' ').toStdString();
    }
    EXPECT_TRUE(QFileInfo(file).isFile()) << "a file in the link's place is left alone";
}

// A bus: each device answers its own frames only, and a dump names its device
// or, without one, shows every device of the bus.
TEST(SimulateCommand, ABusServesEachDeviceAndDumpsTheOneNamed) {
    // Builds a frame from its body. The check runs over the characters of the text and not over
    // the data bytes they stand for, and is padded to two digits, since a sum below 10 hex would
    // otherwise shorten the frame.
    const auto frame = [](const QByteArray& body) {
        std::uint8_t sum = 0;
        for (const char c : body) {
            sum ^= static_cast<std::uint8_t>(c);
        }
        return "@" + body + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r";
    };
    QProcess process;
    process.start(kivmeter(),
                  {QStringLiteral("simulate"), QStringLiteral("--device"), QStringLiteral("1,3-4"),
                   QStringLiteral("--dump"), QStringLiteral("3:0200:4"), QStringLiteral("--dump"),
                   QStringLiteral("0300:2")});
    ASSERT_TRUE(process.waitForStarted());
    const QByteArray path = firstLine(process);
    ASSERT_TRUE(path.startsWith("/dev/")) << path.toStdString();
    {
        MeterLine line(QString::fromLocal8Bit(path));
        // Device 2 is missing from the bus "1,3-4", which is 1, 3 and 4, so its frame gets no
        // answer. As it stands between the other two, the second answer also proves that it has
        // been read, and the counts below are complete.
        line.send(frame("03W40200FF818100") + frame("02W40300AAAAAAAA") +
                  frame("04W40300ABCD0000"));
        ASSERT_TRUE(line.waitForBytes(10));
        EXPECT_EQ(line.take(), "03OK\r04OK\r");
    }
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("frames accepted: 2, refused: 0")))
        << out.toStdString();
    // A frame for a device elsewhere on the line is no error, so it has a count of its own and the
    // refused count stays at 0.
    EXPECT_TRUE(out.contains(QStringLiteral("for other devices: 1")));
    // Dumps follow the order of the options. The first names device 3; the second names none and
    // so lists 1, 3 and 4, where only device 4 has taken a frame at 0300.
    EXPECT_TRUE(out.contains(QStringLiteral("device 3:\n0200: FF 81 81 00\n"
                                            "device 1:\n0300: 00 00\n"
                                            "device 3:\n0300: 00 00\n"
                                            "device 4:\n0300: AB CD\n")))
        << out.toStdString();
}

// What the meter refuses is said in the operator's language, and as it always
// was without one.
TEST(SimulateCommand, SaysWhatIsWrongInTheOperatorsLanguage) {
    // An empty configuration folder keeps the settings of whoever runs the tests from choosing the
    // language.
    QTemporaryDir home;
    const struct {
        QStringList args;
        int status;
        // In the program's own texts, then in English and in Chinese.
        QString own, english, chinese;
    } cases[] = {
        {{QStringLiteral("--fault"), QStringLiteral("sometimes")},
         2,
         QStringLiteral("Unknown fault \"sometimes\"; the faults are none, never, one-byte"),
         QStringLiteral("Unknown fault \"sometimes\"; the faults are none, never, one-byte"),
         QStringLiteral("未知的故障 \"sometimes\"；可用的故障有 none, never, one-byte")},
        {{QStringLiteral("--fault"), QStringLiteral("drop:2")},
         2,
         QStringLiteral(
             "The fault drop needs a probability from 0 to 1: drop:P, such as drop:0.05."),
         QStringLiteral(
             "The fault drop needs a probability from 0 to 1: drop:P, such as drop:0.05."),
         QStringLiteral("故障 drop 需要 0 到 1 的概率：drop:P，例如 drop:0.05。")},
        {{QStringLiteral("--path"), home.filePath(QStringLiteral("none")), QStringLiteral("--baud"),
          QStringLiteral("9600")},
         1,
         QStringLiteral("Cannot open %1: ").arg(home.filePath(QStringLiteral("none"))),
         QStringLiteral("Cannot open %1: ").arg(home.filePath(QStringLiteral("none"))),
         QStringLiteral("打不开 %1: ").arg(home.filePath(QStringLiteral("none")))},
    };
    for (const auto& c : cases) {
        for (const auto& [language, expected] :
             {std::pair{"", c.own}, std::pair{"en", c.english}, std::pair{"zh", c.chinese}}) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
            // A value inherited from the caller's environment would spoil the case without a
            // language, so it is removed first and set again only for "en" and "zh".
            env.remove(QStringLiteral("KIVMETER_LANG"));
            if (*language != '\0') {
                env.insert(QStringLiteral("KIVMETER_LANG"), QString::fromLatin1(language));
            }
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(kivmeter(), QStringList{QStringLiteral("simulate")} + c.args);
            ASSERT_TRUE(process.waitForFinished(10000));
            EXPECT_EQ(process.exitCode(), c.status) << language;
            const QString err = QString::fromUtf8(process.readAllStandardError());
            // The expected text is only a part of the message: the list of faults goes on after
            // it, and "Cannot open" is followed by a reason that is not compared.
            EXPECT_TRUE(err.contains(expected)) << language << ":\n" << err.toStdString();
        }
    }
}
