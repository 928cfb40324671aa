#include "ui/ChannelTableWindow.h"
#include "WidgetTestHelpers.h"
#include "WindowAccount.h"
#include "channels/ChannelCsv.h"
#include "run/MeterSession.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTableDialogs.h"
#include "support/SimulatedMeter.h"
#include "support/SqlFile.h"
#include "support/TextBytes.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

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
    EXPECT_FALSE(w.window().frameGeometry().intersects(w.form.frameGeometry()));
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
        for (int column = 0; column < Column::ColumnCount; ++column) {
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
            whileSending << w.button("addChannel")->isEnabled()
                         << w.button("importCsv")->isEnabled()
                         << bool(w.window().model().flags(cell) & Qt::ItemIsEditable)
                         << w.button("exportCsv")->isEnabled();
        }
    });
    control<QPushButton>(w.form, "btnpop")->click();
    EXPECT_EQ(whileSending, (QList<bool>{false, false, false, true}));
    EXPECT_TRUE(w.button("addChannel")->isEnabled());
    EXPECT_TRUE(w.window().model().flags(w.window().model().index(0, Column::NameAddress)) &
                Qt::ItemIsEditable);
}

} // namespace
