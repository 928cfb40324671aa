#include "ui/ChannelTableWindow.h"
#include "WidgetTestHelpers.h"
#include "WindowAccount.h"
#include "channels/ChannelCsv.h"
#include "run/MeterSession.h"
#include "ui/WindowPlacement.h"
#ifndef _WIN32
#include "support/ParadoxFixture.h"
#endif
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTableDialogs.h"
#include "support/SimulatedMeter.h"
#include "support/SqlFile.h"
#include "support/TextBytes.h"
#include "ui/FieldHint.h"
#include "ui/FieldPreview.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
// pxlib's header declares no C linkage of its own.
extern "C" {
#ifndef _WIN32
#include <paradox.h> // Debian has pxlib, which writes the legacy tables, for Linux only
#endif
}

using namespace kiv;
using kiv::test::control;

namespace {

using Column = ChannelTableModel::Column;

// The window over an account whose table has channels 1 and 2; channel 2
// has a name and unit stored.
struct Window {
    Window() {
        test::execSql(table(), "INSERT INTO Kiv_ChanDisplay VALUES (2, '0200', '0240', '0280', "
                               "x'CEC2B6C8', x'A1E6')");
        form.FormCreate();
    }
    QString table() const { return account.folder() + "/Kiv_ChanDisplay.db"; }
    QByteArray stored(const QByteArray& sql) const { return test::queryBytes(table(), sql); }
    ChannelTableWindow& window() { return form.channelTable(); }
    QTableView* view() { return control<QTableView>(window(), "channelTable"); }
    QPushButton* button(const char* name) { return control<QPushButton>(window(), name); }
    QString cell(int row, Column column) {
        return window().model().index(row, column).data().toString();
    }
    // Types into a cell as the operator does: the first key starts the edit,
    // the rest go to the editor, Enter ends it.
    void type(int row, Column column, const QString& text) {
        view()->setFocus(Qt::OtherFocusReason);
        view()->setCurrentIndex(window().model().index(row, column));
        QTest::keyClicks(view(), text.left(1));
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The view commits the edit from a queued call, and the window writes
        // it from one more, once the view is out of its edit.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }
    // Types a text to write into its cell, key by key as a keyboard or an
    // input method delivers it; Enter ends the edit.
    void typeText(int row, Column column, const QString& text) {
        view()->setFocus(Qt::OtherFocusReason);
        const QModelIndex index = window().model().index(row, column);
        view()->setCurrentIndex(index);
        view()->edit(index);
        test::typeText(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The view commits the edit from a queued call.
        QCoreApplication::sendPostedEvents();
    }
    void tick(int row, bool ticked) {
        window().model().setData(window().model().index(row, Column::Ticked),
                                 ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    bool ticked(int row) {
        return window().model().index(row, Column::Ticked).data(Qt::CheckStateRole).toInt() ==
               Qt::Checked;
    }
    void setText(int row, Column column, const QString& text) {
        window().model().setData(window().model().index(row, column), text);
    }
    // The preview a cell shows; a null image when it shows none.
    QImage preview(int row, Column column) {
        return window()
            .model()
            .index(row, column)
            .data(Qt::DecorationRole)
            .value<QPixmap>()
            .toImage();
    }
    // The main window's port open on the meter, its device number set.
    void connectMeter(test::SimulatedMeter& meter, const QString& device) {
        account.ports.set(TComPortNumber::pnCOM1, meter.path());
        test::chooseWorkingLine(form);
        control<QPushButton>(form, "Btnopencom")->click();
        ASSERT_TRUE(session.portOpen());
        control<QLineEdit>(form, "sbhedit")->setText(device);
    }
    // Channel 3 beside 1 and 2, and texts to write for all three, ticked:
    // channel 1 a name and a unit, 2 a name and a print unit, 3 a unit.
    void prepareBatch() {
        test::execSql(table(), "INSERT INTO Kiv_ChanDisplay VALUES (3, '0300', '0340', '0380', "
                               "NULL, NULL)");
        ASSERT_TRUE(openActive());
        setText(0, Column::NameToWrite, QStringLiteral("AB"));
        setText(0, Column::UnitToWrite, QStringLiteral("kg"));
        setText(1, Column::NameToWrite, QStringLiteral("压力"));
        setText(1, Column::PrintUnitToWrite, QStringLiteral("C"));
        setText(2, Column::UnitToWrite, QStringLiteral("℃"));
        button("tickDiffering")->click();
    }
    // The name and unit stored for each channel, in hex: "4142/6B67 /".
    QByteArray storedTexts() const {
        return stored("SELECT group_concat(texts, ' ') FROM (SELECT hex(name) || '/' || "
                      "hex(unit) AS texts FROM Kiv_ChanDisplay ORDER BY td)");
    }
    QList<ChannelTableModel::RowStatus> statuses() {
        QList<ChannelTableModel::RowStatus> all;
        for (int row = 0; row < window().model().rowCount(); ++row) {
            all << window().model().status(row);
        }
        return all;
    }
    QStringList statusTexts() {
        QStringList all;
        for (int row = 0; row < window().model().rowCount(); ++row) {
            all << window().model().index(row, Column::Status).data(Qt::ToolTipRole).toString();
        }
        return all;
    }
    bool openActive() {
        form.openChannelTable();
        QApplication::setActiveWindow(&window());
        return QTest::qWaitForWindowActive(&window());
    }

    test::WindowAccount account{true};
    test::ScriptedDialogs dialogs;
    test::ScriptedTableDialogs tableDialogs;
    MeterSession session{dialogs, account.config()};
    TForm1 form{dialogs, tableDialogs, session};
};

TEST(ChannelTableWindow, OpensFromItsControlAndCtrlTWithoutChangingTheMainWindow) {
    Window w;
    w.form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form));
    auto* open = control<QToolButton>(w.form, "channelTableButton");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), QStringLiteral("通道表…"));
    EXPECT_EQ(open->focusPolicy(), Qt::NoFocus);
    // In the meter group, under the meter type, clear of every other control.
    const auto* group = control<QGroupBox>(w.form, "GroupBox4");
    EXPECT_EQ(open->parentWidget(), group);
    EXPECT_TRUE(group->contentsRect().contains(open->geometry()));
    for (const QWidget* other : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        EXPECT_TRUE(other == open || !other->geometry().intersects(open->geometry()))
            << other->objectName().toStdString();
    }
    EXPECT_EQ(w.form.size(), QSize(488, 218));

    open->click();
    ASSERT_TRUE(w.window().isVisible());
    EXPECT_EQ(w.window().windowTitle(), QStringLiteral("通道表"));
    // Beside the main window, not over it.
    EXPECT_FALSE(WindowPlacement::frameOf(w.window()).intersects(WindowPlacement::frameOf(w.form)));
    w.window().close();
    QApplication::setActiveWindow(&w.form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.form));
    QTest::keyClick(&w.form, Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(w.window().isVisible());
    EXPECT_EQ(w.form.size(), QSize(488, 218));

    // Every channel, its addresses and what was last stored.
    const QStringList shown[] = {{"1", "0100", "0140", "0180", "", ""},
                                 {"2", "0200", "0240", "0280", "温度", "℃"}};
    ASSERT_EQ(w.window().model().rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column <= Column::StoredUnit; ++column) {
            EXPECT_EQ(w.cell(row, static_cast<Column>(column)), shown[row][column])
                << row << "," << column;
        }
    }
    EXPECT_FALSE(w.window().model().flags(w.window().model().index(0, Column::StoredName)) &
                 Qt::ItemIsEditable);
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
}

TEST(ChannelTableWindow, AnEditedAddressReachesTheTableAndTheNextRun) {
    Window w;
    ASSERT_TRUE(w.openActive());
    w.type(0, Column::NameAddress, QStringLiteral("0300"));
    EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(w.stored("SELECT nameaddr FROM Kiv_ChanDisplay WHERE td = 1"), "0300");
    EXPECT_EQ(w.cell(0, Column::NameAddress), QStringLiteral("0300"));
    w.type(1, Column::Channel, QStringLiteral("7"));
    EXPECT_EQ(w.stored("SELECT count(*) FROM Kiv_ChanDisplay WHERE td = 7 AND name = x'CEC2B6C8'"),
              "1");

    // The main window's next run writes the name where the table now says.
    test::SimulatedMeter meter;
    w.account.ports.set(TComPortNumber::pnCOM1, meter.path());
    test::chooseWorkingLine(w.form);
    control<QPushButton>(w.form, "Btnopencom")->click();
    control<QLineEdit>(w.form, "sbhedit")->setText("1");
    control<QLineEdit>(w.form, "tdedit")->setText("1");
    control<QCheckBox>(w.form, "shownamecb")->setChecked(true);
    control<QLineEdit>(w.form, "shownameEdit")->setText("AB");
    control<QPushButton>(w.form, "btnpop")->click();
    ASSERT_EQ(w.dialogs.texts(), QStringList{QStringLiteral("您的显示设置成功完成!")});
    ASSERT_EQ(meter.frameLog().size(), 16);
    for (const sim::FrameRecord& frame : meter.frameLog()) {
        EXPECT_TRUE(frame.address >= 0x0300 && frame.address < 0x0340) << frame.address;
    }
    // The window shows what the run stored.
    EXPECT_EQ(w.cell(0, Column::StoredName), QStringLiteral("AB"));
}

TEST(ChannelTableWindow, ARefusedEditOrAFailedWriteSaysWhyAndChangesNothing) {
    const struct {
        const char* what;
        Column column;
        const char* typed;
        const char* meanwhile; // SQL of another program after the window read the table
        const char* says;
    } cases[] = {
        {"no room below FFFF", Column::NameAddress, "FFC1", nullptr, "leaves no room"},
        {"no address", Column::PrintUnitAddress, "01G0", nullptr, "is not an address"},
        {"a channel taken", Column::Channel, "2", nullptr, "通道 2 已有一行"},
        {"changed by another program", Column::UnitAddress, "0150",
         "UPDATE Kiv_ChanDisplay SET unitaddr = '0160' WHERE td = 1",
         "通道表未能写入，表中没有任何改动。\nChannel 1"},
    };
    for (const auto& c : cases) {
        Window w;
        ASSERT_TRUE(w.openActive());
        if (c.meanwhile != nullptr) {
            test::execSql(w.table(), c.meanwhile);
        }
        const auto before =
            test::SqlFile(w.table()).rows("SELECT * FROM Kiv_ChanDisplay ORDER BY rowid");
        w.type(0, c.column, QString::fromUtf8(c.typed));
        ASSERT_EQ(w.dialogs.messages.size(), 1) << c.what;
        EXPECT_TRUE(w.dialogs.messages[0].text.contains(QString::fromUtf8(c.says)))
            << c.what << ": " << w.dialogs.messages[0].text.toStdString();
        EXPECT_EQ(w.dialogs.messages[0].icon, MessageIcon::Error);
        EXPECT_EQ(test::SqlFile(w.table()).rows("SELECT * FROM Kiv_ChanDisplay ORDER BY rowid"),
                  before)
            << c.what;
        // What it shows is what the table holds.
        EXPECT_EQ(w.cell(0, Column::UnitAddress),
                  c.meanwhile != nullptr ? QStringLiteral("0160") : QStringLiteral("0140"));
    }
}

TEST(ChannelTableWindow, ChannelsAreAddedRemovedImportedAndExported) {
    Window w;
    ASSERT_TRUE(w.openActive());
    w.button("addChannel")->click();
    ASSERT_EQ(w.window().model().rowCount(), 3);
    EXPECT_EQ(w.cell(2, Column::Channel), QStringLiteral("3"));
    EXPECT_EQ(w.view()->currentIndex(), w.window().model().index(2, Column::NameAddress));
    EXPECT_EQ(w.stored("SELECT count(*) FROM Kiv_ChanDisplay WHERE td = 3"), "1");

    // Removing asks first; no keeps the channel.
    w.view()->setCurrentIndex(w.window().model().index(0, Column::Channel));
    w.button("removeChannels")->click();
    w.dialogs.answerConfirms({true});
    w.button("removeChannels")->click();
    EXPECT_EQ(w.dialogs.questions.size(), 2);
    EXPECT_TRUE(w.dialogs.questions[0].startsWith(QStringLiteral("删除通道 1？")));
    EXPECT_EQ(w.stored("SELECT group_concat(td) FROM Kiv_ChanDisplay"), "2,3");

    // An import replaces the whole table, once the rows were shown.
    QTemporaryDir files;
    const QString csv = files.filePath("list.csv");
    QFile list(csv);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("td,nameaddr,unitaddr,puaddr,name\n5,0500,0540,0580,温度\n6,0600,0640,0680,\n");
    list.close();
    w.tableDialogs.files = {csv};
    w.tableDialogs.writes = {true};
    w.button("importCsv")->click();
    ASSERT_EQ(w.tableDialogs.shown.size(), 1);
    EXPECT_TRUE(w.tableDialogs.shown[0].text.startsWith(QStringLiteral("通道表现有的 2 个通道")));
    EXPECT_EQ(w.stored("SELECT group_concat(td) FROM Kiv_ChanDisplay"), "5,6");
    EXPECT_EQ(w.cell(0, Column::StoredName), QStringLiteral("温度"));

    const QString exported = files.filePath("out.csv");
    w.tableDialogs.saves = {exported};
    w.button("exportCsv")->click();
    QFile out(exported);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(ChannelCsv::parse(out.readAll(), exported),
              (QList<ChannelRow>{{5, "0500", "0540", "0580", test::gb("温度"), ""},
                                 {6, "0600", "0640", "0680", "", ""}}));
    EXPECT_EQ(w.tableDialogs.suggested, QStringList{"Kiv_ChanDisplay.csv"});
    EXPECT_EQ(w.dialogs.messages.size(), 0) << w.dialogs.texts().join(u'|').toStdString();
}

// The table from the keyboard: Tab and Shift+Tab leave the cells for the
// buttons and come back; Space ticks in 写入 and opens no editor elsewhere;
// Delete asks to remove the selected channels, no being the preset answer;
// a renumbered channel keeps the current cell.
TEST(ChannelTableWindow, TheKeyboardLeavesTheTableTicksDeletesAndFollowsARenumberedChannel) {
    Window w;
    ASSERT_TRUE(w.openActive());
    QTableView* view = w.view();
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(w.window().model().index(0, Column::Channel));
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.button("tickDiffering"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), view);

    view->setCurrentIndex(w.window().model().index(0, Column::NameAddress));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), view) << "an editor opened";
    view->setCurrentIndex(w.window().model().index(0, Column::Ticked));
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_TRUE(w.ticked(0));
    EXPECT_EQ(w.cell(0, Column::NameAddress), QStringLiteral("0100"));

    view->setCurrentIndex(w.window().model().index(1, Column::NameAddress));
    QTest::keyClick(view, Qt::Key_Delete);
    w.dialogs.answerConfirms({true});
    QTest::keyClick(view, Qt::Key_Delete);
    ASSERT_EQ(w.dialogs.questions.size(), 2);
    EXPECT_TRUE(w.dialogs.questions[0].startsWith(QStringLiteral("删除通道 2？")));
    EXPECT_EQ(w.dialogs.yesPresets, (QList<bool>{false, false}));
    EXPECT_EQ(w.stored("SELECT group_concat(td) FROM Kiv_ChanDisplay"), "1");

    w.button("addChannel")->click();
    w.type(0, Column::Channel, QStringLiteral("9"));
    EXPECT_EQ(w.stored("SELECT group_concat(td) FROM Kiv_ChanDisplay"), "9,2");
    const QModelIndex current = view->currentIndex();
    EXPECT_EQ(current, w.window().model().index(1, Column::Channel));
    EXPECT_EQ(w.cell(current.row(), Column::Channel), QStringLiteral("9"));
    EXPECT_TRUE(view->selectionModel()->isSelected(current));
    EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.texts().join(u'|').toStdString();
}

#ifndef _WIN32
// A Paradox table of an older installation replaces the table as it was
// read, a channel on two rows and all, once every row was shown with it
// noted; the window then marks the repeated channel. An address list must
// give each channel one row.
TEST(ChannelTableWindow, AParadoxTableReplacesTheTableAsReadRepeatedChannelsAndAll) {
    Window w;
    ASSERT_TRUE(w.openActive());
    QTemporaryDir files;
    const QString legacy = files.filePath("old.db");
    ASSERT_TRUE(test::writeParadox(
        legacy, test::channelColumns(pxfShort, 2),
        {{5L, QByteArray("0500"), QByteArray("0540"), QByteArray("0580"), {}, {}},
         {5L, QByteArray("0600"), QByteArray("0640"), QByteArray("0680"), {}, {}}}));
    w.tableDialogs.files = {legacy};
    w.tableDialogs.writes = {true};
    w.button("importParadox")->click();
    EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.texts().join(u'|').toStdString();
    ASSERT_EQ(w.tableDialogs.shown.size(), 1);
    EXPECT_EQ(w.tableDialogs.shown[0].rows.size(), 2);
    EXPECT_TRUE(w.tableDialogs.shown[0].warnings.contains(
        QStringLiteral("通道 5 占了 2 行（重复通道号），运行时用第一行的地址")));
    EXPECT_EQ(w.stored("SELECT group_concat(td || ':' || nameaddr) FROM Kiv_ChanDisplay"),
              "5:0500,5:0600");
    EXPECT_TRUE(w.window().model().index(1, Column::Channel).data(Qt::BackgroundRole).isValid());

    // The same rows as an address list are refused, and nothing changes.
    const QString csv = files.filePath("list.csv");
    QFile list(csv);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("td,nameaddr,unitaddr,puaddr\n5,0500,0540,0580\n5,0600,0640,0680\n");
    list.close();
    w.tableDialogs.files = {csv};
    w.tableDialogs.writes = {true};
    w.button("importCsv")->click();
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_TRUE(w.dialogs.messages[0].text.contains(QStringLiteral("given again")))
        << w.dialogs.messages[0].text.toStdString();
    EXPECT_EQ(w.tableDialogs.shown.size(), 1);
    EXPECT_EQ(w.stored("SELECT group_concat(td || ':' || nameaddr) FROM Kiv_ChanDisplay"),
              "5:0500,5:0600");
}
#endif

// 撤销 takes back the last import or delete: the table comes back as it was,
// and there is nothing more to take back. Ctrl+Z does the same.
TEST(ChannelTableWindow, TheLastImportOrDeleteIsTakenBack) {
    Window w;
    ASSERT_TRUE(w.openActive());
    QPushButton* undo = w.button("undoChange");
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    const QByteArray all = "SELECT group_concat(td || ':' || nameaddr || ':' || hex(name)) FROM "
                           "(SELECT * FROM Kiv_ChanDisplay ORDER BY td)";
    const QByteArray before = w.stored(all);

    w.view()->setCurrentIndex(w.window().model().index(1, Column::Channel));
    w.dialogs.answerConfirms({true});
    w.button("removeChannels")->click();
    EXPECT_EQ(w.stored(all), "1:0100:");
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_EQ(undo->toolTip(), QStringLiteral("撤销：删除通道 2"));
    undo->click();
    EXPECT_EQ(w.stored(all), before);
    EXPECT_EQ(w.cell(1, Column::StoredName), QStringLiteral("温度"));
    EXPECT_FALSE(undo->isEnabled());

    QTemporaryDir files;
    const QString csv = files.filePath("list.csv");
    QFile list(csv);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("td,nameaddr,unitaddr,puaddr\n5,0500,0540,0580\n");
    list.close();
    w.tableDialogs.files = {csv};
    w.tableDialogs.writes = {true};
    w.button("importCsv")->click();
    EXPECT_EQ(w.stored(all), "5:0500:");
    EXPECT_TRUE(undo->toolTip().startsWith(QStringLiteral("撤销：导入 %1").arg(csv)))
        << undo->toolTip().toStdString();
    w.view()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w.view(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.stored(all), before);
    EXPECT_EQ(w.window().model().rowCount(), 2);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_TRUE(w.dialogs.messages.isEmpty()) << w.dialogs.texts().join(u'|').toStdString();
}

TEST(ChannelTableWindow, FieldsThatOverlapAreMarkedAndListed) {
    Window w;
    ASSERT_TRUE(w.openActive());
    auto* notes = control<QPlainTextEdit>(w.window(), "tableNotes");
    EXPECT_FALSE(notes->isVisible());
    w.type(0, Column::UnitAddress, QStringLiteral("0120"));
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
    const QString overlap =
        QStringLiteral("通道 1 的显示名称（0100-013F）与通道 1 的显示单位（0120-015F）重叠");
    EXPECT_TRUE(notes->isVisible());
    EXPECT_TRUE(notes->toPlainText().contains(overlap)) << notes->toPlainText().toStdString();
    const QModelIndex unit = w.window().model().index(0, Column::UnitAddress);
    EXPECT_EQ(unit.data(Qt::ToolTipRole).toString(), overlap);
    EXPECT_TRUE(unit.data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(
        w.window().model().index(0, Column::PrintUnitAddress).data(Qt::BackgroundRole).isValid());
}

TEST(ChannelTableWindow, NothingChangesWhileARunSends) {
    Window w;
    ASSERT_TRUE(w.openActive());
    test::SimulatedMeter meter;
    w.account.ports.set(TComPortNumber::pnCOM1, meter.path());
    test::chooseWorkingLine(w.form);
    control<QPushButton>(w.form, "Btnopencom")->click();
    control<QLineEdit>(w.form, "tdedit")->setText("1");
    control<QLineEdit>(w.form, "sbhedit")->setText("1");
    control<QCheckBox>(w.form, "shownamecb")->setChecked(true);
    control<QLineEdit>(w.form, "shownameEdit")->setText("AB");
    QList<bool> whileSending;
    QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, &w.form, [&] {
        if (meter.frameLog().size() == 1) {
            const QModelIndex cell = w.window().model().index(0, Column::NameAddress);
            const auto flags = [&](Column column) {
                return w.window().model().flags(w.window().model().index(0, column));
            };
            whileSending << w.button("addChannel")->isEnabled()
                         << w.button("importCsv")->isEnabled()
                         << bool(w.window().model().flags(cell) & Qt::ItemIsEditable)
                         << bool(flags(Column::NameToWrite) & Qt::ItemIsEditable)
                         << bool(flags(Column::Ticked) & Qt::ItemIsUserCheckable)
                         << w.button("writeTicked")->isEnabled()
                         << w.button("tickDiffering")->isEnabled()
                         << w.button("exportCsv")->isEnabled();
        }
    });
    w.setText(0, Column::UnitToWrite, QStringLiteral("kg"));
    w.tick(0, true);
    control<QPushButton>(w.form, "btnpop")->click();
    EXPECT_EQ(whileSending, (QList<bool>{false, false, false, false, false, false, false, true}));
    EXPECT_TRUE(w.button("writeTicked")->isEnabled());
    EXPECT_TRUE(w.button("addChannel")->isEnabled());
    EXPECT_TRUE(w.window().model().flags(w.window().model().index(0, Column::NameAddress)) &
                Qt::ItemIsEditable);
}

} // namespace

namespace {

// A text to write is held to the main window's field rules where it is typed,
// with the same hints, and is kept by the window alone.
TEST(ChannelTableWindow, TextsToWriteAreCheckedAsTyped) {
    const struct {
        Column column;
        const char* typed;
        const char* kept;
        const char* hint; // part of the hint at the cell; nullptr: none
    } cases[] = {
        {Column::NameToWrite, "温度", "温度", nullptr},
        {Column::UnitToWrite, "℃", "℃", nullptr},
        {Column::NameToWrite, "ABCDE", "ABCD", "最多4个字节"},
        {Column::UnitToWrite, "中ab文", "中ab", "最多4个字节"},
        {Column::NameToWrite, "😀x", "x", "“😀”不是GB2312字符"},
        {Column::PrintUnitToWrite, "kg", "kg", nullptr},
        // A print unit is of single-byte characters: told at once, kept, and
        // marked with the run's refusal.
        {Column::PrintUnitToWrite, "℃", "℃", "“℃”不能打印"},
    };
    for (const auto& c : cases) {
        Window w;
        ASSERT_TRUE(w.openActive());
        const std::string what = c.typed;
        w.typeText(0, c.column, QString::fromUtf8(c.typed));
        EXPECT_EQ(w.cell(0, c.column), QString::fromUtf8(c.kept)) << what;
        const FieldHint& hint = w.window().fieldHint();
        EXPECT_EQ(hint.isVisible(), c.hint != nullptr) << what;
        if (c.hint != nullptr) {
            EXPECT_TRUE(hint.text().contains(QString::fromUtf8(c.hint)))
                << what << ": " << hint.text().toStdString();
            EXPECT_TRUE(w.window().rect().contains(hint.geometry())) << what;
        }
        const QModelIndex cell = w.window().model().index(0, c.column);
        const bool refused = c.column == Column::PrintUnitToWrite && c.hint != nullptr;
        EXPECT_EQ(cell.data(Qt::BackgroundRole).isValid(), refused) << what;
        if (refused) {
            EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("打印单位")))
                << cell.data(Qt::ToolTipRole).toString().toStdString();
        }
        // Nothing of it reaches the table until its channel is written.
        EXPECT_EQ(w.stored("SELECT quote(name) || quote(unit) FROM Kiv_ChanDisplay WHERE td = 1"),
                  "NULLNULL");
        EXPECT_TRUE(w.dialogs.messages.isEmpty()) << what;
    }
}

// The preview of a name or unit to write is the main window's for the same
// text and model: dimmed until the channel is ticked, none for an LCD model.
TEST(ChannelTableWindow, TextsToWriteArePreviewedAsTheMainWindowPreviewsThem) {
    Window w;
    test::chooseWorkingLine(w.form);
    ASSERT_TRUE(w.openActive());
    w.typeText(1, Column::NameToWrite, QStringLiteral("压力"));
    w.typeText(1, Column::UnitToWrite, QStringLiteral("kPa"));
    control<QCheckBox>(w.form, "shownamecb")->setChecked(true);
    control<QLineEdit>(w.form, "shownameEdit")->setText(QStringLiteral("压力"));
    control<QCheckBox>(w.form, "showunitcb")->setChecked(true);
    control<QLineEdit>(w.form, "showunitEdit")->setText(QStringLiteral("kPa"));
    const FieldPreview::Bitmap name = w.form.namePreview()->bitmap();
    const FieldPreview::Bitmap unit = w.form.unitPreview()->bitmap();
    ASSERT_NE(name, FieldPreview::Bitmap{});
    ASSERT_NE(unit, name);
    const auto image = [](const FieldPreview::Bitmap& dots, bool dimmed) {
        return FieldPreview::image(dots, dimmed).convertToFormat(QImage::Format_RGB32);
    };
    const auto shown = [&](Column column) {
        return w.preview(1, column).convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(shown(Column::NameToWrite), image(name, true));
    w.tick(1, true);
    EXPECT_EQ(shown(Column::NameToWrite), image(name, false));
    EXPECT_EQ(shown(Column::UnitToWrite), image(unit, false));
    EXPECT_EQ(w.window().model().index(1, Column::NameToWrite).data(Qt::ToolTipRole),
              w.form.namePreview()->toolTip());
    EXPECT_TRUE(w.preview(0, Column::NameToWrite).isNull());

    // A print unit is four codes the meter prints, not dots it lights: its
    // cell shows the codes, its tooltip each character's.
    w.tick(1, false);
    w.typeText(1, Column::PrintUnitToWrite, QStringLiteral("kg"));
    const QModelIndex print = w.window().model().index(1, Column::PrintUnitToWrite);
    EXPECT_TRUE(w.preview(1, Column::PrintUnitToWrite).isNull());
    EXPECT_EQ(print.data(ChannelTableModel::PrintCodesRole).toString(),
              QStringLiteral("6B 67 00 00"));
    EXPECT_EQ(print.data(Qt::ToolTipRole).toString(),
              QStringLiteral("仪表打印这些字符，发送的是它们的代码：6B 67 00 00\n“k” 6B，“g” 67；"
                             "不足四个字节补 00"));

    control<QComboBox>(w.form, "showmodeccb")->setCurrentIndex(2);
    EXPECT_TRUE(w.preview(1, Column::NameToWrite).isNull());
}

// "Every channel whose texts differ from the stored ones" ticks exactly those;
// the write button is live only while some ticked channel has a text to write.
TEST(ChannelTableWindow, TheChannelsThatDifferAreTickedAndTheButtonFollowsTheTicks) {
    Window w;
    test::execSql(w.table(),
                  "INSERT INTO Kiv_ChanDisplay VALUES (3, '0300', '0340', '0380', 'AB', 'kg')");
    ASSERT_TRUE(w.openActive());
    QPushButton* write = w.button("writeTicked");
    EXPECT_FALSE(write->isEnabled());
    // Channel 1 gets a name, channel 2 its stored name again, channel 3 its
    // stored unit and a print unit, which the table does not keep.
    w.setText(0, Column::NameToWrite, QStringLiteral("AB"));
    w.setText(1, Column::NameToWrite, QStringLiteral("温度"));
    w.setText(2, Column::UnitToWrite, QStringLiteral("kg"));
    EXPECT_FALSE(write->isEnabled());
    w.button("tickDiffering")->click();
    EXPECT_EQ((QList<bool>{w.ticked(0), w.ticked(1), w.ticked(2)}),
              (QList<bool>{true, false, false}));
    EXPECT_TRUE(write->isEnabled());
    w.setText(2, Column::PrintUnitToWrite, QStringLiteral("kg"));
    w.tick(1, true);
    w.button("tickDiffering")->click();
    EXPECT_EQ((QList<bool>{w.ticked(0), w.ticked(1), w.ticked(2)}),
              (QList<bool>{true, false, true}));
    EXPECT_EQ(w.window().model().rowsToWrite(), (QList<int>{0, 2}));
    w.tick(0, false);
    w.tick(2, false);
    EXPECT_FALSE(write->isEnabled());
    // A channel ticked without any text has nothing to write.
    w.tick(1, true);
    w.setText(1, Column::NameToWrite, QString());
    EXPECT_FALSE(write->isEnabled());
    EXPECT_TRUE(w.dialogs.messages.isEmpty());
}

} // namespace

namespace {

using Status = ChannelTableModel::RowStatus;

// One press writes every ticked channel to the main window's device number,
// each field where the table says, with one bar across all frames; each
// channel is stored once written. The main window's run and port command and
// the table's edits are locked meanwhile.
TEST(ChannelTableWindow, OnePressWritesTheTickedChannelsToTheMainWindowsMeter) {
    sim::MeterOptions options;
    options.device = 7;
    test::SimulatedMeter meter(options);
    Window w;
    w.prepareBatch();
    w.connectMeter(meter, QStringLiteral("7"));
    auto* bar = control<QProgressBar>(w.window(), "batchProgress");
    QList<bool> locked;
    QList<int> bars;
    QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, &w.form, [&] {
        bars << bar->value();
        if (meter.frameLog().size() == 1) {
            const auto flags =
                w.window().model().flags(w.window().model().index(0, Column::NameToWrite));
            locked << control<QPushButton>(w.form, "btnpop")->isEnabled()
                   << control<QPushButton>(w.form, "Btnopencom")->isEnabled()
                   << w.button("writeTicked")->isEnabled() << w.button("addChannel")->isEnabled()
                   << bool(flags & Qt::ItemIsEditable);
        }
    });
    w.button("writeTicked")->click();
    // The end told in a message, as in the status line.
    ASSERT_EQ(w.dialogs.texts(),
              QStringList{QStringLiteral("设备号 7：已写入 3 个通道，失败 0 个，未试 0 个。")});
    EXPECT_EQ(w.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(control<QLabel>(w.window(), "tableStatus")->text(), w.dialogs.texts()[0]);
    EXPECT_EQ(locked, (QList<bool>{false, false, false, false, false}));

    // 16 frames a name or unit, one a print unit, in the order of the channels.
    ASSERT_EQ(meter.frameLog().size(), 65);
    const std::pair<int, int> ranges[] = {
        {0x0100, 0x0180}, {0x0200, 0x0240}, {0x0280, 0x0281}, {0x0340, 0x0380}};
    const int counts[] = {32, 16, 1, 16};
    int frame = 0;
    for (std::size_t r = 0; r < std::size(ranges); ++r) {
        for (int i = 0; i < counts[r]; ++i, ++frame) {
            const sim::FrameRecord& f = meter.frameLog()[frame];
            EXPECT_EQ(f.device, 7) << frame;
            EXPECT_TRUE(f.address >= ranges[r].first && f.address < ranges[r].second)
                << frame << ": " << f.address;
        }
    }
    // The bar runs once across all frames.
    EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end()));
    EXPECT_EQ(bar->maximum(), 65);
    EXPECT_EQ(bar->value(), 65);
    // The panel lights what the preview showed.
    const QImage preview = w.preview(1, Column::NameToWrite);
    const Bitmap lit = meter.field(DisplayModel::r_vfd, FieldKind::Name, 0x0200);
    for (int y = 0; y < FieldPreview::kRows; ++y) {
        for (int x = 0; x < FieldPreview::kColumns; ++x) {
            EXPECT_EQ(preview.pixelColor(x * FieldPreview::kScale, y * FieldPreview::kScale) !=
                          FieldPreview::kUnlit,
                      lit.lit(x, y))
                << x << "," << y;
        }
    }

    EXPECT_EQ(w.statuses(), (QList<Status>{Status::Written, Status::Written, Status::Written}));
    EXPECT_EQ(w.storedTexts(), "4142/6B67 D1B9C1A6/A1E6 /A1E6");
    EXPECT_EQ(w.cell(1, Column::StoredName), QStringLiteral("压力"));
    // Written channels are no longer ticked; their texts stay.
    EXPECT_TRUE(w.window().model().rowsToWrite().isEmpty());
    EXPECT_EQ(w.cell(1, Column::NameToWrite), QStringLiteral("压力"));
    EXPECT_TRUE(control<QPushButton>(w.form, "btnpop")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(w.form, "Btnopencom")->isEnabled());
    EXPECT_TRUE(w.session.portOpen());
    // The record of device 7 now holds what was written, the print unit too:
    // nothing differs, but a print unit changed does.
    w.button("tickDiffering")->click();
    EXPECT_TRUE(w.window().model().rowsToWrite().isEmpty());
    w.setText(1, Column::PrintUnitToWrite, QStringLiteral("g"));
    w.button("tickDiffering")->click();
    EXPECT_EQ(w.window().model().rowsToWrite(), (QList<int>{1}));
}

// A channel whose meter stops answering, or whose line is lost, fails with
// its reason and is not stored; the channels before it stay written and
// stored, those after it are not tried, and the window stays open.
TEST(ChannelTableWindow, AChannelThatFailsLeavesTheRestNotTried) {
    const struct {
        const char* what;
        sim::FaultMode fault;
        QString failed;  // the failed channel's status
        QString message; // the one message shown, its start
        bool portOpen;
    } cases[] = {
        // The batch's own message: the window stays, it does not end the program.
        {"silent", sim::FaultMode::SilentAfter, QStringLiteral("失败：仪表没有应答"),
         QStringLiteral("出错!通道 2 没有应答，批量写入已在此通道停止"), true},
        {"hung up", sim::FaultMode::HangUpAfter, QStringLiteral("失败：串口已断开"),
         QStringLiteral("串口已断开，端口已关闭。"), false},
    };
    for (const auto& c : cases) {
        sim::MeterOptions options;
        options.fault = c.fault;
        options.faultValue = 40; // channel 1's 32 frames and 8 of channel 2's
        test::SimulatedMeter meter(options);
        Window w;
        int exits = 0;
        w.session.setExitFunction([&] { ++exits; });
        w.prepareBatch();
        w.connectMeter(meter, QStringLiteral("1"));
        // The frame after the last answer waits a moment only: any wait gives
        // the same verdict.
        int exchanged = 0;
        QObject::connect(&w.session, &MeterSession::frameExchanged, &w.form, [&] {
            if (++exchanged == 40) {
                w.session.setPacing({Pace::Reply, 1, 0});
            }
        });
        w.button("writeTicked")->click();
        ASSERT_EQ(w.dialogs.messages.size(), 2) << c.what;
        EXPECT_TRUE(w.dialogs.messages[0].text.startsWith(c.message))
            << c.what << ": " << w.dialogs.messages[0].text.toStdString();
        EXPECT_FALSE(w.dialogs.messages[0].text.contains(QStringLiteral("退出程序"))) << c.what;
        EXPECT_EQ(w.dialogs.messages[1].text,
                  QStringLiteral("设备号 1：已写入 1 个通道，失败 1 个，未试 1 个。"))
            << c.what;
        EXPECT_EQ(w.dialogs.messages[1].icon, MessageIcon::Warning) << c.what;
        EXPECT_EQ(exits, 0) << c.what;
        EXPECT_TRUE(meter.waitForFrames(41)) << c.what;
        EXPECT_EQ(meter.frameLog().size(), 41) << c.what;
        EXPECT_EQ(w.statuses(), (QList<Status>{Status::Written, Status::Failed, Status::NotTried}))
            << c.what;
        EXPECT_TRUE(w.statusTexts()[1].startsWith(c.failed))
            << c.what << ": " << w.statusTexts()[1].toStdString();
        EXPECT_TRUE(w.statusTexts()[2].startsWith(QStringLiteral("未试：写通道 2 时")))
            << c.what << ": " << w.statusTexts()[2].toStdString();
        EXPECT_EQ(w.storedTexts(), "4142/6B67 CEC2B6C8/A1E6 /") << c.what;
        // The failed and the untried stay ticked for another go.
        EXPECT_EQ(w.window().model().rowsToWrite(), (QList<int>{1, 2})) << c.what;
        EXPECT_TRUE(w.window().isVisible()) << c.what;
        EXPECT_EQ(w.session.portOpen(), c.portOpen) << c.what;
        EXPECT_EQ(control<QPushButton>(w.form, "Btnopencom")->text(),
                  c.portOpen ? QStringLiteral("关闭端口") : QStringLiteral("打开端口"))
            << c.what;
        EXPECT_TRUE(control<QPushButton>(w.form, "btnpop")->isEnabled()) << c.what;
    }
}

// Faults found before the first frame are told for every channel at once,
// and nothing is sent.
TEST(ChannelTableWindow, ABatchWithAChannelItCannotWriteSendsNothing) {
    test::SimulatedMeter meter;
    Window w;
    w.prepareBatch();
    // Channel 3's unit address leaves no room below FFFF (another program
    // wrote it), channel 2's print unit cannot be printed.
    test::execSql(w.table(), "UPDATE Kiv_ChanDisplay SET unitaddr = 'FFF0' WHERE td = 3");
    w.window().reload();
    w.setText(1, Column::PrintUnitToWrite, QStringLiteral("℃"));
    w.connectMeter(meter, QStringLiteral("1"));
    w.button("writeTicked")->click();
    EXPECT_EQ(meter.frameLog().size(), 0);
    ASSERT_EQ(w.dialogs.messages.size(), 1);
    EXPECT_TRUE(w.dialogs.messages[0].text.startsWith(
        QStringLiteral("勾选的通道中有 2 个不能写入，什么都没有发送。\n通道 2：")))
        << w.dialogs.messages[0].text.toStdString();
    EXPECT_EQ(w.statuses(), (QList<Status>{Status::NotTried, Status::Failed, Status::Failed}));
    EXPECT_TRUE(w.statusTexts()[2].contains(QStringLiteral("FFF0")))
        << w.statusTexts()[2].toStdString();
    EXPECT_EQ(w.stored("SELECT count(*) FROM Kiv_ChanDisplay WHERE name = x'4142'"), "0");
}

// 退出, closing the main window, or closing the table window stops the batch
// between two frames: the channel in progress is not stored, the rest are
// not tried.
TEST(ChannelTableWindow, ABatchStopsBetweenFramesOnExitOrClosing) {
    const struct {
        const char* what;
        std::function<void(Window&)> stop;
        bool mainWindowStays;
    } cases[] = {
        {"退出", [](Window& w) { control<QPushButton>(w.form, "btnquit")->click(); }, false},
        {"closing the main window", [](Window& w) { w.form.close(); }, false},
        {"closing the table window", [](Window& w) { w.window().close(); }, true},
    };
    for (const auto& c : cases) {
        test::SimulatedMeter meter;
        Window w;
        w.prepareBatch();
        w.connectMeter(meter, QStringLiteral("1"));
        w.form.show();
        QObject::connect(&meter.simulator(), &sim::MeterSimulator::frameReceived, &w.form, [&] {
            if (meter.frameLog().size() == 36) {
                c.stop(w);
            }
        });
        w.button("writeTicked")->click();
        EXPECT_EQ(meter.frameLog().size(), 36) << c.what;
        EXPECT_EQ(w.statuses(), (QList<Status>{Status::Written, Status::Failed, Status::NotTried}))
            << c.what;
        EXPECT_EQ(w.statusTexts()[2], QStringLiteral("未试：写入已停止")) << c.what;
        EXPECT_EQ(w.storedTexts(), "4142/6B67 CEC2B6C8/A1E6 /") << c.what;
        EXPECT_FALSE(w.session.portOpen()) << c.what;
        EXPECT_FALSE(w.window().isVisible()) << c.what;
        EXPECT_EQ(w.form.isVisible(), c.mainWindowStays) << c.what;
        EXPECT_TRUE(w.dialogs.messages.isEmpty()) << c.what;
    }
}

} // namespace
