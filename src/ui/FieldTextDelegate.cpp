#include "FieldTextDelegate.h"

#include "ChannelTableModel.h"
#include "FieldFont.h"
#include "FieldHint.h"
#include "Gb2312Validator.h"
#include "run/FieldCheck.h"

#include <QLineEdit>

namespace kiv {

FieldTextDelegate::FieldTextDelegate(FieldHint& hint, QObject* parent)
    : QStyledItemDelegate(parent), hint_(hint) {}

QWidget* FieldTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    const std::optional<FieldKind> field = ChannelTableModel::textFieldOf(index.column());
    if (!field) {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("textToWrite"));
    edit->setFrame(false);
    edit->setFont(FieldFont::of(edit->font()));
    // The run's own rule, not the main window's.
    auto* validator = new Gb2312Validator(FieldCheck::kFieldBytes, edit);
    edit->setValidator(validator);
    connect(validator, &Gb2312Validator::refused, edit,
            [this, edit](const QString& hint) { hint_.showAt(edit, hint); });
    if (*field == FieldKind::PrintUnit) {
        connect(edit, &QLineEdit::textEdited, edit, [this, edit](const QString& text) {
            if (const QString note = FieldHint::printUnitNote(text); !note.isEmpty()) {
                hint_.showAt(edit, note);
            }
        });
    }
    return edit;
}

} // namespace kiv
