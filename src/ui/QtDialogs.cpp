#include "QtDialogs.h"

#include "CentredDialog.h"
#include "DialogOwner.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace kiv {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

// A dialog of the window blocks the window alone (and opens centred on it).
void belongToParent(QDialog& dialog) {
    if (dialog.parentWidget() != nullptr) {
        dialog.setWindowModality(Qt::WindowModal);
    }
}

// Room for the caption beside the title bar's own buttons.
constexpr int kTitleBarButtons = 120;
// The edit's frame and margins around its text.
constexpr int kEditMargins = 40;

// The width a title bar needs to show the caption whole; title bars are
// mostly set in bold.
int captionWidth(const QWidget& dialog, const QString& caption) {
    QFont font = dialog.font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarButtons;
}

// A box sizes itself to its text; a narrow one would cut its caption short.
void makeRoomForCaption(QMessageBox& box) {
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(captionWidth(box, box.windowTitle()), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace

QtDialogs::QtDialogs(QWidget* parent) : parent_(parent) {
    followActiveWindow();
}

void QtDialogs::message(const QString& text, const QString& caption, MessageIcon icon) {
    CentredDialog<QMessageBox> box(boxIcon(icon), caption, text, QMessageBox::NoButton,
                                   dialogOwner(parent_));
    belongToParent(box);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok =
        box.addButton(QCoreApplication::translate("QtDialogs", "确定"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    makeRoomForCaption(box);
    box.exec();
}

std::optional<QString> QtDialogs::prompt(const QString& caption, const QString& label,
                                         const QString& preset, int maxLength) {
    CentredDialog<QInputDialog> dialog(dialogOwner(parent_));
    belongToParent(dialog);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(label);
    dialog.setOkButtonText(QCoreApplication::translate("QtDialogs", "确定"));
    dialog.setCancelButtonText(QCoreApplication::translate("QtDialogs", "取消"));
    dialog.setTextValue(preset);
    // The dialog selects its whole text when it is shown.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        if (maxLength > 0) {
            edit->setMaxLength(maxLength);
        }
        // Wide enough to show the whole preset path and, in the title bar, the
        // caption; the dialog's layout follows its edit. Within the screen.
        int width = std::max(edit->fontMetrics().horizontalAdvance(preset) + kEditMargins,
                             captionWidth(dialog, caption));
        if (const QScreen* screen = dialog.screen()) {
            width = std::min(width, screen->availableGeometry().width() * 4 / 5);
        }
        edit->setMinimumWidth(width);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue();
}

bool QtDialogs::confirm(const QString& text, const QString& caption) {
    return ask(text, caption, true);
}

bool QtDialogs::confirmNo(const QString& text, const QString& caption) {
    return ask(text, caption, false);
}

bool QtDialogs::ask(const QString& text, const QString& caption, bool yesPreset) {
    CentredDialog<QMessageBox> box(QMessageBox::Question, caption, text, QMessageBox::NoButton,
                                   dialogOwner(parent_));
    belongToParent(box);
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes =
        box.addButton(QCoreApplication::translate("QtDialogs", "是"), QMessageBox::YesRole);
    QPushButton* no =
        box.addButton(QCoreApplication::translate("QtDialogs", "否"), QMessageBox::NoRole);
    box.setDefaultButton(yesPreset ? yes : no);
    box.setEscapeButton(no);
    makeRoomForCaption(box);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace kiv
