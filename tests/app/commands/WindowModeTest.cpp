/*
 * Checks how the program starts its window when the platform cannot come up, and what happens to
 * Qt's messages when it can. The first test runs the built program as a child process with a
 * controlled environment and reads its stderr and exit code. The second works inside the test
 * process, with a message handler that records what PlatformStart lets through.
 */
#include "app/cli/PlatformStart.h"
#include "support/EventWait.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// A display number that no server here answers on: neither its socket file
// nor the abstract socket of that name exists.
QString unservedDisplay() {
    // Linux lists the open Unix sockets here, abstract ones with a leading @. If it cannot be read
    // the list is empty and the file check alone decides.
    QFile unix(QStringLiteral("/proc/net/unix"));
    const QByteArray sockets = unix.open(QIODevice::ReadOnly) ? unix.readAll() : QByteArray();
    // Has no upper end: it returns at the first free number, such as :4712 when 4711 is taken.
    for (int n = 4711;; ++n) {
        const QString path = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        // The newline closes the name, so a socket X47110 does not make X4711 look taken.
        if (!QFile::exists(path) && !sockets.contains(("@" + path + "\n").toLatin1())) {
            return QStringLiteral(":%1").arg(n);
        }
    }
}

// At file scope because Qt takes a plain function pointer as handler, which can capture nothing.
QList<QtMsgType> passed;
void record(QtMsgType type, const QMessageLogContext&, const QString&) {
    passed << type;
}

} // namespace

// Without a desktop the window mode says in both languages what it needs and
// where the commands are, and ends with 1; Qt's abort and its advice to
// reinstall never come.
TEST(WindowMode, WithoutADesktopSaysSoAndEndsWith1) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows always has its desktop";
#endif
    const struct {
        const char* how;
        // "NAME=value" is set as written; a bare name gets a display number nobody serves.
        QStringList set;
        const char* detail;
    } cases[] = {
        {"no display named", {}, "DISPLAY and WAYLAND_DISPLAY are not set"},
        {"a display that no server answers", {"DISPLAY"}, "could not connect to display :"},
        {"the X platform chosen without a display", {"QT_QPA_PLATFORM=xcb"}, "could not connect"},
        {"a Wayland display and no X one",
         {"WAYLAND_DISPLAY=wayland-kiv-none"},
         "could not connect"},
    };
    for (const auto& c : cases) {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Inherited values go first, or the desktop of the machine running the tests could serve
        // the window.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            env.remove(name);
        }
        env.insert("XDG_CONFIG_HOME", home.filePath("config"));
        env.insert("XDG_DATA_HOME", home.filePath("data"));
        // A Wayland display name is looked up in this directory, which is new and empty, so
        // wayland-kiv-none cannot exist.
        env.insert("XDG_RUNTIME_DIR", home.path());
        for (const QString& setting : c.set) {
            const QString value =
                setting.contains(u'=') ? setting.section(u'=', 1) : unservedDisplay();
            env.insert(setting.section(u'=', 0, 0), value);
        }
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(KIVMETER_PROGRAM), QStringList());
        program.closeWriteChannel();
        // A program that did open its window would keep running; the limit turns that into a
        // failure.
        ASSERT_TRUE(
            kiv::test::waitUntil([&] { return program.state() == QProcess::NotRunning; }, 60s))
            << c.how;
        const QString err = QString::fromUtf8(program.readAllStandardError());
        // An abort ends the process by a signal and shows as CrashExit, where the exit code means
        // nothing.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.how;
        EXPECT_EQ(program.exitCode(), 1) << c.how << ": " << err.toStdString();
        for (const QString& part :
             {QStringLiteral("窗口需要图形桌面"), QStringLiteral("The window needs a desktop"),
              QStringLiteral("kivmeter --help"), QString::fromUtf8(c.detail)}) {
            EXPECT_TRUE(err.contains(part)) << c.how << ": " << err.toStdString();
        }
        // Chinese comes before English. A missing text would give -1, which is why both are
        // checked for presence above.
        EXPECT_LT(err.indexOf(QStringLiteral("窗口需要")),
                  err.indexOf(QStringLiteral("The window")));
        EXPECT_FALSE(err.contains(QStringLiteral("Reinstalling"))) << c.how;
    }
}

// A platform that starts: Qt's messages meanwhile reach the handler before,
// once it has started.
TEST(WindowMode, QtsMessagesDuringAPlatformStartThatWorksGoOn) {
    passed.clear();
    // Installed before the watch is made, so that it is the handler the held messages go back to.
    const QtMessageHandler before = qInstallMessageHandler(record);
    {
        // The scope is the start itself: messages are held while the object lives and passed on,
        // in order, by the time the block ends.
        const kiv::PlatformStart watch;
        qWarning("held while the platform starts");
        qInfo("and this");
        EXPECT_TRUE(passed.isEmpty());
    }
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(passed, (QList<QtMsgType>{QtWarningMsg, QtInfoMsg}));
    qInstallMessageHandler(before);
}
