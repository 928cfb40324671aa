/*
 * Lays out a preview of channel rows in the constructor and leaves the answer to the dialog's
 * result code. The rows are wrapped as stored channels and given to a ChannelTableModel that gets
 * no editor, so they look as they do in the table window while their numbers and addresses take no
 * typing. Accept means write and reject means cancel; the writing itself is left to the caller.
 */
#include "ChannelRowsDialog.h"

#include "ChannelTableModel.h"
#include "channels/StoredChannel.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace kiv {
namespace {

// Rows in view before the table scrolls.
constexpr int kRowsShown = 16;

} // namespace

ChannelRowsDialog::ChannelRowsDialog(const QString& text, const QList<ChannelRow>& rows,
                                     const QStringList& warnings, QWidget* parent)
    : QDialog(parent), model_(new ChannelTableModel(this)), table_(new QTableView(this)) {
    setWindowTitle(QCoreApplication::translate("ChannelRowsDialog", "通道表"));
    QList<StoredChannel> stored;
    for (const ChannelRow& row : rows) {
        stored.append({0, row});
    }
    model_->setSheet(ChannelSheet(stored));

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(text, this);
    intro->setObjectName(QStringLiteral("rowsText"));
    // Without this Qt would guess the format, and a < in the text could be taken for markup.
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    table_->setObjectName(QStringLiteral("rowsTable"));
    table_->setModel(model_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    // The widths are summed below to size the dialog, so this has to follow the sheet and the
    // model being set.
    table_->resizeColumnsToContents();
    layout->addWidget(table_);

    if (!warnings.isEmpty()) {
        auto* notes =
            new QPlainTextEdit(QCoreApplication::translate("ChannelRowsDialog", "注意：\n%1")
                                   .arg(warnings.join(u'\n')),
                               this);
        notes->setObjectName(QStringLiteral("rowsWarnings"));
        notes->setReadOnly(true);
        notes->setTabChangesFocus(true);
        // About six lines high; a longer list of warnings scrolls instead of pushing the buttons
        // down.
        notes->setMaximumHeight(notes->fontMetrics().lineSpacing() * 6);
        layout->addWidget(notes);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* write =
        buttons->addButton(QCoreApplication::translate("ChannelRowsDialog", "写入通道表"),
                           QDialogButtonBox::AcceptRole);
    write->setObjectName(QStringLiteral("writeRows"));
    buttons->addButton(QCoreApplication::translate("ChannelRowsDialog", "取消"),
                       QDialogButtonBox::RejectRole);
    write->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Every column whole, and as many rows as fit.
    int width = table_->frameWidth() * 2;
    for (int c = 0; c < model_->columnCount(); ++c) {
        width += table_->columnWidth(c);
    }
    // Between 1 and 16 rows: an empty list still gets the height of one, and 40 rows get 16 and a
    // scroll bar.
    const int rowsShown = std::clamp(static_cast<int>(rows.size()), 1, kRowsShown);
    const int height = table_->horizontalHeader()->sizeHint().height() +
                       table_->verticalHeader()->defaultSectionSize() * rowsShown +
                       table_->frameWidth() * 2;
    // The scroll bar's width is added on top of the columns; otherwise it would cover part of the
    // last one when the rows do not all fit.
    table_->setMinimumSize(width + table_->verticalScrollBar()->sizeHint().width(), height);
    // The text wraps at the table's width, or at 60 letters M if that is wider, so a narrow table
    // does not squeeze it into a tall column.
    intro->setMaximumWidth(std::max(width, intro->fontMetrics().horizontalAdvance(u'M') * 60));
}

ChannelRowsDialog::~ChannelRowsDialog() = default;

} // namespace kiv
