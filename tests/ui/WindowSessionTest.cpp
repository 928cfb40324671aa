/*
 * Drives the main window, its session and a simulated meter with scripted dialogs, which record
 * messages and prompts and answer from lists set by the test. A test builds a Window, calls
 * start(), then usually opens the port to a meter, enters a name and clicks btnpop. That click
 * returns only when the run is over, so the meter's frames, the recorded messages and the stored
 * name can be checked right after it. To act in the middle of a run, a test hooks the simulator's
 * frameReceived signal, which arrives while the click is still in progress.
 */
#include "WidgetTestHelpers.h"
#include "WindowAccount.h"
#include "common/TextRules.h"
#include "run/MeterSession.h"
#include "support/EventWait.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTableDialogs.h"
#include "support/SimulatedMeter.h"
#include "support/SqlFile.h"
#include "support/SyntheticFonts.h"
#include "ui/FrameLogDialog.h"
#include "ui/Unit1.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowProgram.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "ui/FieldPreview.h"

using namespace kiv;
using kiv::test::control;

namespace {

// Ends in an exclamation mark, unlike the caption of the run's own messages. The comparisons are
// exact, so the two can't be exchanged.
const QString kPortCaption = QStringLiteral("Kiv_仪表显示设置程序!");

using Account = test::WindowAccount;

// One complete program for a test. Members are initialised in the order they are declared, and
// that order matters: config() reads account and pacing, program takes the dialogs and config(),
// and session and form are references into program. Destruction runs the other way, so the program
// goes before the dialogs it uses.
struct Window {
    explicit Window(bool withTable = true) : account(withTable) {}
    // With another frame wait: a meter that stays silent gives the same
    // verdict after any wait.
    explicit Window(const FramePacing& pacing) : account(true), pacing(pacing) {}

    // The creation handler; true when the folder prompt was not cancelled.
    bool start() {
        // Called directly and not through program.start(), so a test that needs a visible window
        // shows the form itself.
        form.FormCreate();
        return !form.cancelled();
    }
    QComboBox* combo(const char* name) { return control<QComboBox>(form, name); }
    QPushButton* button(const char* name) { return control<QPushButton>(form, name); }
    // The arguments are positions in the lists, not values: for the data bits, 0 is five and 3 is
    // eight. A position of -1 leaves a list without a choice.
    void choosePort(int port, int baud, int dataBits, int stopBits, int parity) {
        combo("cmbb1")->setCurrentIndex(port);
        combo("cmbb2")->setCurrentIndex(baud);
        combo("cmbb3")->setCurrentIndex(dataBits);
        combo("cmbb4")->setCurrentIndex(stopBits);
        combo("cmbb5")->setCurrentIndex(parity);
    }
    // COM1 leads to the meter; 9600 8N1 opened from the window.
    bool openPortTo(const test::SimulatedMeter& meter) {
        account.ports.set(TComPortNumber::pnCOM1, meter.path());
        choosePort(0, 6, 3, 0, 0);
        button("Btnopencom")->click();
        // A refused port shows up only as false here, with its message in dialogs, so callers
        // assert the result.
        return session.portOpen();
    }
    // A horizontal VFD, device 1, channel 1, the name ticked and typed.
    void chooseName(const QString& name) {
        combo("showmodeccb")->setCurrentIndex(0);
        control<QLineEdit>(form, "sbhedit")->setText("1");
        control<QLineEdit>(form, "tdedit")->setText("1");
        control<QCheckBox>(form, "shownamecb")->setChecked(true);
        // Typed last, because the preview is drawn as soon as the text changes and should find the
        // mode and the tick already set.
        control<QLineEdit>(form, "shownameEdit")->setText(name);
    }

    // Keyboard focus belongs to the active window, so the tests that read focusWidget() or send a
    // shortcut begin with this and assert its result.
    bool showActive() {
        form.show();
        QApplication::setActiveWindow(&form);
        return QTest::qWaitForWindowActive(&form);
    }
    // Called from the initialiser of program, so it may use only members declared above that one.
    RunConfig config() {
        RunConfig c = account.config();
        if (pacing) {
            c.pacing = *pacing;
        }
        return c;
    }

    Account account;
    // Empty means that the account's own pacing is kept.
    std::optional<FramePacing> pacing;
    // The program works with these very objects, so answers a test sets after construction, but
    // before start(), still count.
    test::ScriptedDialogs dialogs;
    test::ScriptedTableDialogs tableDialogs;
    // Counts the calls of the exit function, which here ends nothing.
    int exits = 0;
    WindowProgram program{dialogs, tableDialogs, config()};
    MeterSession& session = program.session();
    TForm1& form = program.form();
    // The value is of no interest; the initialiser exists to install the exit function under
    // either constructor, once session is bound. The function captures this, so a Window has to
    // stay at the address where it was built.
    const bool exitSet = [this] {
        session.setExitFunction([this] { ++exits; });
        return true;
    }();
};

} // namespace

TEST(WindowSession, StartsQuietlyWhenTheTableIsThere) {
    Window w;
    EXPECT_TRUE(w.start());
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
    EXPECT_TRUE(w.dialogs.prompts.isEmpty());
    EXPECT_EQ(w.button("Btnopencom")->text(), QStringLiteral("打开端口"));
}

// Another folder, at the first start's choice, is the system's message and
// prompt; a folder entered that holds no table leads back to the choice,
// which names it, until one is found or the prompt cancelled.
TEST(WindowSession, AnotherFolderAsksForItUntilItIsFoundOrCancelled) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows cuts the spaces at the end of a folder's name";
#endif
    Window w(false);
    QTemporaryDir other;
    // The folder's name ends in two spaces, so the table is found only if the entered path is used
    // exactly as typed.
    Account::makeTable(other.path() + "/with spaces  ");
    // Taken in order, one for each time the start asks. The second is needed because the first
    // folder entered holds no table.
    w.tableDialogs.choices = {TableDialogs::StartChoice::OtherFolder,
                              TableDialogs::StartChoice::OtherFolder};
    w.dialogs.answerPrompts({other.path(), other.path() + "/with spaces  "});
    EXPECT_TRUE(w.start());
    // The first question names the account's folder, the second the folder just entered without
    // success.
    EXPECT_EQ(w.tableDialogs.startFolders, (QStringList{w.account.folder(), other.path()}));
    const QString message =
        QStringLiteral("无法连接通道设置数据库\"Kiv_ChanDisplay.db\"，请设置通道数据库路径!");
    EXPECT_EQ(w.dialogs.texts(), (QStringList{message, message}));
    ASSERT_EQ(w.dialogs.prompts.size(), 2);
    EXPECT_EQ(w.dialogs.prompts[0].caption, QStringLiteral("Kiv仪表"));
    EXPECT_EQ(w.dialogs.prompts[0].label, QStringLiteral("请输入数据库所在文件夹路径:         "));
    EXPECT_EQ(w.dialogs.prompts[0].maxLength, 255);

    Window cancelled(false);
    // No answer is scripted for the prompt, and the script then cancels it.
    cancelled.tableDialogs.choices = {TableDialogs::StartChoice::OtherFolder};
    EXPECT_FALSE(cancelled.start());
    EXPECT_EQ(cancelled.dialogs.prompts.size(), 1);

    // With no choice scripted the start ends at the first question, before any message or prompt.
    Window quit(false);
    EXPECT_FALSE(quit.start());
    EXPECT_TRUE(quit.dialogs.messages.isEmpty());
    EXPECT_TRUE(quit.dialogs.prompts.isEmpty());
}

// A fresh account: the table made from the manual's address list at the first
// start, then a channel written with it.
TEST(WindowSession, TheFirstStartMakesTheTableFromTheAddressListAndARunUsesIt) {
    Window w(false);
    QTemporaryDir lists;
    QFile list(lists.filePath("manual.csv"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // The lines end in CR LF here, while the list in WindowProgramTest.cpp ends them in LF, so
    // both forms are read.
    list.write("td,nameaddr,unitaddr,puaddr\r\n1,0400,0440,0480\r\n2,0500,0540,0580\r\n");
    list.close();
    w.tableDialogs.choices = {TableDialogs::StartChoice::FromAddressList};
    w.tableDialogs.files = {list.fileName()};
    // Agrees to write the rows once they have been shown.
    w.tableDialogs.writes = {true};
    ASSERT_TRUE(w.start());
    ASSERT_EQ(w.tableDialogs.shown.size(), 1);
    EXPECT_EQ(w.tableDialogs.shown[0].rows.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(w.account.folder() + "/Kiv_ChanDisplay.db"));

    test::SimulatedMeter meter;
    ASSERT_TRUE(w.openPortTo(meter));
    w.chooseName(QStringLiteral("AB"));
    w.button("btnpop")->click();
    EXPECT_EQ(w.dialogs.texts().back(), QStringLiteral("您的显示设置成功完成!"));
    ASSERT_EQ(meter.frameLog().size(), 16);
    for (const sim::FrameRecord& frame : meter.frameLog()) {
        // The list gives channel 1 the name address 0400 and the unit address 0440, both
        // hexadecimal. Frames from 0x0400 to 0x043F therefore show that the run took its addresses
        // from the table just made; channel 2 would begin at 0x0500.
        EXPECT_TRUE(frame.address >= 0x0400 && frame.address < 0x0440) << frame.address;
    }
    EXPECT_EQ(w.account.storedName(), "AB");
}

// Each click stops at the first list without a choice, and the loop then fills that list. So i = 0
// complains of the port number, i = 1 of the baud rate, and so on to the parity at i = 4.
TEST(WindowSession, PortCommandChecksEachChoiceInTurn) {
    Window w;
    ASSERT_TRUE(w.start());
    const QString expected[] = {
        QStringLiteral("无法打开串口!端口号设置不正确"),
        QStringLiteral("无法打开串口!波特率设置不正确"),
        QStringLiteral("无法打开串口!数据位设置不正确"),
        QStringLiteral("无法打开串口!停止位设置不正确"),
        QStringLiteral("无法打开串口!校验设置不正确"),
    };
    const char* combos[] = {"cmbb1", "cmbb2", "cmbb3", "cmbb4", "cmbb5"};
    for (int i = 0; i < 5; ++i) {
        // Leaves only this click's message to be counted.
        w.dialogs.messages.clear();
        w.button("Btnopencom")->click();
        ASSERT_EQ(w.dialogs.messages.size(), 1) << i;
        EXPECT_EQ(w.dialogs.messages[0].text, expected[i]);
        EXPECT_EQ(w.dialogs.messages[0].caption, kPortCaption);
        EXPECT_FALSE(w.session.portOpen());
        // Moves the next click on to the following check. After the last pass all five lists are
        // filled, but no further click is made, so the port is never opened.
        w.combo(combos[i])->setCurrentIndex(0);
    }
    // The choices so far stay with the component.
    EXPECT_EQ(w.session.portSettings().dataBits, TDataBits::DB5);
}

TEST(WindowSession, EntriesMapByIndexAndAMissingDeviceIsTheStandardReport) {
    Window w;
    ASSERT_TRUE(w.start());
    // A path that can't be opened, so that the attempt gets past the checks of the choices and
    // fails at the device.
    w.account.ports.set(TComPortNumber::pnCOM3, QStringLiteral("/nonexistent/ttyKIV"));
    w.choosePort(2, 6, 3, 0, 0);
    w.button("Btnopencom")->click();
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_TRUE(w.dialogs.messages[0].text.startsWith(QStringLiteral("Error opening serial port")));
    EXPECT_TRUE(w.dialogs.messages[0].text.contains(QStringLiteral("/nonexistent/ttyKIV")));
    // The component's own words with the report's full stop, then the port and
    // why on a line of their own; no advice that only the command line can follow.
    EXPECT_EQ(w.dialogs.messages[0].text,
              QStringLiteral("Error opening serial port.\nCOM3 (/nonexistent/ttyKIV): no such "
                             "device (is the adapter plugged in?)"));
    EXPECT_EQ(w.dialogs.messages[0].caption, kApplicationTitle);
    // The chosen port stays entered although opening it failed.
    EXPECT_EQ(w.session.portEntry(), TComPortNumber::pnCOM3);
    EXPECT_EQ(w.button("Btnopencom")->text(), QStringLiteral("打开端口"));

    // "C0M9" is the ninth port; the CRC entry gives space parity, "Mark" mark.
    test::SimulatedMeter meter;
    w.account.ports.set(TComPortNumber::pnCOM9, meter.path());
    w.choosePort(8, 6, 3, 0, 0);
    w.button("Btnopencom")->click();
    EXPECT_TRUE(w.session.portOpen());
    EXPECT_EQ(w.session.portEntry(), TComPortNumber::pnCOM9);
    EXPECT_EQ(w.button("Btnopencom")->text(), QStringLiteral("关闭端口"));
    // Closing doesn't depend on the choices: with no port selected the button still closes the one
    // that is open.
    w.combo("cmbb1")->setCurrentIndex(-1);
    w.button("Btnopencom")->click();
    EXPECT_FALSE(w.session.portOpen());
    EXPECT_EQ(w.button("Btnopencom")->text(), QStringLiteral("打开端口"));
    for (const auto& [index, parity] :
         {std::pair{3, TParity::Space}, std::pair{4, TParity::Mark}}) {
        w.choosePort(8, 6, 3, 0, index);
        w.button("Btnopencom")->click(); // a pseudo-terminal takes no parity: refused by name
        EXPECT_FALSE(w.session.portOpen());
        // The refused attempt still leaves the parity in the settings, which is how the mapping
        // from position to parity can be checked at all.
        EXPECT_EQ(w.session.portSettings().parity, parity);
    }
}

TEST(WindowSession, ARunFromTheWindowReachesTheMeterAndTheTable) {
    Window w;
    ASSERT_TRUE(w.start());
    test::SimulatedMeter meter;
    ASSERT_TRUE(w.openPortTo(meter)) << w.dialogs.texts().join(u'|').toStdString();
    TForm1& form = w.form;
    w.chooseName(QStringLiteral("仪表"));
    // The preview shows the name as soon as it is typed.
    const auto& dots = form.namePreview()->bitmap();
    // Counts lit dots; one is enough to show that the name was drawn.
    EXPECT_NE(std::count(dots.begin(), dots.end(), true), 0);

    w.button("btnpop")->click();
    EXPECT_EQ(w.dialogs.texts(), QStringList{QStringLiteral("您的显示设置成功完成!")});
    EXPECT_EQ(meter.counters().accepted, 16);
    // The table holds the name in GB2312, two bytes for each of these two characters.
    EXPECT_EQ(w.account.storedName(), QByteArray("\xD2\xC7\xB1\xED"));
    // Progress and panel height are back at their resting values, the same ones that the tests of
    // failed runs expect.
    EXPECT_EQ(form.progressPosition(), 0);
    EXPECT_EQ(form.panelHeight(), 218);
    // The frame log holds the run's frames.
    EXPECT_EQ(w.session.frameLog().size(), 16);
    EXPECT_TRUE(w.button("Btnopencom")->isEnabled());
}

// Another program deletes the channel's row while the window sends: the run
// says so in the window's message instead of its success, and the window comes
// to rest with the port open for the next run.
TEST(WindowSession, AStoreThatFindsNoRowIsToldAndTheWindowComesToRest) {
    Window w;
    ASSERT_TRUE(w.start());
    test::SimulatedMeter meter;
    ASSERT_TRUE(w.openPortTo(meter));
    w.chooseName(QStringLiteral("AB"));
    QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, &w.form, [&] {
        // True for one frame only, so the rows are deleted once, while 13 of the 16 frames are
        // still to come.
        if (meter.frameLog().size() == 3) {
            test::execSql(w.account.folder() + "/Kiv_ChanDisplay.db",
                          "DELETE FROM Kiv_ChanDisplay");
        }
    });
    w.button("btnpop")->click();
    ASSERT_EQ(w.dialogs.messages.size(), 1) << w.dialogs.texts().join(u'|').toStdString();
    EXPECT_TRUE(w.dialogs.texts()[0].startsWith(QStringLiteral(
        "通道设置数据库中已没有此通道，显示设置已发送到仪表，但未能保存，请检查通道设置数据库!\n"
        "Channel 1: the display name was sent to the meter, but storing it changed no row")))
        << w.dialogs.texts()[0].toStdString();
    EXPECT_EQ(w.dialogs.messages[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(w.dialogs.messages[0].icon, MessageIcon::Error);
    // The name is stored after the frames have gone out, so a missing row doesn't keep the meter
    // from receiving them all.
    EXPECT_EQ(meter.counters().accepted, 16);
    EXPECT_EQ(w.form.progressPosition(), 0);
    EXPECT_EQ(w.form.panelHeight(), 218);
    EXPECT_TRUE(w.session.portOpen());
    EXPECT_TRUE(w.button("btnpop")->isEnabled());
    EXPECT_TRUE(w.button("Btnopencom")->isEnabled());
}

TEST(WindowSession, ThePreviewTooltipNamesTheFontFolderAndWhetherItRemaps) {
    Window w;
    ASSERT_TRUE(w.start());
    // Contains 上, one of the two characters that the tooltip names as remapped.
    w.chooseName(QStringLiteral("上温"));
    const QString folder = w.account.fonts.path();
    const FieldPreview* preview = w.form.namePreview();
    EXPECT_EQ(preview->toolTip(),
              QStringLiteral("横式 VFD 128×64 mm，字库：%1（上、润按旧字库重排；no "
                             "kivmeter-fonts.conf）")
                  .arg(folder));

    QFile description(folder + QStringLiteral("/kivmeter-fonts.conf"));
    ASSERT_TRUE(description.open(QIODevice::WriteOnly));
    // With this setting each character reads its own dots, so the tooltip no longer speaks of a
    // remapping.
    description.write("records = own\n");
    description.close();
    // The same path again, in a new FontFolder made after the description was written. The
    // previews are then refreshed so that the tooltip is built from it.
    w.session.setFontFolder(FontFolder(folder));
    w.form.refreshPreviews();
    EXPECT_EQ(
        preview->toolTip(),
        QStringLiteral("横式 VFD 128×64 mm，字库：%1（每个字读自己的点阵；kivmeter-fonts.conf: "
                       "records = own）")
            .arg(folder));
}

TEST(WindowSession, APreviewOfAnUntickedFieldIsDimmedAndSaysItWillNotBeSent) {
    Window w;
    ASSERT_TRUE(w.start());
    w.chooseName(QStringLiteral("AB"));
    w.combo("showmodeccb")->setCurrentIndex(1);
    // Typed but never ticked: the preview is dimmed by the missing tick, not by missing text.
    control<QLineEdit>(w.form, "showunitEdit")->setText(QStringLiteral("kg"));
    const FieldPreview* name = w.form.namePreview();
    const FieldPreview* unit = w.form.unitPreview();
    EXPECT_FALSE(name->dimmed());
    EXPECT_TRUE(unit->dimmed());
    EXPECT_TRUE(name->toolTip().startsWith(QStringLiteral("竖式 VFD 128×64 mm，字库：")))
        << name->toolTip().toStdString();
    EXPECT_FALSE(name->toolTip().contains(QStringLiteral("不发送")));
    EXPECT_TRUE(unit->toolTip().endsWith(QStringLiteral("\n未勾选，执行设置时不发送")))
        << unit->toolTip().toStdString();

    // Swapping the two ticks has to swap both previews at once, without any text being typed
    // again.
    control<QCheckBox>(w.form, "shownamecb")->setChecked(false);
    control<QCheckBox>(w.form, "showunitcb")->setChecked(true);
    EXPECT_TRUE(name->dimmed());
    EXPECT_FALSE(unit->dimmed());
    EXPECT_TRUE(name->toolTip().endsWith(QStringLiteral("未勾选，执行设置时不发送")));
    EXPECT_FALSE(unit->toolTip().contains(QStringLiteral("不发送")));
}

TEST(WindowSession, AHangUpClosesThePortAndTellsTheOperatorOnce) {
    Window w;
    ASSERT_TRUE(w.start());
    sim::MeterOptions options;
    // The line drops during the run, after the port was opened without trouble.
    options.fault = sim::FaultMode::HangUpAfter;
    options.faultValue = 1;
    test::SimulatedMeter meter(options);
    ASSERT_TRUE(w.openPortTo(meter));
    TForm1& form = w.form;
    w.chooseName("AB");
    w.button("btnpop")->click();
    EXPECT_FALSE(w.session.portOpen());
    EXPECT_EQ(w.button("Btnopencom")->text(), QStringLiteral("打开端口"));
    // Told once, by the port, in the window's language with the detail after
    // it; the run then ends quietly, the window at rest.
    ASSERT_EQ(w.dialogs.texts().size(), 1) << w.dialogs.texts().join(u'|').toStdString();
    EXPECT_TRUE(w.dialogs.texts()[0].contains(QStringLiteral("hung up")));
    EXPECT_EQ(w.dialogs.texts()[0],
              QStringLiteral("串口已断开，端口已关闭。\nThe serial port COM1 (%1) was hung up (the "
                             "adapter was unplugged or the other end closed).")
                  .arg(meter.path()));
    EXPECT_EQ(w.dialogs.messages[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(form.progressPosition(), 0);
    EXPECT_EQ(form.panelHeight(), 218);
    EXPECT_FALSE(w.dialogs.texts().contains(QStringLiteral("您的显示设置成功完成!")));
    // A run that was cut off stores nothing, so the table doesn't claim a name that the meter
    // never fully received.
    EXPECT_TRUE(w.account.storedName().isEmpty());
}

// 退出, and the title bar's close as the window system delivers it (a close
// event to the window), during the run's wait for a reply.
TEST(WindowSession, ExitOrClosingTheWindowDuringARunStopsItBetweenFramesAndClosesThePort) {
    // Both ways of leaving are held to the same results; the first member only labels a failure.
    const std::pair<const char*, std::function<void(Window&)>> stops[] = {
        {"exit button", [](Window& w) { w.button("btnquit")->click(); }},
        {"title bar",
         [](Window& w) {
             QCloseEvent close;
             // Sent to the native window and not to the widget, as a window system would do it.
             // windowHandle() is null until that window exists, which is why the form is shown
             // before the run.
             QCoreApplication::sendEvent(w.form.windowHandle(), &close);
         }},
    };
    for (const auto& entry : stops) {
        // Named, not bound: a lambda cannot capture a structured binding under clang 14.
        const char* how = entry.first;
        const std::function<void(Window&)>& stop = entry.second;
        Window w;
        ASSERT_TRUE(w.start());
        test::SimulatedMeter meter;
        ASSERT_TRUE(w.openPortTo(meter));
        TForm1& form = w.form;
        form.show();
        w.chooseName("AB");
        QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, &form, [&] {
            // Stops the run from inside the wait for the third reply. A fourth frame in the log
            // would mean that the run had gone on.
            if (meter.frameLog().size() == 3) {
                stop(w);
            }
        });
        w.button("btnpop")->click();
        EXPECT_EQ(meter.frameLog().size(), 3) << how;
        EXPECT_FALSE(w.session.portOpen()) << how;
        EXPECT_FALSE(w.session.sending()) << how;
        EXPECT_FALSE(form.isVisible()) << how;
        // Stopping is the operator's own wish, so it is neither reported as an error nor as a
        // success.
        EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.texts().join(u'|').toStdString();
        EXPECT_TRUE(w.account.storedName().isEmpty()) << how;
        // Even 退出 only closes the window here; the exit function isn't called.
        EXPECT_EQ(w.exits, 0) << how;
    }
}

TEST(WindowSession, WhileARunSendsBtnpopLooksDisabledAndTakesNoClick) {
    Window w;
    ASSERT_TRUE(w.start());
    test::SimulatedMeter meter;
    ASSERT_TRUE(w.openPortTo(meter));
    w.form.show();
    w.chooseName("AB");
    QPushButton* btnpop = w.button("btnpop");
    QList<bool> enabledWhileSending;
    QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, &w.form, [&] {
        if (meter.frameLog().size() == 2) {
            enabledWhileSending << btnpop->isEnabled() << w.button("Btnopencom")->isEnabled();
            // A disabled button ignores click(), so this must neither start a second run nor
            // disturb the first. The single message and the 16 frames below confirm it.
            btnpop->click();
        }
    });
    btnpop->click();
    // The order is that of the appends: btnpop first, then Btnopencom.
    EXPECT_EQ(enabledWhileSending, (QList<bool>{false, false}));
    EXPECT_EQ(w.dialogs.texts(), QStringList{QStringLiteral("您的显示设置成功完成!")});
    EXPECT_EQ(meter.counters().accepted, 16);
    EXPECT_TRUE(btnpop->isEnabled());
}

// While a run sends, its texts taken, 清除 and the text fields are locked with
// the port command and 执行设置, and the focus rests where Space and Enter do
// nothing. Whatever ends the run, all is unlocked and the focus is back on
// 执行设置 (unless the operator put it elsewhere meanwhile) without a run of its own.
TEST(WindowSession, ARunLocksClearAndTheFieldsThenGivesTheFocusBackToBtnpop) {
    // Compared by name during the run, where each must be disabled, and again after it, where each
    // must be enabled.
    const char* const locked[] = {"Btnopencom",   "btnpop",       "btnclear",
                                  "shownameEdit", "showunitEdit", "puedit"};
    const struct {
        const char* ending;
        sim::FaultMode fault;
        int faultValue;
        const char* focusMovedTo; // by the operator during the run
        QString message;
    } cases[] = {
        {"done", sim::FaultMode::None, 0, nullptr, QStringLiteral("您的显示设置成功完成!")},
        {"done, the focus moved", sim::FaultMode::None, 0, "tdedit",
         QStringLiteral("您的显示设置成功完成!")},
        {"hung up", sim::FaultMode::HangUpAfter, 1, nullptr, QStringLiteral("串口已断开")},
        {"no answer", sim::FaultMode::NeverAnswer, 0, nullptr, QStringLiteral("出错!请检查设备号")},
    };
    for (const auto& c : cases) {
        const bool silent = c.fault == sim::FaultMode::NeverAnswer;
        // Both branches are temporaries of the same type, so C++17 builds the chosen one directly
        // in w. Nothing is moved, and the this captured by the exit function stays valid. The
        // short fixed wait keeps the silent case quick.
        Window w = silent ? Window(FramePacing{Pace::Fixed, 5, 0}) : Window();
        ASSERT_TRUE(w.start());
        sim::MeterOptions options;
        options.fault = c.fault;
        options.faultValue = c.faultValue;
        test::SimulatedMeter meter(options);
        ASSERT_TRUE(w.openPortTo(meter));
        ASSERT_TRUE(w.showActive());
        w.chooseName("AB");
        auto* btnpop = w.button("btnpop");
        QStringList lockedWhileSending;
        QWidget* focusWhileSending = nullptr;
        QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, &w.form, [&] {
            // The state is taken once, at the first frame. Without this the keys and the change of
            // focus would be repeated at each later one.
            if (meter.frameLog().size() != 1) {
                return;
            }
            for (const char* name : locked) {
                if (!control<QWidget>(w.form, name)->isEnabled()) {
                    lockedWhileSending << name;
                }
            }
            focusWhileSending = QApplication::focusWidget();
            // Had the focus stayed on btnpop or passed to btnclear, these keys would press it,
            // giving a second run or an emptied name.
            QTest::keyClick(focusWhileSending, Qt::Key_Space);
            QTest::keyClick(focusWhileSending, Qt::Key_Return);
            if (c.focusMovedTo != nullptr) {
                // tdedit isn't among the locked controls, so it can take the focus while the run
                // sends.
                control<QWidget>(w.form, c.focusMovedTo)->setFocus(Qt::MouseFocusReason);
            }
        });
        btnpop->setFocus(Qt::OtherFocusReason);
        // Starts the run from the keyboard, so btnpop really holds the focus at the outset. The
        // call returns only after the run has ended.
        QTest::keyClick(btnpop, Qt::Key_Space);

        // Only names from locked are ever added, so equal counts mean that all of them were
        // disabled.
        EXPECT_EQ(lockedWhileSending.size(), std::size(locked)) << c.ending;
        // Panel1 holds the focus meanwhile, and it does nothing with Space or Enter.
        EXPECT_EQ(focusWhileSending, control<QWidget>(w.form, "Panel1")) << c.ending;
        for (const char* name : locked) {
            EXPECT_TRUE(control<QWidget>(w.form, name)->isEnabled()) << c.ending << " " << name;
        }
        const QWidget* focusAfter =
            c.focusMovedTo != nullptr ? control<QWidget>(w.form, c.focusMovedTo) : btnpop;
        EXPECT_EQ(QApplication::focusWidget(), focusAfter) << c.ending;
        // One run, one message; the keys meanwhile emptied nothing.
        ASSERT_EQ(w.dialogs.texts().size(), 1) << w.dialogs.texts().join(u'|').toStdString();
        EXPECT_TRUE(w.dialogs.texts()[0].startsWith(c.message)) << c.ending;
        EXPECT_EQ(control<QLineEdit>(w.form, "shownameEdit")->text(), QStringLiteral("AB"));
        // A meter that never answers ends in one call of the exit function; the other endings
        // leave the program running.
        EXPECT_EQ(w.exits, silent ? 1 : 0) << c.ending;
    }
}

// Ctrl+L opens the frame log beside the window, not over it, on the screen,
// with every line read whole: a frame's lines fit, a longer reply wraps.
TEST(WindowSession, TheFrameLogOpensBesideTheWindowWithEveryLineWhole) {
    Window w;
    ASSERT_TRUE(w.start());
    sim::MeterOptions options;
    // Far longer than a frame's line, so that the log has something to wrap.
    options.reply = QByteArray(200, 'K') + '\r';
    test::SimulatedMeter meter(options);
    ASSERT_TRUE(w.openPortTo(meter));
    ASSERT_TRUE(w.showActive());
    w.chooseName("AB");
    w.button("btnpop")->click();
    ASSERT_EQ(w.dialogs.texts(), QStringList{QStringLiteral("您的显示设置成功完成!")});

    // Sent to the native window, so the shortcut takes the way of a real key press and not that of
    // a call on one widget.
    QTest::keyClick(w.form.windowHandle(), Qt::Key_L, Qt::ControlModifier);
    auto* log = w.form.findChild<FrameLogDialog*>();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
    // A window manager's frame is known a little after the window is shown.
    ASSERT_TRUE(test::waitUntil([&] {
        const QRect frame = WindowPlacement::frameOf(*log);
        // Until the frame is known, the frame rectangle equals the bare geometry, and the checks
        // below would pass or fail on the wrong rectangle.
        return frame != log->geometry() && frame.contains(log->geometry());
    }));
    const QRect window = WindowPlacement::frameOf(w.form);
    const QRect shown = WindowPlacement::frameOf(*log);
    EXPECT_FALSE(shown.intersects(window)) << shown.x() << "," << shown.y();
    EXPECT_TRUE(w.form.screen()->availableGeometry().contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();

    auto* text = log->findChild<QPlainTextEdit*>();
    ASSERT_NE(text, nullptr);
    // A maximum of 0 means there is nothing to scroll to sideways, so no line runs out of view.
    EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
    // The text can't use the document's margin, which is taken off once for the left side and once
    // for the right.
    const int room = text->viewport()->width() - 2 * int(text->document()->documentMargin());
    const QFontMetrics metrics(text->font());
    int frames = 0;
    for (const QString& line : text->toPlainText().split(u'\n')) {
        if (line.contains(QStringLiteral("  > "))) {
            ++frames;
            // A line no wider than the room isn't wrapped. The long replies carry no such mark and
            // are left out of this check.
            EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
        }
    }
    // Makes sure that the loop really met the run's 16 frames; with no match at all the width
    // check would pass unnoticed.
    EXPECT_EQ(frames, 16);
}

TEST(WindowSession, APreviewOfTextThatIsNotGb2312EndsInTheStandardReport) {
    Window w;
    ASSERT_TRUE(w.start());
    // Chosen before the text, so that the preview has a display to draw for when the text changes.
    w.combo("showmodeccb")->setCurrentIndex(0);
    // Set from code, past the field's own check: Qt calls the preview, not a button.
    control<QLineEdit>(w.form, "shownameEdit")->setText(QStringLiteral("€"));
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_EQ(w.dialogs.messages[0].text, QStringLiteral("显示名称含有GB2312以外的字符."));
    EXPECT_EQ(w.dialogs.messages[0].caption, QStringLiteral("KIV仪表通讯软件"));
    // The text was refused as a whole, so no dot may be lit.
    EXPECT_EQ(std::count(w.form.namePreview()->bitmap().begin(),
                         w.form.namePreview()->bitmap().end(), true),
              0);
}
