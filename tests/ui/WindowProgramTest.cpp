/*
 * Runs the program object with its real Qt dialogs, on accounts with and without a channel table,
 * and checks what each dialog says, which window owns it and where it opens. A modal dialog holds
 * up the call that opened it, so the answer is queued with onNextModal before the action that
 * leads to the dialog, and a handler queues its successor before it returns. What a handler learns
 * is copied into Opened values or plain locals, and the expectations run after start() or the
 * click has come back.
 */
#include "ui/WindowProgram.h"
#include "WidgetTestHelpers.h"
#include "WindowAccount.h"
#include "support/SimulatedMeter.h"
#include "support/SqlFile.h"
#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::control;
using kiv::test::onNextModal;

namespace {

// Where and how a dialog of the program opened.
struct Opened {
    QString caption;
    // Only compared with the form's address, never followed, so it doesn't matter whether the
    // dialog still exists when the checks run.
    const QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    // Centre of the whole frame, title bar included, so that it compares with the form's frameOf()
    // centre.
    QPoint centre;
};

// Reads the dialog while it is still open, so the handlers that record a dialog call this before
// they click, accept or reject.
Opened take(QWidget* dialog) {
    return {dialog->windowTitle(), dialog->parentWidget(), dialog->windowModality(),
            WindowPlacement::frameOf(*dialog).center()};
}

// Where Qt puts the dialog; on an X server the window manager frames it
// afterwards and has the last word.
void expectCentredOn(const Opened& opened, const QWidget& form) {
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        return;
    }
    const QPoint offset = opened.centre - WindowPlacement::frameOf(form).center();
    // The length is |x| + |y|, so an offset of (1, 1) passes and (2, 1) does not. The slack takes
    // up the rounding of QRect::center() to whole pixels.
    EXPECT_LE(offset.manhattanLength(), 2)
        << opened.caption.toStdString() << " opened " << offset.x() << "," << offset.y()
        << " away from the window's centre";
}

} // namespace

// Qt answers applicationDisplayName() with the application name when no display name was set, so
// the two being equal shows that none was.
TEST(WindowProgram, LeavesEveryCaptionItsOwn) {
    test::WindowAccount account(true);
    WindowProgram program(account.config());
    // A display name set would be appended to every title by the window system.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(KIVMETER_APP_ID));
    EXPECT_EQ(program.form().windowTitle(), QStringLiteral("KIV仪表显示"));
}

TEST(WindowProgram, MessagesAndTheFolderPromptBelongToTheWindow) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine places a dialog below the window's centre by its frame";
#endif
    // Without a table: the first start's choice, another folder; the connect
    // message, then the folder prompt, cancelled.
    test::WindowAccount bare(false);
    WindowProgram asking(bare.config());
    QList<Opened> opened;
    onNextModal([&](QWidget* choice) {
        opened << take(choice);
        // This click has to return before the message opens, because the handler for that message
        // is queued only on the next line.
        control<QPushButton>(*choice, "otherFolder")->click();
        onNextModal([&](QWidget* box) {
            opened << take(box);
            qobject_cast<QDialog*>(box)->accept();
            onNextModal([&](QWidget* prompt) {
                opened << take(prompt);
                // Rejecting the prompt is what makes start() return false below.
                qobject_cast<QDialog*>(prompt)->reject();
            });
        });
    });
    EXPECT_FALSE(asking.start());
    // Stops the test here on a wrong count, as the lines below index the list.
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(opened[1].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(opened[2].caption, QStringLiteral("Kiv仪表"));
    for (const Opened& o : opened) {
        EXPECT_EQ(o.parent, &asking.form()) << o.caption.toStdString();
        EXPECT_EQ(o.modality, Qt::WindowModal) << o.caption.toStdString();
        expectCentredOn(o, asking.form());
    }

    // With a table the window opens; its messages open on it.
    test::WindowAccount account(true);
    WindowProgram program(account.config());
    ASSERT_TRUE(program.start());
    // The position of the form's frame is needed for the centring check, so the form has to be on
    // the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.form()));
    // Drops the first program's three dialogs, so that index 0 below is this window's message.
    opened.clear();
    onNextModal([&](QWidget* box) {
        opened << take(box);
        qobject_cast<QDialog*>(box)->accept();
    });
    // Setting the text opens the message by itself, without a button. The call returns once the
    // handler has accepted the box, so the list can be checked at once.
    control<QLineEdit>(program.form(), "sbhedit")->setText(QStringLiteral("300"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(opened[0].parent, &program.form());
    EXPECT_EQ(opened[0].modality, Qt::WindowModal);
    expectCentredOn(opened[0], program.form());
}

// A fresh account, the real dialogs: the first start makes the table from the
// manual's address list, and the window then writes a channel with it.
TEST(WindowProgram, TheFirstStartLeadsFromTheAddressListToAWrittenChannel) {
    test::WindowAccount fresh(false);
    QTemporaryDir lists;
    const QString csv = lists.filePath("manual.csv");
    QFile list(csv);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // Two channels under the heading line, which is where the two rows expected in the table
    // dialog come from.
    list.write("td,nameaddr,unitaddr,puaddr\n1,0100,0140,0180\n2,0200,0240,0280\n");
    list.close();

    WindowProgram program(fresh.config());
    QList<Opened> opened;
    int rowsShown = 0;
    QString made;
    onNextModal([&](QWidget* choice) {
        opened << take(choice);
        control<QPushButton>(*choice, "fromAddressList")->click();
        onNextModal([&](QWidget* files) {
            opened << take(files);
            auto* dialog = qobject_cast<QFileDialog*>(files);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(csv);
            // accept() is protected in QFileDialog but public in QDialog. The call through the
            // base still reaches the file dialog's own override, since the function is virtual.
            static_cast<QDialog*>(dialog)->accept(); // as its 打开 button does
            onNextModal([&](QWidget* rows) {
                opened << take(rows);
                // Counted now because the table dialog is closed by the click that follows.
                rowsShown = control<QTableView>(*rows, "rowsTable")->model()->rowCount();
                control<QPushButton>(*rows, "writeRows")->click();
                onNextModal([&](QWidget* done) {
                    opened << take(done);
                    made = qobject_cast<QMessageBox*>(done)->text();
                    qobject_cast<QDialog*>(done)->accept();
                });
            });
        });
    });
    // By the time start() returns, all four dialogs have been answered: the choice, the file
    // dialog, the rows and the closing message.
    ASSERT_TRUE(program.start());
    ASSERT_EQ(opened.size(), 4);
    for (const Opened& o : opened) {
        EXPECT_EQ(o.parent, &program.form()) << o.caption.toStdString();
        EXPECT_EQ(o.modality, Qt::WindowModal) << o.caption.toStdString();
    }
    EXPECT_EQ(rowsShown, 2);
    EXPECT_TRUE(made.startsWith(QStringLiteral("通道表已建立"))) << made.toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.form()));

    test::SimulatedMeter meter;
    // COM1 has to lead to the simulated meter before the port button is clicked.
    fresh.ports.set(TComPortNumber::pnCOM1, meter.path());
    TForm1& form = program.form();
    test::chooseWorkingLine(form);
    control<QPushButton>(form, "Btnopencom")->click();
    control<QLineEdit>(form, "sbhedit")->setText("1");
    control<QLineEdit>(form, "tdedit")->setText("2");
    control<QCheckBox>(form, "shownamecb")->setChecked(true);
    control<QLineEdit>(form, "shownameEdit")->setText("AB");
    QString result;
    // Queued before the click, because the whole run and its closing message happen inside that
    // click.
    onNextModal([&](QWidget* box) {
        result = qobject_cast<QMessageBox*>(box)->text();
        qobject_cast<QDialog*>(box)->accept();
    });
    control<QPushButton>(form, "btnpop")->click();
    EXPECT_EQ(result, QStringLiteral("您的显示设置成功完成!"));
    EXPECT_EQ(meter.counters().accepted, 16);
    // Read straight from the database file: the row of channel 2 came from the address list, and
    // the run filled in its name.
    EXPECT_EQ(test::queryBytes(fresh.folder() + "/Kiv_ChanDisplay.db",
                               "SELECT name FROM Kiv_ChanDisplay WHERE td = 2"),
              "AB");
}
