// The commands as scripts, pipes and logs use them: "-" and the names of the
// standard streams, outputs kept as they were when a run is refused.
#include "CommandLine.h"
#include "support/SimulatedMeter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kiv;
using kiv::test::CommandLine;
using kiv::test::Result;

namespace {

const QByteArray kChannels = "td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,0200,0240,0280\n";

// A name as the shell takes it whatever it holds.
QString shellWord(const QString& text) {
    QString quoted = text;
    quoted.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

class Streams : public CommandLine {
protected:
    void SetUp() override {
        CommandLine::SetUp();
        makeTable(kChannels);
        QFile file(sheet());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("device,channel,name\n1,1,AB\n");
    }
    QString sheet() const { return work.filePath("job.csv"); }
    QStringList dryApply(const QString& job, const QStringList& more) {
        return QStringList{"apply",       job,  "--model",    "r_vfd",     "--dry-run",
                           "--db-folder", db(), "--font-dir", fonts.path()} +
               more;
    }
    QStringList preview(const QString& png) {
        return {"preview",    "--model",    "r_vfd", "--name", "AB",
                "--font-dir", fonts.path(), "--png", png};
    }
};

} // namespace

// A name that leads to the standard output or error writes to that stream as
// it is: a file the shell opened for appending keeps what it held and its
// inode, and gets the command's own lines and the data in their order.
TEST_F(Streams, ANameOfTheStandardStreamsWritesToThemAndReplacesNothing) {
    const QString log = work.filePath("log.txt");
    const QString link = work.filePath("to-stdout");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/stdout"), link));
    const struct {
        const char* what;
        QStringList arguments;
        const char* stream; // what the shell appends to the log
        QByteArray data;    // what must reach it
    } cases[] = {
        {"apply --report /dev/stdout", dryApply(sheet(), {"--report", "/dev/stdout"}), ">>",
         "row,device,channel,model,name,unit"},
        {"apply --frames /dev/fd/1", dryApply(sheet(), {"--frames", "/dev/fd/1"}), ">>",
         "\n@01W40100"},
        {"table export --csv /proc/self/fd/1",
         {"table", "export", db(), "--csv", "/proc/self/fd/1"},
         ">>",
         "td,nameaddr,unitaddr,puaddr,name,unit\n1,0100,"},
        {"preview --png through a link to /dev/stdout", preview(link), ">>", "\x89PNG"},
        {"apply --report /dev/stderr", dryApply(sheet(), {"--report", "/dev/stderr"}), "2>>",
         "row,device,channel,model,name,unit"},
    };
    for (const auto& c : cases) {
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("EARLIER\n");
        file.close();
        const ino_t before = inodeOf(log);
        const Result r =
            run(c.arguments, {}, {}, {}, QStringLiteral("exec %1%2").arg(c.stream, shellWord(log)));
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.err.toStdString();
        EXPECT_EQ(inodeOf(log), before) << c.what;
        const QByteArray written = contentOf(log);
        EXPECT_TRUE(written.startsWith("EARLIER\n")) << c.what << ": " << written.left(200).data();
        EXPECT_TRUE(written.contains(c.data)) << c.what << ": " << written.left(400).data();
        EXPECT_FALSE(written.contains("wrote ")) << c.what;
        if (QByteArray(c.what).startsWith("apply --report")) {
            // The summary first, the report after it, as they were written.
            EXPECT_LT(written.indexOf("Apply summary"), written.indexOf(c.data)) << c.what;
        }
    }
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QStringLiteral("/dev/stdout"));
}

// "-" is the standard output for every file a command writes, and the
// standard input for a sheet or an address list: no file named "-" is made.
TEST_F(Streams, ADashIsTheStandardOutputOrInput) {
    const QString cd = QStringLiteral("cd %1").arg(shellWord(work.path()));
    const struct {
        const char* what;
        QStringList arguments;
        QString shell;
        QByteArray out;
    } cases[] = {
        {"apply --report -", dryApply(sheet(), {"--report", "-"}), cd,
         "row,device,channel,model,name,unit,print_unit,result,status,frames,retried,detail\n2,1,"},
        {"apply --frames -", dryApply(sheet(), {"--frames", "-"}), cd, "\n@01W40100"},
        {"table export --csv -", {"table", "export", db(), "--csv", "-"}, cd, "td,nameaddr,"},
        {"preview --png -", preview("-"), cd, "\x89PNG"},
        {"apply - from the standard input", dryApply("-", {}),
         QStringLiteral("%1 && exec <%2").arg(cd, shellWord(sheet())),
         "Read the standard input as UTF-8: 1 row\n"},
        {"table init --csv - from the standard input",
         {"table", "init", work.filePath("from-input"), "--csv", "-"},
         QStringLiteral("%1 && exec <%2").arg(cd, shellWord(work.filePath("channels.csv"))),
         "Read the standard input as UTF-8\nWrote 2 channel(s)"},
    };
    for (const auto& c : cases) {
        const Result r = run(c.arguments, {}, {}, {}, c.shell);
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.outBytes.contains(c.out)) << c.what << ": " << r.out.left(300).toStdString();
        EXPECT_FALSE(QFileInfo::exists(work.filePath("-"))) << c.what;
        EXPECT_FALSE(r.out.contains(QStringLiteral("wrote "))) << c.what;
    }
    // A PNG on the standard output is all there is on it.
    EXPECT_TRUE(run(preview("-"), {}, {}, {}, cd).outBytes.startsWith("\x89PNG"));
}

// A run that is refused leaves every file it would write as it was and says
// that nothing was written; an empty name names no file and is refused.
TEST_F(Streams, ARefusedRunKeepsItsOutputsAndAnEmptyNameIsRefused) {
    QFile bad(work.filePath("bad.csv"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("device,channel,name\n1,1,AB\n1,7,CD\n");
    bad.close();
    const QString keep = work.filePath("keep.txt");
    QFile kept(keep);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("earlier frames\n");
    kept.close();
    const Result r = run(dryApply(bad.fileName(), {"--frames", keep, "--report", keep}));
    EXPECT_EQ(r.status, 2) << r.err.toStdString();
    EXPECT_EQ(contentOf(keep), "earlier frames\n");
    EXPECT_TRUE(r.err.contains(QStringLiteral("row 3: ")));
    EXPECT_TRUE(r.err.contains(
        QStringLiteral(
            "--frames %1: nothing was written, since the dry run did not pass (status 2)")
            .arg(keep)))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(
        QStringLiteral("--report %1: nothing was written, since no row went out (status 2)")
            .arg(keep)))
        << r.err.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("wrote"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("would go out"))) << r.out.toStdString();

    const struct {
        const char* option;
        QStringList arguments;
    } empty[] = {
        {"report", dryApply(sheet(), {"--report", ""})},
        {"frames", dryApply(sheet(), {"--frames", ""})},
        {"png", preview("")},
        {"csv", {"table", "export", db(), "--csv", ""}},
    };
    for (const auto& c : empty) {
        const Result refused = run(c.arguments);
        EXPECT_EQ(refused.status, 2) << c.option << ": " << refused.err.toStdString();
        EXPECT_TRUE(refused.err.startsWith(
            QStringLiteral("kivmeter %1: --%2 is given an empty name, which names no file\n")
                .arg(c.arguments.first(), QLatin1String(c.option))))
            << c.option << ": " << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty()) << c.option << ": " << refused.out.toStdString();
    }
}

// A sheet or an address list read from a device or a pipe without end is
// read up to its limit and refused by name, not read until the memory is gone;
// a file larger than the limit is refused before it is read.
TEST_F(Streams, AnInputWithoutEndIsRefusedAtItsLimit) {
    QFile large(work.filePath("large.csv"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(17 * 1024 * 1024));
    large.close();
    const struct {
        QStringList arguments;
        int status;
        QString source;
    } cases[] = {
        {dryApply("/dev/zero", {}), 2, "/dev/zero"},
        {{"table", "init", work.filePath("t"), "--csv", "/dev/urandom"}, 1, "/dev/urandom"},
        {dryApply(large.fileName(), {}), 2, large.fileName()},
    };
    for (const auto& c : cases) {
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.source.toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("%1 is refused: it holds more than 16 MiB, the "
                                                  "most a sheet or an address list is read to")
                                       .arg(c.source)))
            << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(work.filePath("t/Kiv_ChanDisplay.db")));
}

// A reader of the standard output that is gone (`| grep -q`, `| head`) stops
// a job as a stop signal does, at the next point between two frames: the
// channel whose end could not be told is written and stored, no later one is
// tried, stderr says why, and the status is 1, not a death by SIGPIPE.
TEST_F(Streams, AStandardOutputWithoutReaderStopsTheJobWithAWord) {
    alterTable(db(), "UPDATE Kiv_ChanDisplay SET name = 'AB', unit = 'kg';");
    test::SimulatedMeter meter;
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    ::close(ends[0]);
    QProcess process;
    process.setChildProcessModifier([end = ends[1]] { ::dup2(end, STDOUT_FILENO); });
    start(process, QStringList{"restore", "--port", meter.path(), "--model", "r_vfd", "--device",
                               "1", "--db-folder", db(), "--font-dir", fonts.path()} +
                       answeredPace());
    const Result r = finish(process);
    ::close(ends[1]);
    EXPECT_EQ(r.status, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral(
        "stopped by SIGPIPE, as nothing reads the standard output any more: the port is closed "
        "and nothing more was sent\n")))
        << r.err.toStdString();
    EXPECT_EQ(meter.counters().accepted, 32) << r.err.toStdString();
    EXPECT_EQ(addresses(meter).back(), 0x140 + 0x3C);
}

// Off a terminal (a pipe, a log, a journal) a job tells each channel as it
// ends on stderr: what was written, the frames so far of all, the time left.
TEST_F(Streams, OffATerminalEachChannelIsToldAsItEnds) {
    alterTable(db(), "UPDATE Kiv_ChanDisplay SET name = 'AB', unit = 'kg' WHERE td = 1;"
                     "UPDATE Kiv_ChanDisplay SET name = X'D2C7B1ED' WHERE td = 2;");
    QFile job(work.filePath("two.csv"));
    ASSERT_TRUE(job.open(QIODevice::WriteOnly));
    job.write("channel,name,print_unit\n1,AB,\n2,CD,C\n");
    job.close();
    const QString left = QStringLiteral(" frames, about [0-9]+\\.[0-9] s left\n");
    const struct {
        const char* what;
        QStringList arguments;
        QStringList lines;
    } cases[] = {
        {"restore",
         {"restore"},
         {"channel 1 of device 1: name \"AB\", unit \"kg\" written; 32 of 48",
          "channel 2 of device 1: name \"仪表\" written; 48 of 48"}},
        {"send",
         {"send", "--channel", "2", "--name", "温度", "--unit", "℃"},
         {"channel 2 of device 1: name \"温度\", unit \"℃\" written; 32 of 32"}},
        {"apply",
         {"apply", job.fileName()},
         {"channel 1 of device 1: name \"AB\" written; 16 of 33",
          "channel 2 of device 1: name \"CD\", print unit \"C\" written; 33 of 33"}},
    };
    for (const auto& c : cases) {
        test::SimulatedMeter meter;
        const Result r = run(c.arguments +
                             QStringList{"--port", meter.path(), "--model", "r_vfd", "--device",
                                         "1", "--db-folder", db(), "--font-dir", fonts.path()} +
                             answeredPace());
        EXPECT_EQ(r.status, 0) << c.what << ": " << r.err.toStdString();
        QString expected;
        for (const QString& line : c.lines) {
            expected += QRegularExpression::escape(line) + left;
        }
        EXPECT_TRUE(QRegularExpression(u'^' + expected + u'$').match(r.err).hasMatch())
            << c.what << ": " << r.err.toStdString();
    }
}
