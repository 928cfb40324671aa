// The window on a real X server (the test command runs these under Xvfb with a
// window manager): what the window system receives and does, which the
// offscreen platform cannot show.
#include "WidgetTestHelpers.h"
#include "WindowAccount.h"
#include "WindowLanguage.h"
#include "support/EventWait.h"
#include "support/PtyPair.h"
#include "support/SimulatedMeter.h"
#include "support/SqlFile.h"
#include "support/X11Window.h"
#include "ui/ChannelTableWindow.h"
#include "ui/FrameLogDialog.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowProgram.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <limits>
#include <tuple>

using namespace kiv;
using kiv::test::control;
using kiv::test::onNextModal;
using kiv::test::X11Window;
using namespace std::chrono_literals;

namespace {

// Keysyms, as the X protocol numbers them.
constexpr quint32 kTab = 0xff09;
constexpr quint32 kReturn = 0xff0d;
constexpr quint32 kKeypadEnter = 0xff8d;
constexpr quint16 kControlMask = 4;

// Channels 2 to 4 beside the account's channel 1, with the texts last stored.
void addChannels(const test::WindowAccount& account) {
    test::execSql(account.folder() + "/Kiv_ChanDisplay.db",
                  "UPDATE Kiv_ChanDisplay SET name = x'D2C7B1ED', unit = 'kg' WHERE td = 1;"
                  "INSERT INTO Kiv_ChanDisplay VALUES (2, '0200', '0240', '0280', x'CEC2B6C8', "
                  "x'A1E6');"
                  "INSERT INTO Kiv_ChanDisplay VALUES (3, '0300', '0340', '0380', x'D1B9C1A6', "
                  "'kPa');"
                  "INSERT INTO Kiv_ChanDisplay VALUES (4, '0400', '0440', '0480', '', '');");
}

// Saves a top-level window as the X server shows it, frame and all, for a
// look by eye (and for the README, see scripts/screenshots.sh).
QImage saveScreen(QWidget& window, const QString& name) {
    // A blinking text cursor would make the screen differ from one moment to the next.
    const int flash = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    window.repaint();
    const QRect frame = WindowPlacement::frameOf(window);
    const QImage screen = window.screen()
                              ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                              .toImage();
    QApplication::setCursorFlashTime(flash);
    const QString dir =
        qEnvironmentVariable("KIVMETER_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/artifacts");
    EXPECT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(screen.save(dir + u'/' + name));
    return screen;
}

#define REQUIRE_X11()                                                                              \
    if (!X11Window::onX11()) {                                                                     \
        GTEST_SKIP() << "needs an X server (QT_QPA_PLATFORM=xcb)";                                 \
    }

// The caption the window manager shows, the window the box belongs to, and
// where it shows the box, frame and all.
struct Seen {
    std::optional<QString> caption;
    std::optional<WId> owner;
    std::optional<QRect> frame;
};

Seen seen(QWidget* w) {
    // Framed and placed by the window manager once the server shows it.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    const X11Window x(w->winId());
    return {x.text("_NET_WM_NAME"), x.window("WM_TRANSIENT_FOR"), x.frame()};
}

// How far the centre of one frame lies from the other's, in both directions.
int offCentre(const std::optional<QRect>& frame, const std::optional<QRect>& on) {
    if (!frame || !on) {
        return std::numeric_limits<int>::max();
    }
    return (frame->center() - on->center()).manhattanLength();
}

// How far a box centred on the table window may lie off its centre: the
// manager gives the resizable window a grip along its bottom and a box none,
// so the box's frame comes out a few pixels shorter than the placement takes.
constexpr int kOnTheTableWindow = 4;

// Reads a dialog as the X server holds it, then closes it.
void readNextModal(QList<Seen>& into, const std::function<void()>& then = {}) {
    onNextModal([&into, then](QWidget* dialog) {
        into << seen(dialog);
        qobject_cast<QDialog*>(dialog)->reject();
        if (then) {
            then();
        }
    });
}

// Runs action, taking down every message box that comes meanwhile (it would
// wait for a click that never comes); their texts.
QStringList messagesDuring(const std::function<void()>& action) {
    QStringList messages;
    QTimer unexpected;
    QObject::connect(&unexpected, &QTimer::timeout, &unexpected, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->reject();
        }
    });
    unexpected.start(10);
    action();
    return messages;
}

} // namespace

TEST(WindowOnX11, CaptionsReachTheWindowSystemExactly) {
    REQUIRE_X11();
    // The start-up without a table: the first start's choice, another
    // folder; its message, then the folder prompt.
    test::WindowAccount bare(false);
    WindowProgram asking(bare.config());
    QList<Seen> startUp;
    onNextModal([&](QWidget* choice) {
        startUp << seen(choice);
        control<QPushButton>(*choice, "otherFolder")->click();
        readNextModal(startUp, [&] { readNextModal(startUp); });
    });
    EXPECT_FALSE(asking.start());
    ASSERT_EQ(startUp.size(), 3);
    EXPECT_EQ(startUp[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(startUp[1].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(startUp[2].caption, QStringLiteral("Kiv仪表"));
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
    // The port lost: the window's own caption, not the serial component's.
    test::PtyPair line;
    account.ports.set(TComPortNumber::pnCOM1, line.slavePath());
    test::chooseWorkingLine(form);
    control<QPushButton>(form, "Btnopencom")->click();
    ASSERT_TRUE(program.session().portOpen());
    readNextModal(boxes);
    line.closeMaster();
    ASSERT_TRUE(test::waitUntil([&] { return boxes.size() == 4; }));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(boxes[1].caption, QStringLiteral("Kiv_仪表显示设置程序!"));
    EXPECT_EQ(boxes[2].caption, QStringLiteral("KIV仪表通讯软件"));
    EXPECT_EQ(boxes[3].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    const std::optional<QRect> window = X11Window(form.winId()).frame();
    for (const Seen& s : boxes) {
        EXPECT_EQ(s.owner, form.winId());
        // Centred on the window as the screen shows both, to the pixel that
        // halving an odd size leaves.
        EXPECT_LE(offCentre(s.frame, window), 2) << s.caption.value_or(QString()).toStdString();
    }
}

// The window asks the window manager for a title bar without a maximise
// button. Managers that follow the Motif hints leave the button out; openbox
// draws its three buttons whatever a window asks, but offers no maximise.
TEST(WindowOnX11, TheFixedSizeWindowAsksForNoMaximiseButton) {
    REQUIRE_X11();
    if (!X11Window::windowManagerRunning()) {
        GTEST_SKIP() << "needs a window manager to decorate the window";
    }
    test::WindowAccount account(true);
    WindowProgram program(account.config());
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.form()));
    const X11Window window(program.form().winId());
    // The decorations asked for (Motif hints: flags, functions, decorations):
    // a title with its minimise and close, no maximise.
    constexpr quint32 kDecorationsGiven = 2, kTitle = 0x08, kMinimise = 0x20, kMaximise = 0x40;
    constexpr quint32 kMaximiseFunction = 0x10, kCloseFunction = 0x20;
    const QList<quint32> hints = window.numbers("_MOTIF_WM_HINTS");
    ASSERT_GE(hints.size(), 3);
    ASSERT_TRUE(hints[0] & kDecorationsGiven);
    EXPECT_EQ(hints[2] & (kTitle | kMinimise | kMaximise), kTitle | kMinimise);
    EXPECT_EQ(hints[1] & (kMaximiseFunction | kCloseFunction), kCloseFunction);
    // What the window manager then offers.
    const QStringList actions = window.atoms("_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_CLOSE")) << actions.join(' ').toStdString();
    EXPECT_TRUE(actions.contains("_NET_WM_ACTION_MINIMIZE")) << actions.join(' ').toStdString();
    for (const char* maximise : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
        EXPECT_FALSE(actions.contains(maximise)) << maximise;
    }
}

// Keys as the window system delivers them. Tab from 打开端口 onto 执行设置
// starts a run; after it, and after its message is closed and the window is
// active again, the focus is back on 执行设置 without a second run; the
// keypad's Enter starts the next; Tab and Enter on 清除 empty the fields.
TEST(WindowOnX11, KeysFromTheWindowSystemKeepTheFocusAndEnterRules) {
    REQUIRE_X11();
    if (!X11Window::windowManagerRunning()) {
        GTEST_SKIP() << "needs a window manager to give the window back its focus";
    }
    test::WindowAccount account(true);
    WindowProgram program(account.config());
    ASSERT_TRUE(program.start());
    TForm1& form = program.form();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    test::SimulatedMeter meter;
    account.ports.set(TComPortNumber::pnCOM1, meter.path());
    test::chooseWorkingLine(form);
    control<QPushButton>(form, "Btnopencom")->click();
    ASSERT_TRUE(program.session().portOpen());
    control<QLineEdit>(form, "sbhedit")->setText("1");
    control<QLineEdit>(form, "tdedit")->setText("1");
    control<QCheckBox>(form, "shownamecb")->setChecked(true);
    auto* name = control<QLineEdit>(form, "shownameEdit");
    name->setText("AB");

    // Every message is read, then closed by Return typed on it once it has
    // the focus: Qt gives a key to the window that has.
    QStringList messages;
    QSet<const QWidget*> closing;
    QTimer answer;
    QDeadlineTimer focusCeiling;
    QObject::connect(&answer, &QTimer::timeout, &form, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || closing.contains(box)) {
            focusCeiling = QDeadlineTimer(30s);
        } else if (QApplication::activeWindow() == box) {
            closing << box;
            messages << box->text();
            X11Window(box->winId()).typeKey(kReturn);
        } else if (focusCeiling.hasExpired()) {
            messages << QStringLiteral("(never had the focus) ") + box->text();
            box->reject();
        }
    });
    answer.start(10);
    // The runs so far have ended, their messages are closed and the window is
    // active again, which gives the focus back to the window.
    const auto settled = [&](int runs) {
        return test::waitUntil(
            [&] {
                return messages.size() == runs && !program.session().sending() &&
                       QApplication::activeWindow() == &form;
            },
            60s);
    };
    // What a run that never settled left: which of the three did not come.
    const auto state = [&] {
        const QWidget* modal = QApplication::activeModalWidget();
        const QWidget* active = QApplication::activeWindow();
        return (messages.join(u'|') +
                QStringLiteral(" | sending %1, modal box %2, active window %3")
                    .arg(program.session().sending() ? "yes" : "no",
                         modal == nullptr
                             ? QStringLiteral("none")
                             : (closing.contains(modal) ? "closing, " : "") + modal->windowTitle(),
                         active == nullptr ? QStringLiteral("none")
                         : active == &form ? QStringLiteral("the form")
                                           : active->windowTitle()))
            .toStdString();
    };
    const X11Window window(form.winId());
    auto* btnpop = control<QPushButton>(form, "btnpop");
    const QString done = QStringLiteral("您的显示设置成功完成!");

    control<QPushButton>(form, "Btnopencom")->setFocus(Qt::OtherFocusReason);
    window.typeKey(kTab);
    ASSERT_TRUE(settled(1)) << state();
    EXPECT_EQ(QApplication::focusWidget(), btnpop);
    EXPECT_EQ(meter.counters().accepted, 16);

    window.typeKey(kKeypadEnter);
    ASSERT_TRUE(settled(2)) << state();
    EXPECT_EQ(QApplication::focusWidget(), btnpop);
    EXPECT_EQ(meter.counters().accepted, 32);

    window.typeKey(kTab);
    window.typeKey(kReturn);
    EXPECT_TRUE(test::waitUntil([&] { return name->text().isEmpty(); }, 60s));
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>(form, "btnclear"));
    EXPECT_EQ(messages, (QStringList{done, done}));
    EXPECT_EQ(meter.counters().accepted, 32);
    answer.stop();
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
    ASSERT_TRUE(program.session().portOpen());
    control<QLineEdit>(form, "sbhedit")->setText("1");
    control<QLineEdit>(form, "tdedit")->setText("1");
    control<QCheckBox>(form, "shownamecb")->setChecked(true);
    control<QLineEdit>(form, "shownameEdit")->setText("AB");
    QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, &form, [&] {
        if (meter.frameLog().size() == 3) {
            X11Window(form.winId()).requestClose();
        }
    });
    const QStringList messages =
        messagesDuring([&] { control<QPushButton>(form, "btnpop")->click(); });

    EXPECT_EQ(meter.frameLog().size(), 3);
    EXPECT_FALSE(program.session().portOpen());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(exits, 0) << "the run waited past its ceiling: no close came";
    EXPECT_EQ(messages, QStringList());
    EXPECT_TRUE(account.storedName().isEmpty());
}

// The window as the X server shows it, with the window manager's frame, kept
// with the build for a look by eye: a channel chosen, its name typed. In the
// language KIVMETER_LANG names, if any (scripts/screenshots.sh takes both).
TEST(WindowOnX11, Screenshot) {
    REQUIRE_X11();
    const test::WindowLanguage language(test::WindowLanguage::ofEnvironment());
    ASSERT_TRUE(language.loaded());
    test::WindowAccount account(true);
    RunConfig config = account.config();
    // The fonts a user has, so that the previews show what a panel lights.
    config.fontFolder =
        qEnvironmentVariable("KIVMETER_BUILD_DIR") + QStringLiteral("/share/kivmeter/fonts");
    WindowProgram program(config);
    ASSERT_TRUE(program.start());
    TForm1& form = program.form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    test::chooseWorkingLine(form);
    control<QLineEdit>(form, "sbhedit")->setText("1");
    control<QLineEdit>(form, "tdedit")->setText("1");
    control<QCheckBox>(form, "shownamecb")->setChecked(true);
    control<QLineEdit>(form, "shownameEdit")->setText(QStringLiteral("仪表"));
    control<QCheckBox>(form, "showunitcb")->setChecked(true);
    control<QLineEdit>(form, "showunitEdit")->setText(QStringLiteral("kg"));
    const QImage screen = saveScreen(form, "window" + language.suffix() + "-xcb.png");

    // What the server shows inside the frame is what the window drew.
    const QRect frame = WindowPlacement::frameOf(form);
    ASSERT_EQ(screen.size(), frame.size());
    const QPoint client = form.geometry().topLeft() - frame.topLeft();
    const QImage drawn = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown =
        screen.copy(QRect(client, form.size())).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, drawn);
}

// Ctrl+T and the keys of an edit as the window system delivers them: the
// table window opens beside the main window, the address typed into a cell
// reaches the table, and a refused one is told in a message that belongs to
// the table window.
TEST(WindowOnX11, TheTableWindowTakesItsEditsFromTheKeyboard) {
    REQUIRE_X11();
    if (!X11Window::windowManagerRunning()) {
        GTEST_SKIP() << "needs a window manager to give the windows their focus";
    }
    test::WindowAccount account(true);
    addChannels(account);
    WindowProgram program(account.config());
    ASSERT_TRUE(program.start());
    TForm1& form = program.form();
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &form; }));
    X11Window(form.winId()).typeKey('t', kControlMask);
    ChannelTableWindow& tableWindow = form.channelTable();
    // Keys go where the window system has put the focus: wait until Qt has
    // heard that it is on the table window.
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &tableWindow; }));

    auto* view = control<QTableView>(tableWindow, "channelTable");
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(tableWindow.model().index(2, ChannelTableModel::UnitAddress));
    const X11Window keys(tableWindow.winId());
    const QString table = account.folder() + "/Kiv_ChanDisplay.db";
    for (const quint32 key : {quint32{'0'}, quint32{'3'}, quint32{'6'}, quint32{'0'}, kReturn}) {
        keys.typeKey(key);
    }
    EXPECT_TRUE(test::waitUntil([&] {
        return test::queryBytes(table, "SELECT unitaddr FROM Kiv_ChanDisplay WHERE td = 3") ==
               "0360";
    }));

    QList<Seen> refused;
    QString text;
    onNextModal([&](QWidget* box) {
        refused << seen(box);
        text = qobject_cast<QMessageBox*>(box)->text();
        qobject_cast<QDialog*>(box)->accept();
    });
    view->setCurrentIndex(tableWindow.model().index(2, ChannelTableModel::NameAddress));
    for (const quint32 key : {quint32{'f'}, quint32{'f'}, quint32{'f'}, quint32{'f'}, kReturn}) {
        keys.typeKey(key);
    }
    EXPECT_TRUE(test::waitUntil([&] { return !refused.isEmpty(); }));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(text.startsWith(QStringLiteral("通道 3 的显示名称地址不能用")))
        << text.toStdString();
    EXPECT_EQ(refused[0].owner, tableWindow.winId());
    // Beside the main window, and the message centred on the table window.
    const std::optional<QRect> main = X11Window(form.winId()).frame();
    const std::optional<QRect> beside = X11Window(tableWindow.winId()).frame();
    ASSERT_TRUE(main && beside);
    EXPECT_FALSE(main->intersects(*beside));
    EXPECT_LE(offCentre(refused[0].frame, beside), kOnTheTableWindow);
    EXPECT_EQ(test::queryBytes(table, "SELECT nameaddr FROM Kiv_ChanDisplay WHERE td = 3"), "0300");
}

// The window manager's close of the table window while its batch waits for a
// reply stops the batch between two frames; the main window stays, and its
// run and port command are free again.
TEST(WindowOnX11, TheWindowManagersCloseOfTheTableWindowStopsItsBatch) {
    REQUIRE_X11();
    if (!X11Window::windowManagerRunning()) {
        GTEST_SKIP() << "needs a window manager to deliver WM_DELETE_WINDOW";
    }
    test::WindowAccount account(true);
    addChannels(account);
    WindowProgram program(account.config());
    int exits = 0;
    program.session().setExitFunction([&] { ++exits; });
    ASSERT_TRUE(program.start());
    TForm1& form = program.form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Channel 1's name and unit are answered, and two frames of channel 2's
    // name; the third waits while the close request travels.
    sim::MeterOptions options;
    options.fault = sim::FaultMode::SilentAfter;
    options.faultValue = 34;
    test::SimulatedMeter meter(options);
    account.ports.set(TComPortNumber::pnCOM1, meter.path());
    test::chooseWorkingLine(form);
    control<QPushButton>(form, "Btnopencom")->click();
    ASSERT_TRUE(program.session().portOpen());
    control<QLineEdit>(form, "sbhedit")->setText("1");
    form.openChannelTable();
    ChannelTableWindow& tableWindow = form.channelTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tableWindow));
    ChannelTableModel& model = tableWindow.model();
    for (const auto& [row, column, text] : {std::tuple{0, ChannelTableModel::NameToWrite, "AB"},
                                            {0, ChannelTableModel::UnitToWrite, "g"},
                                            {1, ChannelTableModel::NameToWrite, "CD"},
                                            {2, ChannelTableModel::UnitToWrite, "Pa"}}) {
        model.setData(model.index(row, column), QString::fromLatin1(text));
    }
    control<QPushButton>(tableWindow, "tickDiffering")->click();
    QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, &form, [&] {
        if (meter.frameLog().size() == 35) {
            X11Window(tableWindow.winId()).requestClose();
        }
    });
    const QStringList messages =
        messagesDuring([&] { control<QPushButton>(tableWindow, "writeTicked")->click(); });

    EXPECT_EQ(exits, 0) << "the batch waited past its ceiling: no close came";
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(meter.frameLog().size(), 35);
    EXPECT_FALSE(tableWindow.isVisible());
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(program.session().portOpen());
    EXPECT_TRUE(control<QPushButton>(form, "btnpop")->isEnabled());
    EXPECT_EQ(control<QPushButton>(form, "Btnopencom")->text(), QStringLiteral("打开端口"));
    using Status = ChannelTableModel::RowStatus;
    EXPECT_EQ((QList<Status>{model.status(0), model.status(1), model.status(2), model.status(3)}),
              (QList<Status>{Status::Written, Status::Failed, Status::NotTried, Status::None}));
    const QString table = account.folder() + "/Kiv_ChanDisplay.db";
    EXPECT_EQ(
        test::queryBytes(table, "SELECT name || '/' || unit FROM Kiv_ChanDisplay WHERE td = 1"),
        "AB/g");
    EXPECT_EQ(test::queryBytes(table, "SELECT hex(name) FROM Kiv_ChanDisplay WHERE td = 2"),
              "CEC2B6C8");
}

// The table window as the X server shows it, beside the main window, after
// a batch of three channels: the texts written with their previews and each
// channel's fate, and a text typed for a fourth that is not ticked. In the
// language KIVMETER_LANG names, as the main window's.
TEST(WindowOnX11, ScreenshotOfTheChannelTable) {
    REQUIRE_X11();
    const test::WindowLanguage language(test::WindowLanguage::ofEnvironment());
    ASSERT_TRUE(language.loaded());
    test::WindowAccount account(true);
    addChannels(account);
    RunConfig config = account.config();
    // The fonts a user has, so that the previews show what a panel lights.
    config.fontFolder =
        qEnvironmentVariable("KIVMETER_BUILD_DIR") + QStringLiteral("/share/kivmeter/fonts");
    WindowProgram program(config);
    ASSERT_TRUE(program.start());
    TForm1& form = program.form();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    test::SimulatedMeter meter;
    account.ports.set(TComPortNumber::pnCOM1, meter.path());
    test::chooseWorkingLine(form);
    control<QPushButton>(form, "Btnopencom")->click();
    ASSERT_TRUE(program.session().portOpen());
    control<QLineEdit>(form, "sbhedit")->setText("1");
    form.openChannelTable();
    ChannelTableWindow& tableWindow = form.channelTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tableWindow));
    ChannelTableModel& model = tableWindow.model();
    for (const auto& [row, column, text] : {std::tuple{0, ChannelTableModel::NameToWrite, "流量"},
                                            {0, ChannelTableModel::UnitToWrite, "m3/h"},
                                            {1, ChannelTableModel::UnitToWrite, "℃"},
                                            {1, ChannelTableModel::PrintUnitToWrite, "C"},
                                            {2, ChannelTableModel::NameToWrite, "压力"},
                                            {2, ChannelTableModel::UnitToWrite, "MPa"},
                                            {3, ChannelTableModel::NameToWrite, "液位"}}) {
        model.setData(model.index(row, column), QString::fromUtf8(text));
    }
    for (const int row : {0, 1, 2}) {
        model.setTicked(row, true);
    }
    const QStringList messages =
        messagesDuring([&] { control<QPushButton>(tableWindow, "writeTicked")->click(); });
    EXPECT_EQ(messages, QStringList{QCoreApplication::translate(
                                        "ChannelTableWindow",
                                        "设备号 %1：已写入 %2 个通道，失败 %3 个，未试 %4 个。")
                                        .arg(1)
                                        .arg(3)
                                        .arg(0)
                                        .arg(0)});
    // The message gone from the screen: the table window has the focus again.
    EXPECT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &tableWindow; }));
    using Status = ChannelTableModel::RowStatus;
    EXPECT_EQ((QList<Status>{model.status(0), model.status(1), model.status(2), model.status(3)}),
              (QList<Status>{Status::Written, Status::Written, Status::Written, Status::None}));
    EXPECT_EQ(meter.counters().accepted, 16 * 5 + 1);
    auto* view = control<QTableView>(tableWindow, "channelTable");
    view->setCurrentIndex(model.index(3, ChannelTableModel::NameToWrite));
    const QImage screen = saveScreen(tableWindow, "channel-table" + language.suffix() + "-xcb.png");
    EXPECT_EQ(screen.size(), WindowPlacement::frameOf(tableWindow).size());
}

namespace {

constexpr quint32 kEscape = 0xff1b;

// The table window of a program on the account, opened by Ctrl+T typed on
// the keyboard and active, so that what is typed next goes to it.
ChannelTableWindow* openTableByKeyboard(WindowProgram& program) {
    TForm1& form = program.form();
    if (!test::waitUntil([&] { return QApplication::activeWindow() == &form; }) ||
        !X11Window::press('t', X11Window::kControl)) {
        return nullptr;
    }
    ChannelTableWindow& tableWindow = form.channelTable();
    return test::waitUntil([&] { return QApplication::activeWindow() == &tableWindow; })
               ? &tableWindow
               : nullptr;
}

// Clicks a button with the mouse.
bool clickOn(const QWidget& button) {
    return X11Window::click(button.mapToGlobal(button.rect().center()));
}

} // namespace

// After the file dialog, the next dialog of the table window (the rows to
// check, or the message that refuses the file) belongs to the table window
// and takes the keyboard at once: Tab, Return and Escape typed on it do what
// they say. Each opens centred on the table window.
TEST(WindowOnX11, TheDialogAfterAFileDialogTakesTheKeyboard) {
    REQUIRE_X11();
    if (!X11Window::windowManagerRunning()) {
        GTEST_SKIP() << "needs a window manager to give the dialogs their focus";
    }
    const QByteArray rows = "td,nameaddr,unitaddr,puaddr\n5,0500,0540,0580\n";
    const struct {
        const char* what;
        QByteArray csv;
        QList<quint32> keys;       // typed on the dialog once it has the focus
        const char* focusAfterTab; // the object the first Tab moves onto; nullptr: no Tab
        const char* channels;      // in the table afterwards
    } cases[] = {
        {"the rows, Tab onto 写入通道表 and Return", rows, {kTab, kReturn}, "writeRows", "5"},
        {"the rows, Escape", rows, {kEscape}, nullptr, "1,2,3,4"},
        {"a refused file, Return", rows + "5,0600,0640,0680\n", {kReturn}, nullptr, "1,2,3,4"},
    };
    for (const auto& c : cases) {
        test::WindowAccount account(true);
        addChannels(account);
        QTemporaryDir files;
        const QString csv = files.filePath(QStringLiteral("list.csv"));
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.csv) == c.csv.size());
        file.close();
        WindowProgram program(account.config());
        ASSERT_TRUE(program.start());
        ChannelTableWindow* tableWindow = openTableByKeyboard(program);
        ASSERT_NE(tableWindow, nullptr) << c.what;

        // The file named in the file dialog as typed, then the next dialog's keys.
        QList<Seen> dialogs;
        QStringList faults;
        bool typedPath = false;
        QList<quint32> keys = c.keys;
        QDeadlineTimer focusCeiling(30s);
        QTimer drive;
        QObject::connect(&drive, &QTimer::timeout, &drive, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || keys.isEmpty() || QApplication::activeWindow() != modal) {
                if (modal != nullptr && focusCeiling.hasExpired()) {
                    faults << QStringLiteral("%1 never had the focus")
                                  .arg(QString::fromLatin1(modal->metaObject()->className()));
                    qobject_cast<QDialog*>(modal)->reject();
                }
                return;
            }
            if (qobject_cast<QFileDialog*>(modal) != nullptr) {
                if (!typedPath) {
                    typedPath = true;
                    dialogs << seen(modal);
                    X11Window::type(csv);
                    X11Window::press(kReturn);
                    focusCeiling = QDeadlineTimer(30s);
                }
                return;
            }
            if (dialogs.size() == 1) {
                dialogs << seen(modal);
            }
            // One key at a time, each once the one before has done its part.
            const QWidget* focus = QApplication::focusWidget();
            if (keys.front() != kReturn || c.focusAfterTab == nullptr ||
                (focus != nullptr && focus->objectName() == QLatin1String(c.focusAfterTab))) {
                X11Window::press(keys.takeFirst());
            } else if (focusCeiling.hasExpired()) {
                faults << QStringLiteral("Tab left the focus on %1")
                              .arg(focus != nullptr ? focus->objectName() : QString());
                keys.clear();
                qobject_cast<QDialog*>(modal)->reject();
            }
        });
        drive.start(10);
        ASSERT_TRUE(clickOn(*control<QPushButton>(*tableWindow, "importCsv"))) << c.what;
        EXPECT_TRUE(test::waitUntil(
            [&] { return keys.isEmpty() && QApplication::activeModalWidget() == nullptr; }, 60s))
            << c.what;
        drive.stop();
        EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(u'|').toStdString();
        ASSERT_EQ(dialogs.size(), 2) << c.what;
        const std::optional<QRect> beside = X11Window(tableWindow->winId()).frame();
        for (const Seen& s : dialogs) {
            EXPECT_EQ(s.owner, tableWindow->winId()) << c.what;
            EXPECT_LE(offCentre(s.frame, beside), kOnTheTableWindow) << c.what;
        }
        EXPECT_EQ(test::queryBytes(account.folder() + "/Kiv_ChanDisplay.db",
                                   "SELECT group_concat(td) FROM Kiv_ChanDisplay"),
                  c.channels)
            << c.what;
    }
}

// The table window from the keyboard, as the server delivers it: Tab leaves
// the cells for the buttons and Shift+Tab comes back; Space on an address
// opens no editor; Delete asks about the selected channel, and Return takes
// the preset answer, no, which keeps it.
TEST(WindowOnX11, TheTableWindowsKeysReachTheButtonsAndDeleteAsksWithNo) {
    REQUIRE_X11();
    if (!X11Window::windowManagerRunning()) {
        GTEST_SKIP() << "needs a window manager to give the windows their focus";
    }
    test::WindowAccount account(true);
    addChannels(account);
    WindowProgram program(account.config());
    ASSERT_TRUE(program.start());
    ChannelTableWindow* tableWindow = openTableByKeyboard(program);
    ASSERT_NE(tableWindow, nullptr);
    auto* view = control<QTableView>(*tableWindow, "channelTable");
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(tableWindow->model().index(1, ChannelTableModel::NameAddress));
    const auto focusOn = [](const QWidget* w) {
        return test::waitUntil([w] { return QApplication::focusWidget() == w; });
    };
    ASSERT_TRUE(X11Window::press(kTab));
    EXPECT_TRUE(focusOn(control<QPushButton>(*tableWindow, "tickDiffering")));
    ASSERT_TRUE(X11Window::press(kTab, 1));
    EXPECT_TRUE(focusOn(view));

    QStringList asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && asked.isEmpty() && QApplication::activeWindow() == box) {
            asked << box->text();
            X11Window::press(kReturn);
        }
    });
    answer.start(10);
    ASSERT_TRUE(X11Window::press(' '));
    ASSERT_TRUE(X11Window::press(0xffff)); // Delete
    EXPECT_TRUE(test::waitUntil(
        [&] { return !asked.isEmpty() && QApplication::activeModalWidget() == nullptr; }, 30s));
    answer.stop();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("删除通道 2？"))) << asked[0].toStdString();
    EXPECT_EQ(test::queryBytes(account.folder() + "/Kiv_ChanDisplay.db",
                               "SELECT group_concat(td || ':' || nameaddr) FROM Kiv_ChanDisplay"),
              "1:0100,2:0200,3:0300,4:0400");
    EXPECT_TRUE(focusOn(view)) << "an editor opened";
}

// The table window and the frame log open beside the main window, on the
// screen, clear of it and of the wait label it shows below its controls
// while a run sends. The test command runs this on a 1024 x 768 screen too.
TEST(WindowOnX11, TheWindowsBesideTheMainWindowLeaveItsWaitLabelInView) {
    REQUIRE_X11();
    if (!X11Window::windowManagerRunning()) {
        GTEST_SKIP() << "needs a window manager to frame the windows";
    }
    test::WindowAccount account(true);
    addChannels(account);
    WindowProgram program(account.config());
    ASSERT_TRUE(program.start());
    TForm1& form = program.form();
    ASSERT_TRUE(test::waitUntil([&] { return QApplication::activeWindow() == &form; }));
    ASSERT_TRUE(X11Window::press('l', X11Window::kControl));
    QWidget& log = form.frameLog();
    ASSERT_TRUE(test::waitUntil([&] { return log.isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    form.openChannelTable();
    ChannelTableWindow* tableWindow = &form.channelTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tableWindow));

    const auto* label = control<QLabel>(form, "Label1");
    ASSERT_NE(label, nullptr);
    const QRect wait(label->mapToGlobal(QPoint(0, 0)), label->size());
    const std::optional<QRect> main = X11Window(form.winId()).frame();
    const QRect screen = form.screen()->availableGeometry();
    ASSERT_TRUE(main);
    for (QWidget* window : {static_cast<QWidget*>(tableWindow), &log}) {
        const std::optional<QRect> frame = X11Window(window->winId()).frame();
        ASSERT_TRUE(frame);
        const std::string where = window->windowTitle().toStdString() + " at " +
                                  std::to_string(frame->x()) + "," + std::to_string(frame->y()) +
                                  " " + std::to_string(frame->width()) + "x" +
                                  std::to_string(frame->height());
        EXPECT_TRUE(screen.contains(*frame)) << where;
        EXPECT_FALSE(frame->intersects(*main)) << where;
        EXPECT_FALSE(frame->intersects(wait)) << where;
    }
}
