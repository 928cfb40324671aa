// Whole-run figures against the simulated meter (in its own process, so that
// only the sender's CPU time is counted): a run of 33 frames at the fixed pace
// with the event-loop wait and with a wait that pumps messages without ever
// sleeping, held to the pace; the same run reply-paced, a 100-channel restore
// and `kivmeter apply` of 16 channels to one meter and to each of a bus of
// four, reply-paced over a line the meter keeps at 9600 baud and held to the
// meter's delay plus that line time; the bus again losing frames, with
// retries; the window's start-up to first paint; peak memory of the window
// and of `kivmeter send`. Prints one table row per figure.
#include "common/Dialogs.h"
#include "common/Gb2312.h"
#include "run/FixedPortChoices.h"
#include "run/FixedRunInputs.h"
#include "run/MeterSession.h"
#include "run/RunView.h"
#include "ui/WindowProgram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kiv {
namespace {

// Reports errors, so that a run that failed is seen; shows nothing else.
class QuietDialogs : public Dialogs {
public:
    void message(const QString& text, const QString&, MessageIcon icon) override {
        if (icon == MessageIcon::Error) {
            std::fprintf(stderr, "message: %s\n", text.toLocal8Bit().constData());
        }
    }
    std::optional<QString> prompt(const QString&, const QString&, const QString&, int) override {
        return {};
    }
    bool confirm(const QString&, const QString&) override { return false; }
};

class View : public RunView {
public:
    void showPanel(Panel) override {}
    void setProgressPosition(int position) override { progress_ = position; }
    int progressPosition() const override { return progress_; }
    void setSending(bool) override {}

private:
    int progress_ = 0;
};

// The reply-paced runs go over a line that the simulated meter keeps at 9600
// baud 8N1, so that their floor, frames x (the meter's delay + the line time
// of a frame and its reply, 20 + 5 characters), is one the run can reach.
constexpr int kLineBaud = 9600;
constexpr double kLineMsPerFrame = 25 * 10 * 1000.0 / kLineBaud;
constexpr int kReplyDelayMs = 10;

QString program() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kivmeter");
}

// Runs kivmeter quietly to its end; its exit status.
int kivmeter(const QStringList& arguments, int timeoutMs = 30000) {
    QProcess process;
    process.start(program(), arguments);
    process.waitForFinished(timeoutMs);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

double cpuSeconds(const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A simulated meter in its own process, keeping the line's time at lineBaud
// (0: none), and a channel table of `channels` channels, each with a name and
// a unit stored.
class Meter {
public:
    explicit Meter(int replyDelayMs = 0, int channels = 1, int lineBaud = 0,
                   const QStringList& more = {}) {
        QStringList arguments =
            QStringList{QStringLiteral("simulate"), QStringLiteral("--reply-delay-ms"),
                        QString::number(replyDelayMs)} +
            more;
        if (lineBaud > 0) {
            arguments << QStringLiteral("--line-baud") << QString::number(lineBaud);
        }
        process_.start(program(), arguments);
        process_.waitForReadyRead(10000);
        path_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
        QFile csv(folder_.filePath(QStringLiteral("channels.csv")));
        csv.open(QIODevice::WriteOnly);
        csv.write("td,nameaddr,unitaddr,puaddr,name,unit\n");
        for (int c = 1; c <= channels; ++c) {
            const int base = 0x100 * c;
            csv.write(QStringLiteral("%1,%2,%3,%4,仪表,kg\n")
                          .arg(c)
                          .arg(base, 4, 16, QLatin1Char('0'))
                          .arg(base + 0x40, 4, 16, QLatin1Char('0'))
                          .arg(base + 0x80, 4, 16, QLatin1Char('0'))
                          .toUpper()
                          .toUtf8());
        }
        csv.close();
        kivmeter({QStringLiteral("table"), QStringLiteral("init"), db(), QStringLiteral("--csv"),
                  csv.fileName()});
    }
    ~Meter() { stop(); }
    // Stops the meter; what it said of itself at the end (the counts of its frames).
    QString stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            process_.waitForFinished(5000);
        }
        return QString::fromLocal8Bit(process_.readAllStandardOutput());
    }
    QString path() const { return path_; }
    QString db() const { return folder_.filePath(QStringLiteral("db")); }
    QString file(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString path_;
};

// One row, held to its floor; false, and the row marked as a fault, when the
// figure is below it: no correct run can be faster than the pace or the line
// allows, so such a figure means replies were counted for frames they did
// not answer.
bool printRow(const QString& what, double wallSeconds, double cpu, double goalSeconds,
              const QString& goal) {
    const bool possible = wallSeconds >= 0.999 * goalSeconds;
    QTextStream(stdout) << QStringLiteral(
                               "| %1 | %2 s | %3 x %4 s %5%6 | CPU %7 s = %8 % of wall |\n")
                               .arg(what)
                               .arg(wallSeconds, 0, 'f', 3)
                               .arg(wallSeconds / goalSeconds, 0, 'f', 4)
                               .arg(goalSeconds, 0, 'f', 2)
                               .arg(goal)
                               .arg(possible ? QString()
                                             : QStringLiteral(" FAULT: below its floor"))
                               .arg(cpu, 0, 'f', 3)
                               .arg(100.0 * cpu / wallSeconds, 0, 'f', 2);
    return possible;
}

// A count the meter printed at its end: "dropped: 7".
int meterCount(const QString& summary, const QString& name) {
    const qsizetype at = summary.indexOf(name + QStringLiteral(": "));
    if (at < 0) {
        return -1;
    }
    return summary.mid(at + name.size() + 2).section(u',', 0, 0).toInt();
}

// One run of name, unit and print unit (33 frames) in this process.
int wholeRun(bool spin, const FramePacing& pacing, int replyDelayMs) {
    Meter meter(replyDelayMs, 1, pacing.pace == Pace::Reply ? kLineBaud : 0);
    QuietDialogs dialogs;
    RunConfig config;
    config.pacing = pacing;
    config.fontFolder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kivmeter/fonts");
    config.databaseFolder = meter.db();
    MeterSession session(dialogs, config);
    if (spin) {
        // A busy wait: pump messages in a loop that never sleeps.
        session.setFixedWait([](int ms) {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < ms) {
                QCoreApplication::processEvents();
            }
        });
    }
    if (!session.start()) {
        return 1;
    }
    session.setPortPath(meter.path());
    if (!session.openPort(FixedPortChoices())) {
        return 1;
    }
    FixedRunInputs inputs;
    inputs.chosenModel = DisplayModel::r_vfd;
    inputs.channel = QStringLiteral("1");
    inputs.device = QStringLiteral("1");
    inputs.texts.name = *Gb2312::encode(QStringLiteral("仪表"));
    inputs.texts.unit = "kg";
    inputs.texts.printUnit = "kg";
    View view;

    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer wall;
    wall.start();
    const auto outcome = session.send(inputs, view);
    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    getrusage(RUSAGE_SELF, &after);
    const double cpu = cpuSeconds(after) - cpuSeconds(before);
    bool possible = true;
    if (pacing.pace == Pace::Fixed) {
        possible = printRow(
            QStringLiteral("whole run, 33 frames, fixed pace %1 ms, %2 wait")
                .arg(pacing.frameWaitMs)
                .arg(spin ? QStringLiteral("spinning") : QStringLiteral("event-loop")),
            wallSeconds, cpu, 33 * pacing.frameWaitMs / 1000.0, QStringLiteral("(the pace)"));
    } else {
        possible = printRow(QStringLiteral("whole run, 33 frames, reply pace, meter answering in "
                                           "%1 ms on a %2-baud line")
                                .arg(replyDelayMs)
                                .arg(kLineBaud),
                            wallSeconds, cpu, 33 * (replyDelayMs + kLineMsPerFrame) / 1000.0,
                            QStringLiteral("(meter delay + line time)"));
    }
    return outcome == RunOutcome::Done && possible ? 0 : 1;
}

// `kivmeter restore` of 100 channels reply-paced, timed as a whole process.
int restoreRun() {
    constexpr int kChannels = 100;
    Meter meter(kReplyDelayMs, kChannels, kLineBaud);
    rusage before{}, after{};
    getrusage(RUSAGE_CHILDREN, &before);
    QElapsedTimer wall;
    wall.start();
    const int status =
        kivmeter({QStringLiteral("restore"), QStringLiteral("--port"), meter.path(),
                  QStringLiteral("--model"), QStringLiteral("r_vfd"), QStringLiteral("--device"),
                  QStringLiteral("1"), QStringLiteral("--db-folder"), meter.db(),
                  QStringLiteral("--pace"), QStringLiteral("reply")},
                 600000);
    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    getrusage(RUSAGE_CHILDREN, &after);
    // The children include the table's own set-up: only the restore's share is tiny by
    // comparison, so the figure is an upper bound.
    const double cpu = cpuSeconds(after) - cpuSeconds(before);
    const bool possible =
        printRow(QStringLiteral("kivmeter restore, %1 channels, reply pace, meter answering in %2 "
                                "ms on a %3-baud line")
                     .arg(kChannels)
                     .arg(kReplyDelayMs)
                     .arg(kLineBaud),
                 wallSeconds, cpu, kChannels * 32 * (kReplyDelayMs + kLineMsPerFrame) / 1000.0,
                 QStringLiteral("(meter delay + line time)"));
    return possible ? status : 1;
}

int spawnMeasured(const QStringList& args, rusage& usage);

// A sheet of `channels` channels (name, unit and print unit: 33 frames each)
// for each of `devices` meters.
QString writeSheet(const Meter& meter, int devices, int channels) {
    QFile sheet(meter.file(QStringLiteral("job.csv")));
    sheet.open(QIODevice::WriteOnly);
    sheet.write("device,channel,name,unit,print_unit\n");
    for (int d = 1; d <= devices; ++d) {
        for (int c = 1; c <= channels; ++c) {
            sheet.write(QStringLiteral("%1,%2,仪表,kg,kg\n").arg(d).arg(c).toUtf8());
        }
    }
    return sheet.fileName();
}

// The plainest sender that waits for each CR (bench/reply-baseline.py, with
// Debian's pyserial), over the same frames against the same meter: the figure
// kivmeter's reply pace is held to beside its floor. Its seconds; -1 when it
// could not run.
double baselineSeconds(const QString& framesFile, int devices, int channels) {
    Meter meter(kReplyDelayMs, channels, kLineBaud,
                {QStringLiteral("--device"), QStringLiteral("1-%1").arg(devices)});
    QProcess script;
    script.start(
        QStringLiteral("/usr/bin/python3"),
        {QCoreApplication::applicationDirPath() + QStringLiteral("/../../bench/reply-baseline.py"),
         meter.path(), framesFile});
    if (!script.waitForFinished(1200000) || script.exitCode() != 0) {
        std::fprintf(stderr, "reply-baseline.py: %s\n", script.readAllStandardError().constData());
        return -1;
    }
    return script.readAllStandardOutput().trimmed().toDouble();
}

// `kivmeter apply` of 16 channels to each of `devices` meters on one line,
// reply-paced, timed as a whole process, held to the meter's delay plus the
// line time and (for one meter) to the plain sender. With drops, the meter
// loses 5 % of the frames at random (the same ones each time) and the job
// retries up to 3 times; a lost try costs its frame's line time and the wait,
// the meter's pace of 800 ms, which the floor counts for each.
int applyRun(int devices, bool drops) {
    constexpr int kChannels = 16;
    constexpr int kDropWaitMs = 800;
    QStringList bus = {QStringLiteral("--device"), QStringLiteral("1-%1").arg(devices)};
    if (drops) {
        bus << QStringLiteral("--fault") << QStringLiteral("drop:0.05") << QStringLiteral("--seed")
            << QStringLiteral("1");
    }
    Meter meter(kReplyDelayMs, kChannels, kLineBaud, bus);
    const QString sheet = writeSheet(meter, devices, kChannels);
    const QString report = meter.file(QStringLiteral("report.csv"));
    QStringList arguments = {QStringLiteral("apply"),       sheet,
                             QStringLiteral("--port"),      meter.path(),
                             QStringLiteral("--model"),     QStringLiteral("r_vfd"),
                             QStringLiteral("--db-folder"), meter.db(),
                             QStringLiteral("--pace"),      QStringLiteral("reply"),
                             QStringLiteral("--report"),    report};
    if (drops) {
        arguments << QStringLiteral("--retries") << QStringLiteral("3")
                  << QStringLiteral("--frame-wait-ms") << QString::number(kDropWaitMs);
    }
    rusage before{}, after{};
    getrusage(RUSAGE_CHILDREN, &before);
    QElapsedTimer wall;
    wall.start();
    const int status = kivmeter(arguments, 1200000);
    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    getrusage(RUSAGE_CHILDREN, &after);
    const double cpu = cpuSeconds(after) - cpuSeconds(before);
    const int dropped = meterCount(meter.stop(), QStringLiteral("dropped"));
    const int frames = devices * kChannels * 33;
    const QString what = devices == 1
                             ? QStringLiteral("kivmeter apply, 16 channels of one meter")
                             : QStringLiteral("kivmeter apply, 16 channels of each of %1 meters "
                                              "on one line")
                                   .arg(devices);
    const QString line = QStringLiteral(" (%1 frames), reply pace, meter answering in %2 ms on a "
                                        "%3-baud line")
                             .arg(frames)
                             .arg(kReplyDelayMs)
                             .arg(kLineBaud);
    const double floor = frames * (kReplyDelayMs + kLineMsPerFrame) / 1000.0;
    if (!drops) {
        bool possible = printRow(what + line, wallSeconds, cpu, floor,
                                 QStringLiteral("(meter delay + line time)"));
        if (devices == 1) {
            const QString framesFile = meter.file(QStringLiteral("frames.txt"));
            kivmeter({QStringLiteral("apply"), sheet, QStringLiteral("--model"),
                      QStringLiteral("r_vfd"), QStringLiteral("--db-folder"), meter.db(),
                      QStringLiteral("--dry-run"), QStringLiteral("--frames"), framesFile});
            const double plain = baselineSeconds(framesFile, devices, kChannels);
            QTextStream(stdout)
                << QStringLiteral("| a plain pyserial sender waiting for each CR, the same %1 "
                                  "frames | %2 s | %3 x the floor; kivmeter apply %4 x it | |\n")
                       .arg(frames)
                       .arg(plain, 0, 'f', 3)
                       .arg(plain / floor, 0, 'f', 4)
                       .arg(wallSeconds / plain, 0, 'f', 4);
            possible = possible && plain > 0;
        }
        return possible ? status : 1;
    }
    // What the report says of every row.
    QFile rows(report);
    int written = 0;
    int retried = 0;
    int total = 0;
    if (rows.open(QIODevice::ReadOnly)) {
        rows.readLine();
        while (!rows.atEnd()) {
            const QList<QByteArray> cells = rows.readLine().split(',');
            ++total;
            written += cells.value(7) == "written" ? 1 : 0;
            retried += cells.value(10).toInt();
        }
    }
    const double lostFloor = dropped * (kDropWaitMs + 20 * 10 * 1000.0 / kLineBaud) / 1000.0;
    const bool possible = printRow(
        QStringLiteral("%1%2, losing 5 % of the frames (%3 tries lost), --retries 3, "
                       "--frame-wait-ms %4: %5 of %6 channels written, %7 frames sent again")
            .arg(what, line)
            .arg(dropped)
            .arg(kDropWaitMs)
            .arg(written)
            .arg(total)
            .arg(retried),
        wallSeconds, cpu, floor + lostFloor,
        QStringLiteral("(meter delay + line time, and each lost try's line time and wait)"));
    return status == 0 && written == devices * kChannels && possible ? 0 : 1;
}

// Peak memory of `kivmeter apply` for a sheet of 4,096 rows (64 channels of
// each of 64 meters on one line, a meter that answers at once): memory must
// not grow with the job.
int applyMemory() {
    constexpr int kDevices = 64;
    constexpr int kChannels = 64;
    Meter meter(0, kChannels, 0,
                {QStringLiteral("--device"), QStringLiteral("1-%1").arg(kDevices)});
    const QString sheet = writeSheet(meter, kDevices, kChannels);
    rusage usage{};
    const QStringList args = {QStringLiteral("apply"),       sheet,
                              QStringLiteral("--port"),      meter.path(),
                              QStringLiteral("--model"),     QStringLiteral("r_vfd"),
                              QStringLiteral("--db-folder"), meter.db(),
                              QStringLiteral("--pace"),      QStringLiteral("reply")};
    const int status = spawnMeasured(args, usage);
    QTextStream(stdout) << QStringLiteral("| peak memory of kivmeter apply, %1 rows (%2 frames) | "
                                          "%3 MiB | | |\n")
                               .arg(kDevices * kChannels)
                               .arg(kDevices * kChannels * 33)
                               .arg(static_cast<double>(usage.ru_maxrss) / 1024.0, 0, 'f', 1);
    return status;
}

// A 64-row sheet (16 channels of each of four meters) applied again after 3
// of its rows changed, with --changed-only, held to the floor of those 3
// rows' frames. The first apply goes to a meter that answers at once and
// keeps no line time, which makes the record; the second to the line-timed one.
int applyChanged() {
    constexpr int kDevices = 4;
    constexpr int kChannels = 16;
    const QStringList bus = {QStringLiteral("--device"), QStringLiteral("1-%1").arg(kDevices)};
    Meter timed(kReplyDelayMs, kChannels, kLineBaud, bus);
    const QString sheet = writeSheet(timed, kDevices, kChannels);
    {
        Meter fast(0, 1, 0, bus);
        if (kivmeter({QStringLiteral("apply"), sheet, QStringLiteral("--port"), fast.path(),
                      QStringLiteral("--model"), QStringLiteral("r_vfd"),
                      QStringLiteral("--db-folder"), timed.db(), QStringLiteral("--pace"),
                      QStringLiteral("reply")},
                     600000) != 0) {
            return 1;
        }
    }
    QFile file(sheet);
    file.open(QIODevice::ReadOnly);
    QByteArray text = file.readAll();
    file.close();
    text.replace("1,5,仪表,kg,kg", "1,5,温度,kg,kg");
    text.replace("3,9,仪表,kg,kg", "3,9,仪表,m,kg");
    text.replace("4,16,仪表,kg,kg", "4,16,仪表,kg,C");
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
    file.close();
    rusage before{}, after{};
    getrusage(RUSAGE_CHILDREN, &before);
    QElapsedTimer wall;
    wall.start();
    const int status =
        kivmeter({QStringLiteral("apply"), sheet, QStringLiteral("--port"), timed.path(),
                  QStringLiteral("--model"), QStringLiteral("r_vfd"), QStringLiteral("--db-folder"),
                  timed.db(), QStringLiteral("--pace"), QStringLiteral("reply"),
                  QStringLiteral("--changed-only")},
                 600000);
    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    getrusage(RUSAGE_CHILDREN, &after);
    const int accepted = meterCount(timed.stop(), QStringLiteral("frames accepted"));
    const bool possible = printRow(
        QStringLiteral("kivmeter apply --changed-only of a 64-row sheet again with 3 rows changed "
                       "(%1 frames went out), reply pace, meter answering in %2 ms on a %3-baud "
                       "line")
            .arg(accepted)
            .arg(kReplyDelayMs)
            .arg(kLineBaud),
        wallSeconds, cpuSeconds(after) - cpuSeconds(before),
        3 * 33 * (kReplyDelayMs + kLineMsPerFrame) / 1000.0,
        QStringLiteral("(the 3 rows' meter delay + line time)"));
    return status == 0 && accepted == 3 * 33 && possible ? 0 : 1;
}

// Runs kivmeter to its end with its output dropped; its status, and the
// kernel's account of it in usage (its peak memory among it).
int spawnMeasured(const QStringList& args, rusage& usage) {
    QList<QByteArray> bytes{program().toLocal8Bit()};
    for (const QString& a : args) {
        bytes << a.toLocal8Bit();
    }
    std::vector<char*> argv;
    for (QByteArray& b : bytes) {
        argv.push_back(b.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        return 1;
    }
    int status = 0;
    wait4(pid, &status, 0, &usage);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

// Peak memory of `kivmeter send` for a whole run.
int sendMemory() {
    Meter meter;
    const QStringList args = {QStringLiteral("send"),
                              QStringLiteral("--port"),
                              meter.path(),
                              QStringLiteral("--model"),
                              QStringLiteral("r_vfd"),
                              QStringLiteral("--device"),
                              QStringLiteral("1"),
                              QStringLiteral("--channel"),
                              QStringLiteral("1"),
                              QStringLiteral("--name"),
                              QStringLiteral("仪表"),
                              QStringLiteral("--unit"),
                              QStringLiteral("kg"),
                              QStringLiteral("--print-unit"),
                              QStringLiteral("kg"),
                              QStringLiteral("--db-folder"),
                              meter.db(),
                              QStringLiteral("--frame-wait-ms"),
                              QStringLiteral("20")};
    rusage usage{};
    const int status = spawnMeasured(args, usage);
    QTextStream(stdout) << QStringLiteral(
                               "| peak memory of kivmeter send (whole run) | %1 MiB | | |\n")
                               .arg(static_cast<double>(usage.ru_maxrss) / 1024.0, 0, 'f', 1);
    return status;
}

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }
    bool painted = false;
};

int window(const QElapsedTimer& sinceStart, int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir data;
    kivmeter({QStringLiteral("table"), QStringLiteral("init"),
              data.path() + QStringLiteral("/kivmeter")});
    QuietDialogs dialogs;
    RunConfig config;
    config.databaseFolder = data.path() + QStringLiteral("/kivmeter");
    WindowProgram program(dialogs, config);
    FirstPaint paint;
    program.form().installEventFilter(&paint);
    if (!program.start()) {
        return 1;
    }
    QApplication::exec();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QTextStream(stdout) << QStringLiteral("| window start-up to first paint (%1) | %2 ms | | |\n")
                               .arg(QGuiApplication::platformName())
                               .arg(sinceStart.elapsed());
    QTextStream(stdout) << QStringLiteral("| peak memory of the window | %1 MiB | | |\n")
                               .arg(static_cast<double>(usage.ru_maxrss) / 1024.0, 0, 'f', 1);
    return paint.painted ? 0 : 1;
}

} // namespace
} // namespace kiv

int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "window") {
        return kiv::window(sinceStart, argc, argv);
    }
    QCoreApplication app(argc, argv);
    const int frameWait = argc > 2 ? QByteArray(argv[2]).toInt() : 800;
    if (mode == "run" || mode == "spin") {
        return kiv::wholeRun(mode == "spin", {kiv::Pace::Fixed, frameWait, 0}, 0);
    }
    if (mode == "reply") {
        return kiv::wholeRun(false, {kiv::Pace::Reply, 800, 0}, kiv::kReplyDelayMs);
    }
    if (mode == "restore-reply") {
        return kiv::restoreRun();
    }
    if (mode == "apply" || mode == "apply-drop") {
        return kiv::applyRun(argc > 2 ? QByteArray(argv[2]).toInt() : 1, mode == "apply-drop");
    }
    if (mode == "send-memory") {
        return kiv::sendMemory();
    }
    if (mode == "apply-memory") {
        return kiv::applyMemory();
    }
    if (mode == "apply-changed") {
        return kiv::applyChanged();
    }
    std::fprintf(
        stderr,
        "usage: kivmeter-bench-run run|spin [FRAME_WAIT_MS] | reply | "
        "restore-reply | apply DEVICES | apply-drop DEVICES | apply-changed | send-memory | "
        "apply-memory | "
        "window\n");
    return 2;
}
