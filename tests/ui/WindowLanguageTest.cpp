// The windows in each language the program speaks: the program's own texts
// (nothing loaded), Chinese and English, with Qt's own dialogs following.
#include "WindowLanguage.h"
#include "WidgetTestHelpers.h"
#include "WindowAccount.h"
#include "run/MeterSession.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedTableDialogs.h"
#include "support/SqlFile.h"
#include "ui/ChannelTableWindow.h"
#include "ui/FrameLogDialog.h"
#include "ui/QtTableDialogs.h"
#include "ui/Unit1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace kiv;
using kiv::test::control;

namespace {

using Choice = Language::Choice;

const char* nameOf(Choice choice) {
    switch (choice) {
    case Choice::Chinese:
        return "Chinese";
    case Choice::English:
        return "English";
    case Choice::Own:
        break;
    }
    return "own texts";
}

// The main window over an account with channels 1 and 2, made once the
// language is in place, as the program makes it.
struct Windows {
    Windows() {
        test::execSql(account.folder() + "/Kiv_ChanDisplay.db",
                      "INSERT INTO Kiv_ChanDisplay VALUES (2, '0200', '0240', '0280', NULL, NULL)");
        form.FormCreate();
    }

    test::WindowAccount account{true};
    test::ScriptedDialogs dialogs;
    test::ScriptedTableDialogs tableDialogs;
    MeterSession session{dialogs, account.config()};
    TForm1 form{dialogs, tableDialogs, session};
};

// What the windows show of their main texts, in a fixed order.
QStringList shownTexts() {
    Windows w;
    QStringList texts;
    texts << w.form.windowTitle() << control<QPushButton>(w.form, "btnpop")->text()
          << control<QComboBox>(w.form, "cmbb5")->itemText(3)
          << control<QComboBox>(w.form, "showmodeccb")->itemText(0);
    control<QLineEdit>(w.form, "sbhedit")->setText(QStringLiteral("300"));
    texts << (w.dialogs.messages.isEmpty() ? QString() : w.dialogs.messages.last().text);
    texts << w.form.frameLog().findChild<QPlainTextEdit*>()->toPlainText();

    w.form.openChannelTable();
    ChannelTableWindow& table = w.form.channelTable();
    texts << table.windowTitle()
          << table.model().headerData(ChannelTableModel::Status, Qt::Horizontal).toString()
          << control<QPushButton>(table, "writeTicked")->text();
    // The question names both channels, once in a translation.
    auto* view = control<QTableView>(table, "channelTable");
    view->selectionModel()->select(
        QItemSelection(table.model().index(0, 0), table.model().index(1, 0)),
        QItemSelectionModel::ClearAndSelect);
    control<QPushButton>(table, "removeChannels")->click();
    texts << (w.dialogs.questions.isEmpty() ? QString() : w.dialogs.questions.last());

    // A file dialog: its labels are the program's, its buttons' tips Qt's own.
    QtTableDialogs files(&w.form);
    test::onNextModal([&](QWidget* dialog) {
        texts << control<QLabel>(*dialog, "fileNameLabel")->text()
              << control<QToolButton>(*dialog, "backButton")->toolTip();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    files.openFile(TableDialogs::TableFile::Csv);
    return texts;
}

TEST(WindowLanguage, TheWindowsSpeakTheLanguageChosen) {
    const QStringList own = {
        QStringLiteral("KIV仪表显示"),
        QStringLiteral("执行设置"),
        QStringLiteral("循环冗余校验（CRC）"),
        QStringLiteral("横式 VFD 128×64 mm"),
        QStringLiteral("设备号越界!"),
        QStringLiteral("(no frame sent yet)"),
        QStringLiteral("通道表"),
        QStringLiteral("状态"),
        QStringLiteral("写入勾选的通道"),
        QStringLiteral("删除通道 1、2？它的地址和已存的显示名称、显示单位都从通道表中删去。\n"
                       "Remove channel(s) 1, 2 from the channel table?"),
        QStringLiteral("文件名："),
        QStringLiteral("Back"),
    };
    QStringList chinese = own;
    chinese[5] = QStringLiteral("（还没有发送任何帧）");
    chinese[9] =
        QStringLiteral("删除通道 1、2？它的地址和已存的显示名称、显示单位都从通道表中删去。");
    chinese[11] = QStringLiteral("后退");
    const QStringList english = {
        QStringLiteral("KIV Meter Display"),
        QStringLiteral("Send"),
        QStringLiteral("CRC check"),
        QStringLiteral("H-VFD 128×64 mm"),
        QStringLiteral("Device number out of range!"),
        QStringLiteral("(no frame sent yet)"),
        QStringLiteral("Channel table"),
        QStringLiteral("Status"),
        QStringLiteral("Write ticked"),
        QStringLiteral("Delete channel(s) 1, 2? Their addresses and stored display names and "
                       "units are deleted from the channel table."),
        QStringLiteral("File name:"),
        QStringLiteral("Back"),
    };
    const struct {
        Choice choice;
        QStringList expected;
    } cases[] = {{Choice::Own, own}, {Choice::Chinese, chinese}, {Choice::English, english}};
    for (const auto& c : cases) {
        const test::WindowLanguage language(c.choice);
        ASSERT_TRUE(language.loaded()) << nameOf(c.choice);
        QStringList expected = c.expected;
#ifdef _WIN32
        if (!language.qtLoaded()) {
            // Qt's own texts stay Qt's English.
            expected.last() = QStringLiteral("Back");
        }
#else
        ASSERT_TRUE(language.qtLoaded()) << nameOf(c.choice);
#endif
        EXPECT_EQ(shownTexts(), expected) << nameOf(c.choice);
    }
}

// The width a control needs to show its text whole, and the name of the text.
struct Need {
    int width = 0;
    QString text;
};

// The text beside a box or in a bevel: the room the style gives it, which
// is less than the least size a push button keeps or a box asks for.
std::optional<QStyle::SubElement> textRoom(const QWidget* w) {
    if (qobject_cast<const QPushButton*>(w) != nullptr) {
        return QStyle::SE_PushButtonContents;
    }
    if (qobject_cast<const QCheckBox*>(w) != nullptr) {
        return QStyle::SE_CheckBoxContents;
    }
    if (qobject_cast<const QRadioButton*>(w) != nullptr) {
        return QStyle::SE_RadioButtonContents;
    }
    return std::nullopt;
}

std::optional<Need> needOf(const QWidget* w) {
    const QStyle* style = w->style();
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    if (const auto room = textRoom(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect inside = style->subElementRect(*room, &option, button);
        return Need{button->fontMetrics().horizontalAdvance(button->text()) + button->width() -
                        inside.width(),
                    button->text()};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = box->alignment();
        option.lineWidth = 1;
        const QRect label =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        return Need{label.right() + 1, box->title()};
    }
    if (button != nullptr) {
        return Need{button->sizeHint().width(), button->text()};
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return Need{label->sizeHint().width(), label->text()};
    }
    return std::nullopt;
}

// How much of a control its window shows: its parents clip it.
int shownWidth(const QWidget* w) {
    const QWidget* window = w->window();
    QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
    for (const QWidget* p = w; p != window;) {
        p = p->parentWidget();
        shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    }
    return shown.width();
}

// Every text cut short: the control, its text, what it needs and what it has.
QStringList cutShort(TForm1& form) {
    QStringList cut;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (w->window() != &form) {
            continue;
        }
        const std::optional<Need> need = needOf(w);
        if (need && !need->text.isEmpty() && need->width > shownWidth(w)) {
            cut << QStringLiteral("%1 \"%2\": %3 > %4")
                       .arg(w->objectName(), need->text)
                       .arg(need->width)
                       .arg(shownWidth(w));
        }
    }
    for (QComboBox* box : form.findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            if (!test::showsWhole(box->lineEdit(), box->itemText(i))) {
                cut << QStringLiteral("%1 \"%2\"").arg(box->objectName(), box->itemText(i));
            }
        }
        box->setCurrentIndex(-1);
    }
    return cut;
}

// The window keeps its fixed size in every language: each label, button,
// group caption and list entry shows whole, the wait label (which the panel
// shows while a run sends) too, and the port button as it reads open.
TEST(WindowLanguage, EveryTextOfTheMainWindowShowsWholeAtItsFixedSize) {
#ifdef _WIN32
    GTEST_SKIP() << "the offscreen platform of the Windows build draws with other fonts than "
                    "the window's: its text widths are not the window's";
#endif
    for (const Choice choice : {Choice::Own, Choice::Chinese, Choice::English}) {
        const test::WindowLanguage language(choice);
        ASSERT_TRUE(language.loaded()) << nameOf(choice);
        Windows w;
        w.form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.form));
        w.form.showPanel(RunView::Panel::Sending);
        EXPECT_EQ(cutShort(w.form).join(u'\n').toStdString(), "") << nameOf(choice);
        auto* port = control<QPushButton>(w.form, "Btnopencom");
        port->setText(QCoreApplication::translate("TForm1", "关闭端口"));
        EXPECT_EQ(cutShort(w.form).join(u'\n').toStdString(), "") << nameOf(choice);
        EXPECT_EQ(w.form.size(), QSize(488, TForm1::kSendingPanelHeight)) << nameOf(choice);
    }
}

} // namespace
