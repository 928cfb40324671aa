#pragma once

#include "ChannelTableModel.h"
#include "channels/ChannelChange.h"
#include "channels/TableDialogs.h"
#include "run/BatchView.h"

#include <QWidget>
#include <functional>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace kiv {

class Dialogs;
class FieldHint;
class MeterSession;
class RunInputs;
struct BatchResult;

// The channel table window (通道表): every channel with its three addresses
// and the name and unit last stored. Addresses and channel numbers are edited
// in place, channels added and removed, the table imported from a CSV file or
// a Paradox table and exported as CSV; the last import or delete can be
// taken back. Every change is one transaction of the
// session's table, so the next run uses it; afterwards the window reads the
// table again and shows what it holds. The operator also types, per channel,
// the texts to write, ticks channels and writes them all in one batch to the
// meter that the main window's device number and model choose. What it
// checks and writes lives in the channel sheet and the session; this window
// only asks and shows.
class ChannelTableWindow : public QWidget, public BatchView {
    Q_OBJECT

public:
    // choices: the main window's, whose model and device number a batch writes to.
    ChannelTableWindow(MeterSession& session, Dialogs& dialogs, TableDialogs& tableDialogs,
                       const RunInputs& choices, QWidget* parent = nullptr);
    ~ChannelTableWindow() override;

    const ChannelSheet& sheet() const { return model_->sheet(); }
    ChannelTableModel& model() const { return *model_; }
    // The row of buttons under the table; more can join it.
    QHBoxLayout& buttonRow() const { return *buttonRow_; }
    // What a text cell refused, or will not send, shown at the cell.
    const FieldHint& fieldHint() const { return *hint_; }
    bool batchSending() const { return batchSending_; }

    // BatchView
    void setSending(bool sending) override;
    void setProgress(int framesDone, int framesTotal) override;
    void itemStarted(int index) override;
    void itemEnded(int index, const BatchItemResult& result) override;

public Q_SLOTS:
    // Reads the table again, keeping the current cell where its channel still is.
    void reload();
    // While a run sends, nothing is changed.
    void setLocked(bool locked);
    // The panel the texts to write are previewed for, as the main window chose it.
    void setPanel(std::optional<DisplayModel> model, const QString& entry);
    // The stored columns show what the record says the main window's meter
    // holds, as its device box says now.
    void showWritten();
    // Ticks every channel whose texts to write differ from the stored ones.
    void tickDiffering();
    // Writes the ticked channels' texts in one batch.
    void writeTicked();
    void addChannel();
    void removeChannels();
    void importCsv();
    void importParadox();
    // Takes back the last import or delete (撤销, Ctrl+Z).
    void undoChange();
    void exportCsv();

Q_SIGNALS:
    // A batch of this window starts or has ended sending: the main window
    // locks its run and port command meanwhile.
    void batchSendingChanged(bool sending);

protected:
    // Closing the window while a batch sends stops it between two frames.
    void closeEvent(QCloseEvent* event) override;
    // The table's keys: Delete removes the selected channels (after asking),
    // Space ticks in 写入 and nowhere else.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lock(bool locked, const QString& why);
    void showWritable();
    // 撤销 is live while the table keeps a change to take back.
    void showUndo();
    // What the batch's end says: the faults that kept it from sending, or a count.
    void showBatchEnd(const BatchResult& result, int device);
    // One transaction; false, and a message saying why, when nothing was written.
    bool write(const ChannelChange& change, const QString& done);
    bool edit(int row, ChannelTableModel::Column column, const QString& text);
    void importTable(TableDialogs::TableFile kind);
    void showNotes();
    // The room a cell of the column takes beside its text: a preview, or codes.
    int besideText(int column) const;
    void guarded(const std::function<void()>& handler);

    MeterSession& session_;
    Dialogs& dialogs_;
    TableDialogs& tableDialogs_;
    const RunInputs& choices_;
    ChannelTableModel* model_;
    QTableView* table_;
    QPlainTextEdit* notes_;
    QLabel* status_;
    QHBoxLayout* buttonRow_;
    QPushButton* tickDiffering_;
    QPushButton* writeTicked_;
    QPushButton* undo_ = nullptr;
    QProgressBar* progress_;
    FieldHint* hint_;
    QList<QPushButton*> changing_;
    bool locked_ = false;
    bool batchSending_ = false;
    // The rows of the batch under way, by its items' order.
    QList<int> batchRows_;
};

} // namespace kiv
