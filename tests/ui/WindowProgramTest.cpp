#include "ui/WindowProgram.h"
#include "WidgetTestHelpers.h"
#include "WindowAccount.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::control;
using kiv::test::onNextModal;

namespace {

// Where and how a dialog of the program opened.
struct Opened {
    QString caption;
    const QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint centre;
};

Opened take(QWidget* dialog) {
    return {dialog->windowTitle(), dialog->parentWidget(), dialog->windowModality(),
            dialog->frameGeometry().center()};
}

// Where Qt puts the dialog; on an X server the window manager frames it
// afterwards and has the last word.
void expectCentredOn(const Opened& opened, const QWidget& form) {
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        return;
    }
    const QPoint offset = opened.centre - form.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2)
        << opened.caption.toStdString() << " opened " << offset.x() << "," << offset.y()
        << " away from the window's centre";
}

} // namespace

TEST(WindowProgram, LeavesEveryCaptionItsOwn) {
    test::WindowAccount account(true);
    WindowProgram program(account.config());
    // A display name set would be appended to every title by the window system.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(KIVMETER_APP_ID));
    EXPECT_EQ(program.form().windowTitle(), QStringLiteral("KIV仪表显示"));
}

TEST(WindowProgram, MessagesAndTheFolderPromptBelongToTheWindow) {
    // Without a table: the connect message, then the folder prompt, cancelled.
    test::WindowAccount bare(false);
    WindowProgram asking(bare.config());
    QList<Opened> opened;
    onNextModal([&](QWidget* box) {
        opened << take(box);
        qobject_cast<QDialog*>(box)->accept();
        onNextModal([&](QWidget* prompt) {
            opened << take(prompt);
            qobject_cast<QDialog*>(prompt)->reject();
        });
    });
    EXPECT_FALSE(asking.start());
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].caption, QStringLiteral("Kiv仪表"));
    for (const Opened& o : opened) {
        EXPECT_EQ(o.parent, &asking.form()) << o.caption.toStdString();
        EXPECT_EQ(o.modality, Qt::WindowModal) << o.caption.toStdString();
        expectCentredOn(o, asking.form());
    }

    // With a table the window opens; its messages open on it.
    test::WindowAccount account(true);
    WindowProgram program(account.config());
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.form()));
    opened.clear();
    onNextModal([&](QWidget* box) {
        opened << take(box);
        qobject_cast<QDialog*>(box)->accept();
    });
    control<QLineEdit>(program.form(), "sbhedit")->setText(QStringLiteral("300"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].caption, QStringLiteral("Kiv_仪表显示设置程序"));
    EXPECT_EQ(opened[0].parent, &program.form());
    EXPECT_EQ(opened[0].modality, Qt::WindowModal);
    expectCentredOn(opened[0], program.form());
}
