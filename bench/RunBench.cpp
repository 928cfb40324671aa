// Whole-run figures: a run of 33 frames against the simulated meter (in its
// own process, so that only the sender's CPU time is counted), with the
// event-loop wait and with a spinning wait as the original platform's; the
// window's start-up to first paint; peak memory of the window and of
// `kivmeter send`. Prints one table row per figure.
#include "ChannelTable.h"
#include "DeviceNumberSource.h"
#include "Dialogs.h"
#include "DisplaySettingRun.h"
#include "FontFolder.h"
#include "Gb2312.h"
#include "GlyphTransfer.h"
#include "MainWindow.h"
#include "RunInputs.h"
#include "RunView.h"
#include "TComm1.h"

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

class SilentDialogs : public Dialogs {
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

class Inputs : public RunInputs {
public:
    int modelIndex() const override { return 0; }
    bool nameTicked() const override { return true; }
    bool unitTicked() const override { return true; }
    bool printUnitTicked() const override { return true; }
    QString channelText() const override { return QStringLiteral("1"); }
    QString deviceNumberText() const override { return QStringLiteral("1"); }
    QByteArray nameText() const override { return *Gb2312::encode(QStringLiteral("仪表")); }
    QByteArray unitText() const override { return "kg"; }
    QByteArray printUnitText() const override { return "kg"; }
};

class View : public RunView {
public:
    void setPanelHeight(int pixels) override { panel_ = pixels; }
    int panelHeight() const override { return panel_; }
    void setProgressPosition(int position) override { progress_ = position; }
    int progressPosition() const override { return progress_; }
    void setSending(bool) override {}

private:
    int panel_ = 218;
    int progress_ = 0;
};

QString program() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/kivmeter");
}

// Runs kivmeter quietly to its end.
void kivmeter(const QStringList& arguments) {
    QProcess process;
    process.start(program(), arguments);
    process.waitForFinished(30000);
}

double cpuSeconds(const rusage& u) {
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A simulated meter in its own process, and a channel table for channel 1.
class Meter {
public:
    Meter() {
        process_.start(program(), {QStringLiteral("simulate")});
        process_.waitForReadyRead(10000);
        path_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
        QFile csv(folder_.filePath(QStringLiteral("channels.csv")));
        csv.open(QIODevice::WriteOnly);
        csv.write("td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n");
        csv.close();
        kivmeter({QStringLiteral("table"), QStringLiteral("init"), db(), QStringLiteral("--csv"),
                  csv.fileName()});
    }
    ~Meter() {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    QString path() const { return path_; }
    QString db() const { return folder_.filePath(QStringLiteral("db")); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString path_;
};

int wholeRun(bool spin, int frameWaitMs) {
    Meter meter;
    SilentDialogs dialogs;
    FixedDeviceNumber device(QStringLiteral("1"));
    GlyphTransfer transfer(dialogs, device, FontFolder::locate());
    transfer.setPacing({Pace::Fixed, frameWaitMs, 0});
    ChannelTable table;
    table.setFolder(meter.db());
    table.connect();
    TComm comm(dialogs);
    comm.setPortPath(meter.path());
    comm.setPortOpen(true);
    DisplaySettingRun run(dialogs, comm, table, transfer);
    if (spin) {
        // The original wait: pump messages in a loop that never sleeps.
        run.framePort().setFixedWait([](int ms) {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < ms) {
                QCoreApplication::processEvents();
            }
        });
    }
    Inputs inputs;
    View view;

    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer wall;
    wall.start();
    const auto outcome = run.btnpopClick(inputs, view);
    const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
    getrusage(RUSAGE_SELF, &after);
    const double cpu = cpuSeconds(after) - cpuSeconds(before);
    const double pace = 33 * frameWaitMs / 1000.0;
    QTextStream(stdout) << QStringLiteral("| whole run, 33 frames at %1 ms, %2 wait | %3 s | %4 x "
                                          "%5 s | CPU %6 s = %7 % of wall |\n")
                               .arg(frameWaitMs)
                               .arg(spin ? QStringLiteral("spinning")
                                         : QStringLiteral("event-loop"))
                               .arg(wallSeconds, 0, 'f', 3)
                               .arg(wallSeconds / pace, 0, 'f', 4)
                               .arg(pace, 0, 'f', 1)
                               .arg(cpu, 0, 'f', 3)
                               .arg(100.0 * cpu / wallSeconds, 0, 'f', 2);
    return outcome == DisplaySettingRun::Outcome::Done ? 0 : 1;
}

// Peak memory of `kivmeter send` for a whole run, from the kernel's account of the child.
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
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    QTextStream(stdout) << QStringLiteral(
                               "| peak memory of kivmeter send (whole run) | %1 MiB | | |\n")
                               .arg(static_cast<double>(usage.ru_maxrss) / 1024.0, 0, 'f', 1);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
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
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    kivmeter({QStringLiteral("table"), QStringLiteral("init"),
              data.path() + QStringLiteral("/kivmeter")});
    SilentDialogs dialogs;
    MainWindow main(dialogs, [] {});
    FirstPaint paint;
    main.form().installEventFilter(&paint);
    QElapsedTimer own;
    own.start();
    if (!main.start()) {
        return 1;
    }
    main.form().show();
    app.exec();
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
    if (mode == "run") {
        return kiv::wholeRun(false, frameWait);
    }
    if (mode == "spin") {
        return kiv::wholeRun(true, frameWait);
    }
    if (mode == "send-memory") {
        return kiv::sendMemory();
    }
    std::fprintf(stderr,
                 "usage: kivmeter-bench-run run|spin [FRAME_WAIT_MS] | send-memory | window\n");
    return 2;
}
