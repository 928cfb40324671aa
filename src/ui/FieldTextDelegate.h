#pragma once

#include <QStyledItemDelegate>

namespace kiv {

class FieldHint;

// The editor of a table cell that takes a text to write: the main window's
// field, with its face and rules. A character outside GB2312 or a fifth byte
// is refused where it is typed, and the print unit tells at once of a
// character that cannot be printed; the hint says so at the cell. Cells of
// other columns get the usual editor. A print unit's cell shows, beside its
// characters, the codes its frame carries.
class FieldTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    FieldTextDelegate(FieldHint& hint, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // The room the codes of a print unit take in a cell.
    static int printCodesWidth();

private:
    FieldHint& hint_;
};

} // namespace kiv
