/*
 * Checks message, prompt and confirm boxes by acting on them from inside their own modal loops. A
 * test first registers a callback with onNextModal, then makes the call that blocks until the box
 * is closed; the callback reads the box into captured locals and closes it. The expectations on
 * those locals come after the call returns. Registering after the call would be too late, since
 * nothing would then be there to close the box.
 */
#include "ui/QtDialogs.h"
#include "WidgetTestHelpers.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::onNextModal;

namespace {

// Call this while the dialog is on screen: isVisible is false for the buttons of a dialog not yet
// shown or already closed. The texts are sorted because the button order in the layout depends on
// the platform's style, so expected lists must be in code point order: 取消 before 确定, 否 before 是.
QStringList buttonTexts(const QWidget* dialog) {
    QStringList texts;
    for (const QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->isVisible()) {
            texts << b->text();
        }
    }
    texts.sort();
    return texts;
}

// Matches the whole text exactly and gives nullptr when no button has it. The callers click the
// result without a check, so they pass only texts the dialog must have.
QPushButton* buttonNamed(const QWidget* dialog, const QString& text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

} // namespace

TEST(QtDialogs, MessageShowsTextCaptionIconAndOneOkButton) {
    const struct {
        MessageIcon icon;
        QMessageBox::Icon shown;
    } cases[] = {{MessageIcon::Error, QMessageBox::Critical},
                 {MessageIcon::Information, QMessageBox::Information},
                 {MessageIcon::Warning, QMessageBox::Warning}};
    for (const auto& c : cases) {
        QtDialogs dialogs;
        QString text, caption;
        QStringList buttons;
        // None of the three cases expects NoIcon, so a callback that never ran shows up as a
        // failure.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            buttons = buttonTexts(box);
            buttonNamed(box, QStringLiteral("确定"))->click();
        });
        dialogs.message(QStringLiteral("设备号越界!"), QStringLiteral("Kiv_仪表显示设置程序"),
                        c.icon);
        EXPECT_EQ(text, QStringLiteral("设备号越界!"));
        EXPECT_EQ(caption, QStringLiteral("Kiv_仪表显示设置程序"));
        EXPECT_EQ(icon, c.shown);
        EXPECT_EQ(buttons, QStringList{QStringLiteral("确定")});
    }
}

TEST(QtDialogs, AShortMessageLeavesRoomForItsWholeCaption) {
    QtDialogs dialogs;
    const QString caption = QStringLiteral("Kiv_仪表显示设置程序");
    int width = 0;
    QFont font;
    onNextModal([&](QWidget* w) {
        width = w->width();
        font = w->font();
        qobject_cast<QDialog*>(w)->accept();
    });
    // The text has 6 characters and the caption 12, so a box sized by its text alone would be too
    // narrow for the caption.
    dialogs.message(QStringLiteral("设备号越界!"), caption, MessageIcon::Error);
    font.setBold(true);
    // The caption in a bold title font, and three title-bar buttons beside it.
    EXPECT_GE(width, QFontMetrics(font).horizontalAdvance(caption) + 3 * 20);
}

TEST(QtDialogs, PromptPresetsSelectedTextLimitsLengthAndCancelGivesNothing) {
    QtDialogs dialogs;
    const QString preset = QStringLiteral("c:\\Program Files\\Kiv");
    QString caption, label, selected;
    int maxLength = 0;
    QStringList buttons;
    onNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        caption = dialog->windowTitle();
        label = dialog->labelText();
        buttons = buttonTexts(dialog);
        // The selection is made once the dialog runs; wait for it on the event loop.
        QMetaObject::invokeMethod(
            dialog,
            [&, dialog, edit] {
                // Read before setText, which drops the selection along with the preset text.
                selected = edit->selectedText();
                maxLength = edit->maxLength();
                // Differs from the preset, so the answer proves that the edited text comes back
                // and not the one passed in.
                edit->setText(QStringLiteral("/tmp/db"));
                dialog->accept();
            },
            Qt::QueuedConnection);
    });
    const std::optional<QString> answer =
        dialogs.prompt(QStringLiteral("Kiv仪表"), QStringLiteral("请输入:"), preset, 255);
    EXPECT_EQ(answer, std::optional<QString>(QStringLiteral("/tmp/db")));
    EXPECT_EQ(caption, QStringLiteral("Kiv仪表"));
    EXPECT_EQ(label, QStringLiteral("请输入:"));
    EXPECT_EQ(selected, preset);
    EXPECT_EQ(maxLength, 255);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));

    onNextModal([](QWidget* w) { buttonNamed(w, QStringLiteral("取消"))->click(); });
    EXPECT_EQ(dialogs.prompt(QStringLiteral("Kiv仪表"), QString(), preset, 255), std::nullopt);
    // Closing the window counts as cancelling too: the answer is no value at all, which a caller
    // can tell from an empty text.
    onNextModal([](QWidget* w) { w->close(); });
    EXPECT_EQ(dialogs.prompt(QStringLiteral("Kiv仪表"), QString(), preset, 255), std::nullopt);
}

TEST(QtDialogs, ThePromptIsWideEnoughForItsCaptionAndThePresetPath) {
    QtDialogs dialogs;
    const QString caption = QStringLiteral("Kiv仪表");
    const QString preset =
        QStringLiteral("/home/操作员/.local/share/kivmeter/车间二号线/仪表通道数据库/备份");
    int editWidth = 0, dialogWidth = 0;
    QFont font;
    onNextModal([&](QWidget* w) {
        auto* edit = w->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        editWidth = edit->contentsRect().width();
        dialogWidth = w->width();
        font = edit->font();
        // The answer plays no part here; the rejection only lets the prompt call return, after the
        // sizes were read from the dialog while shown.
        qobject_cast<QDialog*>(w)->reject();
    });
    dialogs.prompt(caption, QStringLiteral("请输入数据库所在文件夹路径:         "), preset, 255);
    const QFontMetrics metrics(font);
    EXPECT_GE(editWidth, metrics.horizontalAdvance(preset));
    EXPECT_GE(dialogWidth, metrics.horizontalAdvance(caption));
}

TEST(QtDialogs, ConfirmIsTrueOnlyForYesAndEnterGivesItsPresetAnswer) {
    // Closing the box gives false under either preset, so {nullptr, true, false} is no slip: the
    // yes preset applies to Enter alone. Enter gives true with yesPreset and false without it.
    const struct {
        const char* press; // nullptr: close the box; "Enter": the preset answer
        bool yesPreset;
        bool expected;
    } cases[] = {{"是", true, true},     {"否", true, false},     {nullptr, true, false},
                 {"Enter", true, true},  {"Enter", false, false}, {"是", false, true},
                 {nullptr, false, false}};
    for (const auto& c : cases) {
        QtDialogs dialogs;
        QStringList buttons;
        onNextModal([&](QWidget* w) {
            buttons = buttonTexts(w);
            // The null case has to come first: as a button text it would be empty, and buttonNamed
            // would find nothing to click.
            if (c.press == nullptr) {
                w->close();
            } else if (QByteArray(c.press) == "Enter") {
                // The key goes to the dialog and not to a button, so it is the box's default
                // button that answers.
                QTest::keyClick(w, Qt::Key_Return);
            } else {
                buttonNamed(w, QString::fromUtf8(c.press))->click();
            }
        });
        const QString text = QStringLiteral("继续?");
        const QString caption = QStringLiteral("Kiv");
        // The two presets are two methods: confirm starts on yes, confirmNo on no.
        EXPECT_EQ(c.yesPreset ? dialogs.confirm(text, caption) : dialogs.confirmNo(text, caption),
                  c.expected)
            << (c.press ? c.press : "closed") << " " << c.yesPreset;
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("否"), QStringLiteral("是")}));
    }
}
