/*
 * Gives the text columns of the channel table a line edit with a byte-limited GB2312 validator,
 * and overlays the print codes when a cell is painted. Two signals lead to the shared hint: the
 * validator's refusal, when an input is kept out, and, for print units only, the edit's own change
 * signal, when a text was let in but cannot be printed. The hint is held by reference and must
 * outlive the editors.
 */
#include "FieldTextDelegate.h"

#include "ChannelTableModel.h"
#include "FieldFont.h"
#include "FieldHint.h"
#include "Gb2312Validator.h"
#include "run/FieldCheck.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>

namespace kiv {
namespace {

QFont codesFont() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

constexpr int kCodesMargin = 4;

} // namespace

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
    // With the edit as context, the connection ends with it and the lambda never runs on a deleted
    // edit.
    connect(validator, &Gb2312Validator::refused, edit,
            [this, edit](const QString& hint) { hint_.showAt(edit, hint); });
    if (*field == FieldKind::PrintUnit) {
        // textEdited fires for the operator's typing only, not when the view fills the editor with
        // the cell's value.
        connect(edit, &QLineEdit::textEdited, edit, [this, edit](const QString& text) {
            if (const QString note = FieldHint::printUnitNote(text); !note.isEmpty()) {
                hint_.showAt(edit, note);
            }
        });
    }
    return edit;
}

void FieldTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QString codes = index.data(ChannelTableModel::PrintCodesRole).toString();
    if (codes.isEmpty()) {
        return;
    }
    // The view goes on to use the same painter for other cells, so font and pen are put back
    // afterwards.
    painter->save();
    painter->setFont(codesFont());
    painter->setPen(option.palette.color(QPalette::PlaceholderText));
    painter->drawText(option.rect.adjusted(kCodesMargin, 0, -kCodesMargin, 0),
                      Qt::AlignRight | Qt::AlignVCenter, codes);
    painter->restore();
}

int FieldTextDelegate::printCodesWidth() {
    // Room for four bytes in hex, measured in the font that paint uses, plus the margin on both
    // sides.
    return QFontMetrics(codesFont()).horizontalAdvance(QStringLiteral("FF FF FF FF")) +
           2 * kCodesMargin;
}

} // namespace kiv
