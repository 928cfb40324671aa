// The window on a real X server (the test command runs these under Xvfb with a
// window manager): what the window system receives and does, which the
// offscreen platform cannot show.
#include "SimulatedMeter.h"
#include "WidgetTestHelpers.h"
#include "WindowAccount.h"
#include "WindowProgram.h"
#include "X11Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::control;
using kiv::test::onNextModal;
using kiv::test::X11Window;

namespace {

#define REQUIRE_X11()                                                                              \
    if (!X11Window::onX11()) {                                                                     \
        GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";                                 \
    }

// The caption the window manager shows, and the window the box belongs to.
struct Seen {
    std::optional<QString> caption;
    std::optional<WId> owner;
};

Seen seen(const QWidget* w) {
    const X11Window x(w->winId());
    return {x.text("_NET_WM_NAME"), x.window("WM_TRANSIENT_FOR")};
}

// Reads a dialog as the X server holds it, then closes it.
void readNextModal(QList<Seen>& into, std::function<void()> then = {}) {
    onNextModal([&into, then](QWidget* dialog) {
        into << seen(dialog);
        qobject_cast<QDialog*>(dialog)->reject();
        if (then) {
            then();
        }
    });
}

} // namespace

TEST(WindowOnX11, CaptionsReachTheWindowSystemExactly) {
    REQUIRE_X11();
    // The start-up without a table: its message, then the folder prompt.
    test::WindowAccount bare(false);
    WindowProgram asking(bare.config());
    QList<Seen> startUp;
    readNextModal(startUp, [&] { readNextModal(startUp); });
    EXPECT_FALSE(asking.start());
    ASSERT_EQ(startUp.size(), 2);
    EXPECT_EQ(startUp[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(startUp[1].caption, QStringLiteral("Kiv仪表"));
    for (const Seen& s : startUp) {
        EXPECT_EQ(s.owner, asking.form().winId());
    }

    test::WindowAccount account(true);
    WindowProgram program(account.config());
    ASSERT_TRUE(program.start());
    TForm1& form = program.form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(seen(&form).caption, QStringLiteral("KIV仪表显示"));

    // A message of the window, the port command's and the standard report.
    QList<Seen> boxes;
    readNextModal(boxes);
    control<QLineEdit>(form, "sbhedit")->setText(QStringLiteral("300"));
    readNextModal(boxes);
    control<QPushButton>(form, "Btnopencom")->click();
    readNextModal(boxes);
    control<QLineEdit>(form, "sbhedit")->setText(QStringLiteral("1a"));
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(boxes[1].caption, QStringLiteral("Kiv_仪表显示设置程序!"));
    EXPECT_EQ(boxes[2].caption, QStringLiteral("KIV仪表通讯软件"));
    for (const Seen& s : boxes) {
        EXPECT_EQ(s.owner, form.winId());
    }
}

TEST(WindowOnX11, TheWindowManagersCloseDuringARunStopsItBetweenFrames) {
    REQUIRE_X11();
    if (!X11Window::windowManagerRunning()) {
        GTEST_SKIP() << "needs a window manager to deliver WM_DELETE_WINDOW";
    }
    test::WindowAccount account(true);
    WindowProgram program(account.config());
    int exits = 0;
    program.session().setExitFunction([&] { ++exits; });
    ASSERT_TRUE(program.start());
    TForm1& form = program.form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // The meter answers two frames and leaves the third to wait: the close
    // request travels through the window manager while the run waits, however
    // long that takes, up to the wait's ceiling.
    sim::MeterOptions options;
    options.fault = sim::FaultMode::SilentAfter;
    options.faultValue = 2;
    test::SimulatedMeter meter(options);
    account.ports.set(TComPortNumber::pnCOM1, meter.path());
    test::chooseWorkingLine(form);
    control<QPushButton>(form, "Btnopencom")->click();
    ASSERT_TRUE(program.session().comm().PortOpen());
    control<QLineEdit>(form, "sbhedit")->setText("1");
    control<QLineEdit>(form, "tdedit")->setText("1");
    control<QCheckBox>(form, "shownamecb")->setChecked(true);
    control<QLineEdit>(form, "shownameEdit")->setText("AB");
    QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, &form, [&] {
        if (meter.frameLog().size() == 3) {
            X11Window(form.winId()).requestClose();
        }
    });
    // A message would wait for a click that never comes: take it down, and keep its text.
    QStringList messages;
    QTimer unexpected;
    QObject::connect(&unexpected, &QTimer::timeout, &form, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->reject();
        }
    });
    unexpected.start(10);
    control<QPushButton>(form, "btnpop")->click();
    unexpected.stop();

    EXPECT_EQ(meter.frameLog().size(), 3);
    EXPECT_FALSE(program.session().comm().PortOpen());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(exits, 0) << "the run waited past its ceiling: no close came";
    EXPECT_EQ(messages, QStringList());
    EXPECT_TRUE(account.storedName().isEmpty());
}

// The window as the X server shows it, with the window manager's frame, kept
// with the build for a look by eye.
TEST(WindowOnX11, Screenshot) {
    REQUIRE_X11();
    test::WindowAccount account(true);
    WindowProgram program(account.config());
    ASSERT_TRUE(program.start());
    TForm1& form = program.form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // A blinking text cursor would make the screen differ from one moment to the next.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    form.repaint();

    const QRect frame = form.frameGeometry();
    const QImage screen =
        form.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    QApplication::setCursorFlashTime(flash);
    const QString dir =
        qEnvironmentVariable("KIVMETER_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/artifacts");
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(screen.save(dir + QStringLiteral("/window-xcb.png")));

    // What the server shows inside the frame is what the window drew.
    ASSERT_EQ(screen.size(), frame.size());
    const QPoint client = form.geometry().topLeft() - frame.topLeft();
    const QImage drawn = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown =
        screen.copy(QRect(client, form.size())).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, drawn);
}
