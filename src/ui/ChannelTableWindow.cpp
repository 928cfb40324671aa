/*
 * Lets the operator edit, import, export and undo the stored channel table, and send the ticked
 * channels to one meter as a batch. Changes to the table are worked out by the sheet as a
 * ChannelChange and stored through the session in write(); reload() then reads the table back into
 * the model, so the view shows what is stored. During a batch the session calls back into this
 * window with item numbers, which batchRows_ turns into rows. locked_ blocks edits while something
 * is being sent, and slots that can be reached without their button check it themselves.
 */
#include "ui/ChannelTableWindow.h"

#include "FieldFont.h"
#include "FieldHint.h"
#include "FieldPreview.h"
#include "FieldTextDelegate.h"
#include "channels/ChannelCsv.h"
#include "channels/ChannelImport.h"
#include "channels/ChannelTable.h"
#include "common/Dialogs.h"
#include "common/ErrorGuard.h"
#include "common/KivError.h"
#include "common/OutputFile.h"
#include "common/TextRules.h"
#include "common/WholeNumber.h"
#include "run/Batch.h"
#include "run/MeterSession.h"
#include "run/RunInputs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace kiv {
namespace {

// Low enough to fit below the main window, grown for a run, on a 1024 x 768 screen.
constexpr int kHeight = 440;
// Kept untranslated and merely marked for translation; it is translated each time it is put on the
// status line.
const char* const kHint = QT_TRANSLATE_NOOP(
    "ChannelTableWindow",
    "双击地址或通道号可修改，每次修改立即写入通道表。在显示名称、显示单位、打印单位中填写要写入"
    "仪表的文字，勾选通道后按“写入勾选的通道”。");

QString channelList(const QList<int>& channels, const QString& separator) {
    QStringList texts;
    for (const int td : channels) {
        texts << QString::number(td);
    }
    return texts.join(separator);
}

// Channel numbers as the operator's language lists them.
QString channelList(const QList<int>& channels) {
    return channelList(channels, QCoreApplication::translate("ChannelTableWindow", "、",
                                                             "between channel numbers"));
}

// Why a channel was not written, in the operator's words.
QString outcomeText(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::NoReply:
        return QCoreApplication::translate("ChannelTableWindow", "仪表没有应答");
    case RunOutcome::PortClosed:
        return QCoreApplication::translate("ChannelTableWindow", "串口已断开");
    case RunOutcome::Stopped:
        return QCoreApplication::translate("ChannelTableWindow", "写入中途停止");
    case RunOutcome::GlyphFailed:
        return QCoreApplication::translate("ChannelTableWindow", "点阵文件读不出字形");
    case RunOutcome::NotStored:
        return QCoreApplication::translate("ChannelTableWindow",
                                           "已发送到仪表，但未能保存到通道表");
    // Any outcome not named above is told plainly as not written.
    default:
        return QCoreApplication::translate("ChannelTableWindow", "未写入");
    }
}

} // namespace

ChannelTableWindow::ChannelTableWindow(MeterSession& session, Dialogs& dialogs,
                                       TableDialogs& tableDialogs, const RunInputs& choices,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), dialogs_(dialogs),
      tableDialogs_(tableDialogs), choices_(choices), model_(new ChannelTableModel(this)),
      table_(new QTableView(this)), notes_(new QPlainTextEdit(this)), status_(new QLabel(this)),
      buttonRow_(new QHBoxLayout), tickDiffering_(new QPushButton(this)),
      writeTicked_(new QPushButton(this)), progress_(new QProgressBar(this)),
      hint_(new FieldHint(this)) {
    setObjectName(QStringLiteral("channelTableWindow"));
    setWindowTitle(QCoreApplication::translate("ChannelTableWindow", "通道表"));
    // Typed numbers and addresses go to edit(), which stores them through the session. Texts to
    // write do not pass through here.
    model_->setEditor([this](int row, ChannelTableModel::Column column, const QString& text) {
        return edit(row, column, text);
    });

    table_->setObjectName(QStringLiteral("channelTable"));
    table_->setModel(model_);
    // Single cells can be selected, so removeChannels has to turn a selection of cells into rows.
    table_->setSelectionBehavior(QAbstractItemView::SelectItems);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setItemDelegate(new FieldTextDelegate(*hint_, this));
    // Tab leaves the table for the buttons; the arrows move between cells.
    table_->setTabKeyNavigation(false);
    // The filter sees Delete and Space before the table does, which matters because any key may
    // open an editor here.
    table_->installEventFilter(this);
    table_->verticalHeader()->hide();
    // Rows tall enough for a preview of the panel.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(
        std::max(table_->verticalHeader()->defaultSectionSize(),
                 FieldPreview::kRows * FieldPreview::kScale + 6));
    table_->setIconSize(QSize(FieldPreview::kColumns * FieldPreview::kScale,
                              FieldPreview::kRows * FieldPreview::kScale));
    // The last column is the status, whose messages are the longest, so spare width goes to it.
    table_->horizontalHeader()->setStretchLastSection(true);
    // Typing or ticking may bring the first row to write, or take away the last, so the write
    // button is set anew each time.
    connect(model_, &ChannelTableModel::textsChanged, this, &ChannelTableWindow::showWritable);

    notes_->setObjectName(QStringLiteral("tableNotes"));
    notes_->setReadOnly(true);
    notes_->setTabChangesFocus(true);
    notes_->setMaximumHeight(notes_->fontMetrics().lineSpacing() * 5);
    notes_->hide();
    status_->setObjectName(QStringLiteral("tableStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setText(QCoreApplication::translate("ChannelTableWindow", kHint));

    // Makes one button of the lower row; the order of the calls is the order on screen. With
    // changes set, the button also joins changing_ and is disabled by lock().
    const auto button = [this](const char* name, const QString& text,
                               void (ChannelTableWindow::*slot)(), bool changes) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttonRow_->addWidget(b);
        if (changes) {
            changing_ << b;
        }
        return b;
    };
    button("addChannel", QCoreApplication::translate("ChannelTableWindow", "添加通道"),
           &ChannelTableWindow::addChannel, true);
    button("removeChannels", QCoreApplication::translate("ChannelTableWindow", "删除通道"),
           &ChannelTableWindow::removeChannels, true);
    button("importCsv", QCoreApplication::translate("ChannelTableWindow", "导入地址表…"),
           &ChannelTableWindow::importCsv, true);
    button("importParadox", QCoreApplication::translate("ChannelTableWindow", "导入旧版通道表…"),
           &ChannelTableWindow::importParadox, true);
    // Not in changing_, because being unlocked is not enough for it: showUndo() also asks whether
    // there is anything to take back.
    undo_ = button("undoChange", QCoreApplication::translate("ChannelTableWindow", "撤销"),
                   &ChannelTableWindow::undoChange, false);
    // The shortcut reaches undoChange directly, even while the button is disabled, so that method
    // checks the lock itself.
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this,
            &ChannelTableWindow::undoChange);
    // Export only reads the table, so it stays available during a lock.
    button("exportCsv", QCoreApplication::translate("ChannelTableWindow", "导出 CSV…"),
           &ChannelTableWindow::exportCsv, false);
    buttonRow_->addStretch();
    auto* close = new QPushButton(QCoreApplication::translate("ChannelTableWindow", "关闭"), this);
    close->setObjectName(QStringLiteral("closeTable"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttonRow_->addWidget(close);
    // Escape goes through closeEvent like the button, and so also stops a batch being sent.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);

    tickDiffering_->setObjectName(QStringLiteral("tickDiffering"));
    tickDiffering_->setText(QCoreApplication::translate("ChannelTableWindow", "勾选有改动的通道"));
    tickDiffering_->setToolTip(QCoreApplication::translate(
        "ChannelTableWindow",
        "勾选要写入的文字与已存显示名称、显示单位不同的每个通道（填了打印单位的"
        "通道都算：通道表不存打印单位）"));
    tickDiffering_->setAutoDefault(false);
    connect(tickDiffering_, &QPushButton::clicked, this, &ChannelTableWindow::tickDiffering);
    writeTicked_->setObjectName(QStringLiteral("writeTicked"));
    writeTicked_->setText(QCoreApplication::translate("ChannelTableWindow", "写入勾选的通道"));
    writeTicked_->setAutoDefault(false);
    connect(writeTicked_, &QPushButton::clicked, this, &ChannelTableWindow::writeTicked);
    progress_->setObjectName(QStringLiteral("batchProgress"));
    // The range is not 0 to 0, which a progress bar shows as endless activity; 0 of 1 is an empty
    // bar.
    progress_->setRange(0, 1);
    progress_->setValue(0);
    progress_->setTextVisible(true);
    auto* batchRow = new QHBoxLayout;
    batchRow->addWidget(tickDiffering_);
    batchRow->addWidget(writeTicked_);
    batchRow->addWidget(progress_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addWidget(notes_);
    layout->addLayout(batchRow);
    layout->addLayout(buttonRow_);
    layout->addWidget(status_);

    // Wide enough for every column's header whole.
    int width = layout->contentsMargins().left() + layout->contentsMargins().right() +
                2 * table_->frameWidth();
    // Measured from the header texts, since no rows have been read yet. Each column gets four
    // average characters of margin, plus what is drawn beside its text.
    const QFontMetrics metrics(table_->horizontalHeader()->font());
    for (int c = 0; c < ChannelTableModel::ColumnCount; ++c) {
        width += metrics.horizontalAdvance(model_->headerData(c, Qt::Horizontal).toString()) +
                 4 * metrics.averageCharWidth();
        // A text to write shows its preview, or its codes, beside it.
        width += besideText(c);
    }
    resize(std::max(width, layout->sizeHint().width()), kHeight);
    // No rows are loaded here: they come with the first reload(). Until then these two calls put
    // the buttons in a state that fits an empty table.
    showWritable();
    showUndo();
}

ChannelTableWindow::~ChannelTableWindow() = default;

// The extra width a cell needs next to its text: the preview and a gap of 8 pixels for the name
// and unit, the printed codes for the print unit. Both the window's width and the column widths
// are built on it.
int ChannelTableWindow::besideText(int column) const {
    switch (column) {
    case ChannelTableModel::NameToWrite:
    case ChannelTableModel::UnitToWrite:
        return table_->iconSize().width() + 8;
    case ChannelTableModel::PrintUnitToWrite:
        return FieldTextDelegate::printCodesWidth();
    default:
        return 0;
    }
}

void ChannelTableWindow::guarded(const std::function<void()>& handler) {
    runGuarded(dialogs_, handler);
}

void ChannelTableWindow::reload() {
    // The current cell stays with its row, renumbered or not; after an
    // import, with its channel.
    const QModelIndex current = table_->currentIndex();
    // Taken before the sheet is replaced, since the model's reset clears the current cell. The id
    // finds the row even if its number changed; the number finds it when the rows have been given
    // other ids.
    const bool had = current.isValid() && current.row() < sheet().size();
    const qint64 id = had ? sheet().rows().at(current.row()).id : 0;
    const int td = had ? sheet().row(current.row()).td : 0;
    try {
        model_->setSheet(ChannelSheet(session_.storedChannels()));
        // Comes after the new sheet, and in the same attempt, so the stored columns are refreshed
        // for rows that could be read.
        showWritten();
    } catch (const KivError& e) {
        // An empty sheet rather than the last one read, so nobody goes on editing rows that may
        // differ from what is stored.
        model_->setSheet(ChannelSheet());
        status_->setText(QCoreApplication::translate("ChannelTableWindow", "通道表读不出。\n%1")
                             .arg(e.message()));
    }
    if (had) {
        const auto& rows = sheet().rows();
        const auto it = std::find_if(rows.begin(), rows.end(),
                                     [id](const StoredChannel& s) { return s.id == id; });
        // First the same row by id, then a row with the same channel number. If neither is there,
        // the current cell is left unset.
        const int row =
            it != rows.end() ? static_cast<int>(it - rows.begin()) : sheet().indexOf(td);
        if (row >= 0) {
            table_->setCurrentIndex(model_->index(row, current.column()));
        }
    }
    table_->resizeColumnsToContents();
    // Room for a whole text of four bytes and its preview.
    const QFontMetrics field(FieldFont::of(table_->font()));
    // The wider of two samples, each four bytes long: two Chinese characters or four letters W.
    const int text = std::max(field.horizontalAdvance(QStringLiteral("仪表")),
                              field.horizontalAdvance(QStringLiteral("WWWW"))) +
                     2 * field.averageCharWidth();
    for (const int column : {ChannelTableModel::NameToWrite, ChannelTableModel::UnitToWrite,
                             ChannelTableModel::PrintUnitToWrite}) {
        // resizeColumnsToContents has fitted the present contents, which may be empty; this widens
        // the column to take a full text without narrowing one that is already wider.
        table_->setColumnWidth(column,
                               std::max(table_->columnWidth(column), text + besideText(column)));
    }
    showNotes();
    showUndo();
}

void ChannelTableWindow::showUndo() {
    // Three states: no value means nothing to undo, an empty text means a change stored without a
    // description, and otherwise the text describes the change.
    std::optional<QString> what;
    try {
        what = session_.undoableChannelChange();
    } catch (const KivError&) {
        // A table that cannot be read keeps nothing to take back.
    }
    undo_->setEnabled(!locked_ && what.has_value());
    undo_->setToolTip(
        what ? QCoreApplication::translate("ChannelTableWindow", "撤销：%1")
                   .arg(what->isEmpty()
                            ? QCoreApplication::translate("ChannelTableWindow", "上次导入或删除")
                            : *what)
             : QCoreApplication::translate("ChannelTableWindow", "没有可以撤销的导入或删除"));
}

void ChannelTableWindow::showNotes() {
    const QStringList notes = model_->notes();
    // The box takes up room only while there is an overlap or a fault to list.
    notes_->setVisible(!notes.isEmpty());
    notes_->setPlainText(notes.isEmpty()
                             ? QString()
                             : QCoreApplication::translate("ChannelTableWindow", "注意：\n%1")
                                   .arg(notes.join(u'\n')));
}

// For a lock from outside, while a run is going on. A batch of this window's own uses lock() with
// another reason.
void ChannelTableWindow::setLocked(bool locked) {
    lock(locked,
         QCoreApplication::translate("ChannelTableWindow", "正在执行设置，通道表暂不能修改。"));
}

void ChannelTableWindow::lock(bool locked, const QString& why) {
    // A repeated call leaves the view and the status line alone, so the reason given first stays
    // in place.
    if (locked == locked_) {
        return;
    }
    locked_ = locked;
    for (QPushButton* b : changing_) {
        b->setEnabled(!locked);
    }
    // The cells change their flags; an edit open now is dropped.
    const QModelIndex current = table_->currentIndex();
    model_->setLocked(locked);
    table_->setCurrentIndex(model_->index(current.row(), current.column()));
    // Unlocking puts the general hint back over whatever stood here, so a result has to be shown
    // after the unlocking.
    status_->setText(locked ? why : QCoreApplication::translate("ChannelTableWindow", kHint));
    showWritable();
    showUndo();
}

void ChannelTableWindow::showWritable() {
    tickDiffering_->setEnabled(!locked_);
    // The model has the last word on what can be sent: ticks on rows without text do not enable
    // the button.
    writeTicked_->setEnabled(!locked_ && !model_->rowsToWrite().isEmpty());
}

void ChannelTableWindow::setPanel(std::optional<DisplayModel> model, const QString& entry) {
    // The font folder is fetched from the session on each call, so a changed folder comes along
    // with the panel.
    model_->setPanel(model, entry, session_.fontFolder());
    // The chosen model also takes part in comparing texts with the record, so that has to be
    // handed over again as well.
    showWritten();
}

void ChannelTableWindow::showWritten() {
    // The record of the main window's meter, as the device box says now; the
    // channel table's own columns for a table without any record.
    const std::optional<int> device =
        parseWholeNumber(trimControl(choices_.deviceNumberText()), 0, 255);
    // A table that cannot be read (none yet) shows its own columns; its
    // errors are told where the table itself is read.
    QHash<int, WrittenChannel> written;
    bool recorded = false;
    try {
        recorded = device && session_.hasWrittenRecord();
        if (recorded) {
            // Keyed by channel number; should a number come twice, the later entry stands.
            for (const WrittenChannel& c : session_.written(*device)) {
                written.insert(c.channel, c);
            }
        }
    } catch (const KivError&) {
        // The hash may be partly filled by now. Clearing the flag keeps such a partial record from
        // being shown as the whole.
        recorded = false;
    }
    // The 0 for a missing device is not displayed: the model mentions the device number only when
    // it has a record, and there is none without a device.
    model_->setWritten(recorded ? std::optional(std::move(written)) : std::nullopt,
                       device.value_or(0), choices_.model());
}

void ChannelTableWindow::tickDiffering() {
    guarded([this] {
        // Compared with what the meter chosen now holds.
        showWritten();
        // Ticks and unticks in one pass; the count is of all rows ticked afterwards, not of those
        // that were newly ticked.
        const int ticked = model_->tickDiffering();
        status_->setText(
            ticked == 0
                ? QCoreApplication::translate("ChannelTableWindow", "没有文字与已存的不同的通道。")
                : QCoreApplication::translate("ChannelTableWindow",
                                              "已勾选 %1 个文字与已存的不同的通道。")
                      .arg(ticked));
    });
}

void ChannelTableWindow::writeTicked() {
    guarded([this] {
        const QList<int> rows = model_->rowsToWrite();
        // Nothing to write or already locked: leave quietly, since the button is disabled in both
        // cases anyway.
        if (rows.isEmpty() || locked_) {
            return;
        }
        // The main window's choices, refused by the run's own checks.
        const std::optional<DisplayModel> model = choices_.model();
        // *model and the number conversion below rely on this check having refused a missing model
        // and a device text that is no number.
        if (const auto refused =
                ChannelWrite::choiceFault(model, {}, choices_.deviceNumberText())) {
            dialogs_.message(refused->message, kMessageCaption, refused->icon);
            return;
        }
        const int device = toInteger(trimControl(choices_.deviceNumberText()));
        // The whole batch goes to one meter: after a silence the channels left
        // are not tried, and the window stays to tell each channel's fate.
        Batch batch;
        batch.keepGoing = true;
        // The window stays to show what was written: the system's message,
        // which says OK ends the program, would not be true here.
        batch.noReplyMessage = QCoreApplication::translate(
            "ChannelTableWindow",
            "出错!通道 %1 没有应答，批量写入已在此通道停止，其后的通道未写入。请检查设备号（%2）"
            "和串口配置是否正确，仪表是否已经和计算机连接完好!"
            "程序不会退出，已写入的通道见通道表。");
        // One item per row in the same order, so item i of the batch belongs to rows[i]. The
        // results carry that item number.
        for (const int row : rows) {
            const TextsToWrite& texts = model_->texts(row);
            BatchItem item;
            item.device = device;
            item.model = *model;
            item.channel = sheet().row(row).td;
            item.texts = texts.texts;
            batch.items << item;
        }
        // Has to be set before sending starts: itemStarted and itemEnded look up their row here
        // while sendBatch is still running. The old outcomes are cleared first so that they do not
        // mix with the new ones.
        batchRows_ = rows;
        model_->clearStatuses();
        progress_->setValue(0);
        BatchResult result;
        try {
            result = session_.sendBatch(batch, *this);
        } catch (...) {
            // Channels sent before the error may already be stored, so the table is read again
            // before the error goes on to guarded().
            reload();
            throw;
        }
        // Before the reload: batchRows_ holds row numbers of the sheet the batch was made from,
        // and another reading may order the rows differently.
        showBatchEnd(result, device);
        // What the batch stored.
        reload();
    });
}

void ChannelTableWindow::showBatchEnd(const BatchResult& result, int device) {
    switch (result.end) {
    case BatchResult::End::Busy:
    case BatchResult::End::PortClosed:
        // The session has said why.
        return;
    case BatchResult::End::Refused: {
        // A channel can have several faults, so they are collected per item. With faults for items
        // 0, 0 and 2, the count reported is two channels, not three faults.
        QHash<int, QStringList> reasons;
        for (const BatchFault& fault : result.faults) {
            reasons[fault.index] << fault.reason;
        }
        QStringList lines;
        for (int i = 0; i < batchRows_.size(); ++i) {
            const int row = batchRows_[i];
            if (reasons.contains(i)) {
                const QString why = reasons[i].join(u'\n');
                model_->setStatus(
                    row, ChannelTableModel::RowStatus::Failed,
                    QCoreApplication::translate("ChannelTableWindow", "未发送：%1").arg(why));
                lines << QCoreApplication::translate("ChannelTableWindow", "通道 %1：%2")
                             .arg(sheet().row(row).td)
                             .arg(why);
            } else {
                // One refused channel holds back the whole batch, so a faultless row is told that
                // the reason lies with another.
                model_->setStatus(
                    row, ChannelTableModel::RowStatus::NotTried,
                    QCoreApplication::translate("ChannelTableWindow", "未发送：别的通道有错"));
            }
        }
        const QString text =
            QCoreApplication::translate("ChannelTableWindow",
                                        "勾选的通道中有 %1 个不能写入，什么都没有发送。\n%2")
                .arg(reasons.size())
                .arg(lines.join(u'\n'));
        // The status line has the count alone; the reasons for each channel are in the message and
        // in the rows' tooltips.
        status_->setText(QCoreApplication::translate("ChannelTableWindow",
                                                     "什么都没有发送：有 %1 个通道不能写入。")
                             .arg(reasons.size()));
        dialogs_.message(text, kMessageCaption, MessageIcon::Error);
        return;
    }
    case BatchResult::End::Sent:
        break;
    }
    int written = 0;
    int failed = 0;
    bool stopped = false;
    for (const BatchItemResult& item : result.items) {
        written += item.status == BatchItemResult::Status::Written ? 1 : 0;
        failed += item.status == BatchItemResult::Status::Failed ? 1 : 0;
        // A stop shows in two ways: the channel being sent failed with Stopped, or a channel was
        // not tried and no other item is named as the cause, which is what a negative number
        // means.
        stopped = stopped ||
                  (item.status == BatchItemResult::Status::Failed &&
                   item.outcome == RunOutcome::Stopped) ||
                  (item.status == BatchItemResult::Status::NotTried && item.cause < 0);
    }
    // What remains after the other two counts: of 5 items with 2 written and 1 failed, 2 were not
    // tried.
    const int notTried = static_cast<int>(result.items.size()) - written - failed;
    const QString text =
        QCoreApplication::translate("ChannelTableWindow",
                                    "设备号 %1：已写入 %2 个通道，失败 %3 个，未试 %4 个。")
            .arg(device)
            .arg(written)
            .arg(failed)
            .arg(notTried);
    status_->setText(text);
    // A stop is the operator's own doing, and the windows are closing.
    if (!stopped) {
        // A plain information icon is reserved for a batch in which every channel was written;
        // anything less is a warning.
        dialogs_.message(text, kMessageCaption,
                         written == result.items.size() ? MessageIcon::Information
                                                        : MessageIcon::Warning);
    }
}

void ChannelTableWindow::setSending(bool sending) {
    // Kept apart from locked_, which is also set during a run from the main window: closing this
    // window stops a batch of its own and not that run.
    batchSending_ = sending;
    lock(sending, QCoreApplication::translate(
                      "ChannelTableWindow",
                      "正在写入勾选的通道，通道表暂不能修改；关闭本窗口可在两帧之间停止。"));
    // Sent after the lock has changed, so a listener finds the window in its new state.
    Q_EMIT batchSendingChanged(sending);
}

void ChannelTableWindow::setProgress(int framesDone, int framesTotal) {
    // The total is raised to at least 1, because a range of 0 to 0 would turn the bar into an
    // endless animation. The value is kept within the same bounds.
    progress_->setRange(0, std::max(framesTotal, 1));
    progress_->setValue(std::clamp(framesDone, 0, std::max(framesTotal, 1)));
}

void ChannelTableWindow::itemStarted(int index) {
    // The number counts the batch's items, not the table's rows. One outside the list gives -1 and
    // is ignored.
    const int row = batchRows_.value(index, -1);
    if (row < 0) {
        return;
    }
    model_->setStatus(row, ChannelTableModel::RowStatus::Sending,
                      QCoreApplication::translate("ChannelTableWindow", "正在写入…"));
    // Keeps the channel being sent in view when the batch is longer than the window.
    table_->scrollTo(model_->index(row, ChannelTableModel::Status));
}

void ChannelTableWindow::itemEnded(int index, const BatchItemResult& result) {
    const int row = batchRows_.value(index, -1);
    if (row < 0) {
        return;
    }
    switch (result.status) {
    case BatchItemResult::Status::Written: {
        // Frames that had to be repeated are mentioned even on success, as a hint of a poor
        // connection.
        model_->setStatus(
            row, ChannelTableModel::RowStatus::Written,
            result.retriedFrames > 0
                ? QCoreApplication::translate("ChannelTableWindow", "已写入（%1 帧重发）")
                      .arg(result.retriedFrames)
                : QCoreApplication::translate("ChannelTableWindow", "已写入"));
        // Written: the next batch leaves it out unless it is ticked again.
        model_->setTicked(row, false);
        return;
    }
    case BatchItemResult::Status::Failed: {
        QString text = QCoreApplication::translate("ChannelTableWindow", "失败：%1")
                           .arg(outcomeText(result.outcome));
        // The detail goes on a second line. The status cell shows the first line alone, and the
        // tooltip shows both.
        if (!result.detail.isEmpty()) {
            text += u'\n' + result.detail;
        }
        model_->setStatus(row, ChannelTableModel::RowStatus::Failed, text);
        return;
    }
    case BatchItemResult::Status::NotTried: {
        // The cause is again an item number. A negative one finds no row and is told as a stop;
        // otherwise the message names the channel at which the batch ended and what happened
        // there.
        const int cause = batchRows_.value(result.cause, -1);
        model_->setStatus(
            row, ChannelTableModel::RowStatus::NotTried,
            cause < 0 ? QCoreApplication::translate("ChannelTableWindow", "未试：写入已停止")
                      : QCoreApplication::translate("ChannelTableWindow", "未试：写通道 %1 时%2")
                            .arg(sheet().row(cause).td)
                            .arg(outcomeText(result.outcome)));
        return;
    }
    case BatchItemResult::Status::Unchanged:
        // Only a sheet's job leaves a channel out as unchanged; the window's batch sends all.
        return;
    }
}

bool ChannelTableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Delete without any modifier. The key is used up here, so the table does not also open an
        // editor for it.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
            removeChannels();
            return true;
        }
        // Elsewhere Space would open an editor holding a blank, and Enter would
        // then empty the cell.
        if (key->key() == Qt::Key_Space &&
            table_->currentIndex().column() != ChannelTableModel::Ticked) {
            // In the tick column Space is let through, and the table toggles the tick with it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChannelTableWindow::closeEvent(QCloseEvent* event) {
    if (batchSending_) {
        // The batch is asked to stop before the window closes. The error guard keeps a failure to
        // stop from getting in the way of the close itself.
        guarded([this] { session_.stop(); });
    }
    QWidget::closeEvent(event);
}

// Every stored change except an undo passes through here. It returns false once the operator has
// been told of a failure, so callers need add nothing; either way the view is read again from the
// table.
bool ChannelTableWindow::write(const ChannelChange& change, const QString& done) {
    try {
        session_.changeChannels(change);
    } catch (const KivError& e) {
        dialogs_.message(QCoreApplication::translate("ChannelTableWindow",
                                                     "通道表未能写入，表中没有任何改动。\n%1")
                             .arg(e.message()),
                         kMessageCaption, MessageIcon::Error);
        status_->setText(
            QCoreApplication::translate("ChannelTableWindow", "未写入：%1").arg(e.message()));
        reload();
        return false;
    }
    // Set before the reload, so that if the table cannot be read back, reload's own message
    // replaces this one.
    status_->setText(done);
    reload();
    return true;
}

bool ChannelTableWindow::edit(int row, ChannelTableModel::Column column, const QString& text) {
    // The view is inside its edit: the change, and any message about it, come
    // once it is out of it, for the row as it is then.
    const qint64 id = sheet().rows().at(row).id;
    QMetaObject::invokeMethod(
        this,
        [this, id, column, text] {
            guarded([&] {
                const auto& rows = sheet().rows();
                const auto it = std::find_if(rows.begin(), rows.end(),
                                             [id](const StoredChannel& s) { return s.id == id; });
                // The row may have been removed, or a run may have begun, between the typing and
                // this call. The edit is then dropped without a word.
                if (it == rows.end() || locked_) {
                    return;
                }
                const int index = static_cast<int>(it - rows.begin());
                // Copied now, because write() replaces the sheet that it points into. It is the
                // number before the edit: a channel changed from 3 to 7 is reported as 3.
                const int td = it->row.td;
                ChannelChange change;
                try {
                    const auto field = ChannelTableModel::fieldOf(column);
                    // A column without a field is the channel number. The sheet throws a KivError
                    // for a text it refuses, and nothing has been stored at that point.
                    change = field ? sheet().setAddress(index, *field, text)
                                   : sheet().setChannel(index, text);
                } catch (const KivError& e) {
                    dialogs_.message(e.message(), kMessageCaption, MessageIcon::Error);
                    return;
                }
                // An edit that comes to no change is not written, and so leaves the status line as
                // it was.
                if (!change.isEmpty()) {
                    write(change, QCoreApplication::translate("ChannelTableWindow",
                                                              "通道 %1 已修改并写入通道表。")
                                      .arg(td));
                }
            });
        },
        Qt::QueuedConnection);
    // Means that the edit was taken on, not that it was stored. The cell shows the old value until
    // the reload after the write.
    return true;
}

void ChannelTableWindow::addChannel() {
    guarded([this] {
        const ChannelChange change = sheet().addChannel();
        // Remembered from the change, since the new row's place is known only after the table has
        // been read again.
        const int td = change.added.front().td;
        if (write(change, QCoreApplication::translate("ChannelTableWindow",
                                                      "已添加通道 %1，请填写它的地址。")
                              .arg(td))) {
            const int row = sheet().indexOf(td);
            // Leaves the operator at the first address of the new channel, ready to type.
            table_->setCurrentIndex(model_->index(row, ChannelTableModel::NameAddress));
            table_->setFocus(Qt::OtherFocusReason);
        }
    });
}

void ChannelTableWindow::removeChannels() {
    guarded([this] {
        // The Delete key comes here through the event filter, past the disabled button.
        if (locked_) {
            return;
        }
        QList<int> rows;
        // Several cells of one row count once: cells in rows 2, 2 and 5 give the rows 2 and 5.
        for (const QModelIndex& index : table_->selectionModel()->selectedIndexes()) {
            if (!rows.contains(index.row())) {
                rows << index.row();
            }
        }
        // With nothing selected, the current cell's row is taken; only without that too is the
        // operator asked to select.
        if (rows.isEmpty() && table_->currentIndex().isValid()) {
            rows << table_->currentIndex().row();
        }
        if (rows.isEmpty()) {
            dialogs_.message(
                QCoreApplication::translate("ChannelTableWindow", "请先选中要删除的通道。"),
                kMessageCaption, MessageIcon::Information);
            return;
        }
        // The selection comes in the order it was made; sorting makes the question list the
        // channels as the table does.
        std::sort(rows.begin(), rows.end());
        QList<int> channels;
        for (const int row : rows) {
            channels << sheet().row(row).td;
        }
        // The program's own question names the channels twice, in Chinese and
        // then in English; a translation names them once, in its own words.
        QString question =
            QCoreApplication::translate("ChannelTableWindow",
                                        "删除通道 %1？它的地址和已存的显示名称、显示单位都从"
                                        "通道表中删去。\nRemove channel(s) %2 from the "
                                        "channel table?")
                .arg(channelList(channels));
        // Filled in only if the wording has a second place, since arg() without one logs a
        // warning. The list put in before is made of numbers and separators and cannot bring in a
        // %2 of its own.
        if (question.contains(u"%2")) {
            question = question.arg(channelList(channels, QStringLiteral(", ")));
        }
        if (!dialogs_.confirmNo(question, kMessageCaption)) {
            return;
        }
        ChannelChange change = sheet().removeChannels(rows);
        // Describes the change for undo, and so has to be set before the change is written.
        change.what = QCoreApplication::translate("ChannelTableWindow", "删除通道 %1")
                          .arg(channelList(channels));
        write(change, QCoreApplication::translate("ChannelTableWindow", "已删除通道 %1，可以撤销。")
                          .arg(channelList(channels)));
    });
}

void ChannelTableWindow::importCsv() {
    importTable(TableDialogs::TableFile::Csv);
}

void ChannelTableWindow::importParadox() {
    importTable(TableDialogs::TableFile::Paradox);
}

void ChannelTableWindow::importTable(TableDialogs::TableFile kind) {
    guarded([this, kind] {
        const int had = sheet().size();
        // The text is composed once the file has been read, because it compares the present number
        // of channels with the file's. One call of arg() fills all three places, so a % in the
        // file's name is left as it is.
        const auto intro = [had](const ChannelImport& read) {
            return QCoreApplication::translate(
                       "ChannelTableWindow",
                       "通道表现有的 %1 个通道将换成文件中的 %2 个通道，已存的显示名称和"
                       "单位以文件为准。\nThe table's %1 channel(s) will be replaced "
                       "by the %2 channel(s) of %3.")
                .arg(QString::number(had), QString::number(read.rows().size()), read.source());
        };
        const std::optional<ChannelImport> read =
            ChannelImport::choose(dialogs_, tableDialogs_, kind, intro, kMessageCaption);
        // No value means that the import was not carried through; the table stays as it is.
        if (read) {
            // The file's rows take the place of the whole table; nothing is merged with the
            // channels already there.
            ChannelChange change = ChannelSheet::replaceAll(read->rows(), read->asRead());
            change.what = QCoreApplication::translate("ChannelTableWindow", "导入 %1 的 %2 个通道")
                              .arg(read->source())
                              .arg(read->rows().size());
            write(change,
                  QCoreApplication::translate("ChannelTableWindow", "已导入 %1 个通道，可以撤销。")
                      .arg(read->rows().size()));
        }
    });
}

void ChannelTableWindow::undoChange() {
    guarded([this] {
        if (locked_) {
            return;
        }
        // Declared outside the attempt because the closing message needs it. It is read before
        // undoing, as the session may afterwards describe a different change or none.
        std::optional<QString> what;
        try {
            what = session_.undoableChannelChange();
            // The shortcut works even with nothing to undo; it is then ignored without a message.
            if (!what) {
                return;
            }
            session_.undoChannelChange();
        } catch (const KivError& e) {
            dialogs_.message(QCoreApplication::translate("ChannelTableWindow",
                                                         "通道表未能恢复，表中没有任何改动。\n%1")
                                 .arg(e.message()),
                             kMessageCaption, MessageIcon::Error);
            status_->setText(
                QCoreApplication::translate("ChannelTableWindow", "未撤销：%1").arg(e.message()));
            // Also after a failure, so that the view and the undo button show what is stored now.
            reload();
            return;
        }
        // Set ahead of the reload for the same reason as in write().
        status_->setText(
            QCoreApplication::translate("ChannelTableWindow", "已撤销：%1。").arg(*what));
        reload();
    });
}

void ChannelTableWindow::exportCsv() {
    guarded([this] {
        const std::optional<QString> path =
            tableDialogs_.saveFile(QStringLiteral("Kiv_ChanDisplay.csv"));
        if (!path) {
            return;
        }
        // The replacement is confirmed here, before the table is read or the file touched.
        if (QFileInfo::exists(*path) &&
            !dialogs_.confirm(
                QCoreApplication::translate("ChannelTableWindow",
                                            "文件 %1 已经存在，要替换它吗？\n%1 exists; replace "
                                            "it?")
                    .arg(*path),
                kMessageCaption)) {
            return;
        }
        try {
            QList<ChannelRow> rows;
            // Read from the session rather than from the view, so the file holds the stored rows.
            // Texts to write that have not been sent are not among them.
            for (const StoredChannel& s : session_.storedChannels()) {
                rows << s.row;
            }
            OutputFile::write(*path, ChannelCsv::write(rows));
            // Reached after the file has been written; a KivError on the way leaves the status
            // line unchanged and is told in a message.
            status_->setText(
                QCoreApplication::translate("ChannelTableWindow", "已导出 %1 个通道到 %2。")
                    .arg(rows.size())
                    .arg(*path));
        } catch (const KivError& e) {
            dialogs_.message(
                QCoreApplication::translate("ChannelTableWindow", "通道表未能导出。\n%1")
                    .arg(e.message()),
                kMessageCaption, MessageIcon::Error);
        }
    });
}

} // namespace kiv
