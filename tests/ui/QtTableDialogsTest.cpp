/*
 * Exercises the start choice, the row preview and the file dialogs of the channel table, each
 * answered by an onNextModal callback registered just before the blocking call. Buttons and views
 * are found by object name, so a change of caption leaves these tests alone but a renamed object
 * breaks them. Each test compares the value returned by the call with what the callback did, and a
 * dismissed dialog must map to the harmless answer: quit, false or no file.
 */
#include "ui/QtTableDialogs.h"
#include "WidgetTestHelpers.h"
#include "support/TextBytes.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::control;
using kiv::test::onNextModal;
using Choice = TableDialogs::StartChoice;

TEST(QtTableDialogs, TheFirstStartOffersFourWaysAndClosingQuits) {
    const struct {
        const char* button; // nullptr: Escape
        Choice choice;
    } cases[] = {{"fromAddressList", Choice::FromAddressList},
                 {"importParadox", Choice::ImportParadox},
                 {"otherFolder", Choice::OtherFolder},
                 {"quit", Choice::Quit},
                 {nullptr, Choice::Quit}};
    for (const auto& c : cases) {
        QtTableDialogs dialogs;
        QString text, caption;
        onNextModal([&](QWidget* box) {
            text = qobject_cast<QMessageBox*>(box)->text();
            caption = box->windowTitle();
            if (c.button != nullptr) {
                control<QPushButton>(*box, c.button)->click();
            } else {
                // Escape takes the same result as the quit button, so leaving the box makes no
                // choice on the user's behalf.
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        EXPECT_EQ(dialogs.chooseStart(QStringLiteral("/home/op/.local/share/kivmeter")), c.choice)
            << (c.button ? c.button : "Escape");
        EXPECT_EQ(caption, QStringLiteral("Kiv_仪表显示设置程序"));
        EXPECT_TRUE(text.startsWith(QStringLiteral("还没有通道表 Kiv_ChanDisplay.db。")));
        EXPECT_TRUE(
            text.contains(QStringLiteral("新的通道表放在：/home/op/.local/share/kivmeter")));
    }
}

TEST(QtTableDialogs, TheRowsAreShownWholeBeforeTheyAreWritten) {
    // Channel 2 is passed ahead of channel 1 on purpose: row 0 of the view must still show 0100,
    // the name address of channel 1.
    const QList<ChannelRow> rows = {{2, "0200", "0240", "0280", test::gb("温度"), ""},
                                    {1, "0100", "0120", "0180", "", ""}};
    // Both answers run on the same rows: the write button must give true and a rejection false,
    // with the preview and the warning alike.
    for (const bool write : {true, false}) {
        QtTableDialogs dialogs;
        int shown = 0;
        QString warnings;
        QString first;
        onNextModal([&](QWidget* dialog) {
            const auto* table = control<QTableView>(*dialog, "rowsTable");
            shown = table->model()->rowCount();
            first = table->model()->index(0, 1).data().toString();
            warnings = control<QPlainTextEdit>(*dialog, "rowsWarnings")->toPlainText();
            if (write) {
                control<QPushButton>(*dialog, "writeRows")->click();
            } else {
                qobject_cast<QDialog*>(dialog)->reject();
            }
        });
        EXPECT_EQ(dialogs.confirmRows(QStringLiteral("将建立通道表"), rows,
                                      {QStringLiteral("通道 1 的显示名称与显示单位重叠")}),
                  write);
        EXPECT_EQ(shown, 2);
        EXPECT_EQ(first, QStringLiteral("0100")); // in channel order
        EXPECT_TRUE(warnings.contains(QStringLiteral("通道 1 的显示名称与显示单位重叠")));
    }
}

TEST(QtTableDialogs, TheExportTakesACsvNameAndCancelTakesNone) {
    QTemporaryDir dir;
    QtTableDialogs dialogs;
    onNextModal([&](QWidget* w) {
        auto* files = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(files, nullptr);
        // Named without a suffix, so the expected channels.csv shows that the dialog adds it. The
        // folder is new and empty, so there is no file to overwrite.
        files->selectFile(dir.filePath("channels"));
        // QFileDialog declares accept as protected; through QDialog it is public, and the virtual
        // call still reaches the file dialog's own version.
        static_cast<QDialog*>(files)->accept(); // as its 保存 button does
    });
    EXPECT_EQ(dialogs.saveFile(QStringLiteral("Kiv_ChanDisplay.csv")),
              dir.filePath("channels.csv"));
    onNextModal([&](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.openFile(TableDialogs::TableFile::Paradox), std::nullopt);
}
