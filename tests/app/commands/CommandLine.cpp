/*
 * Runs the kivmeter program as a child process in a closed-off environment and hands back its exit
 * status and output. Each test gets temporary work and font folders; tables are made by the
 * program's own table init and read back by its table export. run is start followed by finish, and
 * a test that must act while the program works calls the two itself. Waiting goes through
 * waitUntil, so that a simulated meter in this process can answer meanwhile.
 */
#include "CommandLine.h"

#include "support/EventWait.h"
#include "support/SqlFile.h"
#include "support/SyntheticFonts.h"

#include <QFile>
#include <chrono>

using namespace std::chrono_literals;

namespace kiv::test {

void CommandLine::SetUp() {
    test::writeSyntheticFonts(fonts.path());
}

// Each call overwrites the same channels.csv in the work folder. A failed ASSERT leaves this
// helper only, not the test that called it.
void CommandLine::makeTableIn(const QString& folder, const QByteArray& csv) {
    QFile file(work.filePath("channels.csv"));
    file.open(QIODevice::WriteOnly);
    file.write(csv);
    file.close();
    const Result r = run({"table", "init", folder, "--csv", file.fileName()});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
}

// The file is closed when the function returns, so its bytes are on disk before a caller passes
// the path on. A second call with the same name replaces the first file.
QString CommandLine::workFile(const QByteArray& bytes, const char* name) {
    const QString path = work.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

void CommandLine::alterTable(const QString& folder, const char* sql) {
    test::execSql(folder + QStringLiteral("/Kiv_ChanDisplay.db"), sql);
}

void CommandLine::start(QProcess& process, const QStringList& arguments,
                        const QProcessEnvironment& more, const QList<RawOption>& raw,
                        const QString& output, const QString& first) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", "C.UTF-8");
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("XDG_CONFIG_HOME", work.filePath("config"));
    env.insert("XDG_DATA_HOME", work.filePath("data"));
    // Applied last, so a test can replace the locale or the folders set above.
    for (const QString& key : more.keys()) {
        env.insert(key, more.value(key));
    }
    process.setProcessEnvironment(env);
    if (!output.isEmpty()) {
        process.setStandardOutputFile(output);
    }
    if (raw.isEmpty() && first.isEmpty()) {
        process.start(QStringLiteral(KIVMETER_PROGRAM), arguments);
    } else {
        // The program arrives as $0 and the arguments as "$@". exec puts kivmeter in the shell's
        // place, so the process id stays the same and signals reach the program; limits set by
        // first stay in force.
        QString command = first + QStringLiteral("\nexec \"$0\" \"$@\"");
        for (const auto& [option, bytes] : raw) {
            QString octal;
            for (const char c : bytes) {
                // Three octal digits for each byte, e.g. D2 becomes \322, which printf in the
                // shell turns back into that byte whatever the locale.
                octal += QStringLiteral("\\%1").arg(static_cast<unsigned char>(c), 3, 8,
                                                    QLatin1Char('0'));
            }
            command += option.isEmpty()
                           ? QStringLiteral(" \"$(printf '%1')\"").arg(octal)
                           : QStringLiteral(" --%1 \"$(printf '%2')\"").arg(option, octal);
        }
        process.start("/bin/sh",
                      QStringList{"-c", command, QStringLiteral(KIVMETER_PROGRAM)} + arguments);
    }
    process.closeWriteChannel();
}

Result CommandLine::finish(QProcess& process) {
    EXPECT_TRUE(test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60s));
    Result r;
    // A program ended by a signal has no exit code of its own and is given as -1.
    r.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.outBytes = process.readAllStandardOutput();
    r.errBytes = process.readAllStandardError();
    r.out = QString::fromUtf8(r.outBytes);
    r.err = QString::fromUtf8(r.errBytes);
    return r;
}

Result CommandLine::run(const QStringList& arguments, const QProcessEnvironment& more,
                        const QList<RawOption>& raw, const QString& output, const QString& first) {
    QProcess process;
    start(process, arguments, more, raw, output, first);
    return finish(process);
}

// more comes last because a test may repeat an option given here, such as --model or --port, to
// replace its value.
QStringList CommandLine::sendTo(const test::SimulatedMeter& meter, const QStringList& more) {
    return QStringList{"send",     "--port",     meter.path(), "--model", "r_vfd",
                       "--device", "1",          "--channel",  "1",       "--db-folder",
                       db(),       "--font-dir", fonts.path()} +
           answeredPace() + more;
}

QList<int> CommandLine::addresses(const test::SimulatedMeter& meter) {
    QList<int> out;
    for (const auto& r : meter.frameLog()) {
        out << r.address;
    }
    return out;
}

// The export has the columns td, nameaddr, unitaddr, puaddr, name, unit, hence cells 4 and 5. A
// missing row gives "?", which keeps it apart from an empty text. Cells are split at plain commas,
// so a text holding one would not come back whole.
QByteArray CommandLine::stored(const char* column, int td) {
    const Result r = run({"table", "export", db()});
    for (const QString& line : r.out.split(u'\n')) {
        const QStringList cells = line.split(u',');
        if (cells.size() >= 6 && cells[0] == QString::number(td)) {
            return cells[QByteArray(column) == "name" ? 4 : 5].toUtf8();
        }
    }
    return "?";
}

} // namespace kiv::test
