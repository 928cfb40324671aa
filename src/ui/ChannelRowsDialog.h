#pragma once

#include "channels/ChannelRow.h"

#include <QDialog>
#include <QList>
#include <QStringList>

class QTableView;

namespace kiv {

class ChannelTableModel;

// The rows read from a file, every one shown as the table window would show
// it, before anything is written: the operator checks the addresses against
// the manual and writes them, or cancels.
class ChannelRowsDialog : public QDialog {
    Q_OBJECT

public:
    ChannelRowsDialog(const QString& text, const QList<ChannelRow>& rows,
                      const QStringList& warnings, QWidget* parent = nullptr);
    ~ChannelRowsDialog() override;

    QTableView* table() const { return table_; }

private:
    ChannelTableModel* model_;
    QTableView* table_;
};

} // namespace kiv
