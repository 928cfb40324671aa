#pragma once

#include "ChannelTableModel.h"
#include "channels/ChannelChange.h"
#include "channels/TableDialogs.h"

#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace kiv {

class Dialogs;
class MeterSession;

// The channel table window (通道表): every channel with its three addresses
// and the name and unit last stored. Addresses and channel numbers are edited
// in place, channels added and removed, the table imported from a CSV file or
// a Paradox table and exported as CSV. Every change is one transaction of the
// session's table, so the next run uses it; afterwards the window reads the
// table again and shows what it holds. What it checks and writes lives in
// the channel sheet and the session; this window only asks and shows.
class ChannelTableWindow : public QWidget {
    Q_OBJECT

public:
    ChannelTableWindow(MeterSession& session, Dialogs& dialogs, TableDialogs& tableDialogs,
                       QWidget* parent = nullptr);
    ~ChannelTableWindow() override;

    const ChannelSheet& sheet() const { return model_->sheet(); }
    ChannelTableModel& model() const { return *model_; }
    // The row of buttons under the table; more can join it.
    QHBoxLayout& buttonRow() const { return *buttonRow_; }

public Q_SLOTS:
    // Reads the table again, keeping the current cell where its channel still is.
    void reload();
    // While a run sends, nothing is changed.
    void setLocked(bool locked);
    void addChannel();
    void removeChannels();
    void importCsv();
    void importParadox();
    void exportCsv();

private:
    // One transaction; false, and a message saying why, when nothing was written.
    bool write(const ChannelChange& change, const QString& done);
    bool edit(int row, ChannelTableModel::Column column, const QString& text);
    void importTable(TableDialogs::TableFile kind);
    void showNotes();
    void guarded(const std::function<void()>& handler);

    MeterSession& session_;
    Dialogs& dialogs_;
    TableDialogs& tableDialogs_;
    ChannelTableModel* model_;
    QTableView* table_;
    QPlainTextEdit* notes_;
    QLabel* status_;
    QHBoxLayout* buttonRow_;
    QList<QPushButton*> changing_;
    bool locked_ = false;
};

} // namespace kiv
