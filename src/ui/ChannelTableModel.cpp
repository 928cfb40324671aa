/*
 * Answers a table view's questions about one channel sheet, and keeps beside it what the sheet
 * does not hold: texts to write, ticks, outcomes of the last batch and drawn previews. These
 * extras are keyed by the row's id, not its position, so they follow a row when setSheet brings a
 * new reading. data() sorts each question by column to textData, statusData or cellText, and
 * setData passes edits to setText, setTicked or the window's editor. Changes to a text or tick go
 * through rowChanged, which discards outdated previews before the view asks again.
 */
#include "ChannelTableModel.h"

#include "FieldFont.h"
#include "channels/ChannelAddress.h"
#include "common/Gb2312.h"
#include "run/FieldCheck.h"
#include "run/FieldSequences.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QPixmap>
#include <QSet>
#include <algorithm>

namespace kiv {
namespace {

// Shared by refused addresses, refused texts, doubled channel numbers and failed channels.
const QColor kFaultColour(0xf6, 0xc8, 0xc8);
// An overlap by itself; a cell that also has a fault gets the fault colour.
const QColor kOverlapColour(0xff, 0xe9, 0xa8);
const QColor kWrittenColour(0xc8, 0xec, 0xc8);
const QColor kSendingColour(0xc8, 0xdc, 0xf6);
const QColor kNotTriedColour(0xe4, 0xe4, 0xe4);

// The four bytes of the print unit's frame, as the meter gets them.
QString code(std::uint8_t byte) {
    // Two upper-case hex digits, padded with a zero: 107 gives "6B" and 0 gives "00".
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

QString printCodes(const QByteArray& text) {
    QStringList codes;
    for (const std::uint8_t byte : printUnitData(text)) {
        codes << code(byte);
    }
    return codes.join(u' ');
}

// Lists the frame's codes first, then each character typed with its own code: for "kg" the second
// line reads “k” 6B，“g” 67, followed by the note on padding because two bytes are fewer than four.
// The parts are filled in by one call of arg(), so a % typed as part of the unit is not taken for
// another placeholder.
QString printUnitTip(const QByteArray& text) {
    QStringList characters;
    for (const char c : text) {
        characters << QStringLiteral("“%1” %2").arg(QChar::fromLatin1(c), code(c));
    }
    return QCoreApplication::translate("ChannelTableModel",
                                       "仪表打印这些字符，发送的是它们的代码：%1\n%2%3")
        .arg(printCodes(text),
             characters.join(
                 QCoreApplication::translate("ChannelTableModel", "，", "between characters")),
             text.size() < 4
                 ? QCoreApplication::translate("ChannelTableModel", "；不足四个字节补 00")
                 : QString());
}

} // namespace

ChannelTableModel::ChannelTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ChannelTableModel::setSheet(ChannelSheet sheet) {
    // A reset makes views forget their current cell and close an open editor; a caller that wants
    // the cell kept has to set it again afterwards.
    beginResetModel();
    sheet_ = std::move(sheet);
    // What was typed for a row stays with it; a row that is gone takes its texts along.
    QSet<qint64> ids;
    for (const StoredChannel& s : sheet_.rows()) {
        ids.insert(s.id);
    }
    texts_.removeIf([&](const auto& entry) { return !ids.contains(entry.key()); });
    outcomes_.removeIf([&](const auto& entry) { return !ids.contains(entry.key()); });
    // Worked out afresh for the new rows, since the key is a row number and old entries would mark
    // the wrong cells. Each overlap is filed under both of its places, so either cell shows it.
    overlapsAt_.clear();
    for (const ChannelSheet::Overlap& o : sheet_.overlaps()) {
        for (const ChannelSheet::Place& p : {o.first, o.second}) {
            overlapsAt_[{p.row, columnOf(p.field)}] << o.text;
        }
    }
    endResetModel();
}

void ChannelTableModel::setEditor(Editor editor) {
    // Whether address cells can be edited depends on there being an editor, so the whole view has
    // to ask for its flags again.
    beginResetModel();
    editor_ = std::move(editor);
    endResetModel();
}

void ChannelTableModel::setLocked(bool locked) {
    // Setting the same state again does nothing, which spares the view a reset and the loss of its
    // current cell.
    if (locked_ != locked) {
        beginResetModel();
        locked_ = locked;
        endResetModel();
    }
}

void ChannelTableModel::setPanel(std::optional<DisplayModel> model, const QString& entry,
                                 const FontFolder& fonts) {
    panel_ = model;
    panelEntry_ = entry;
    fonts_ = fonts;
    // The cached previews were drawn for the former panel and fonts. They go before the signal,
    // because the view answers it by asking for new ones.
    looks_.clear();
    // With no rows there is no valid index to report. The range ends at the unit because a print
    // unit has no preview.
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0, NameToWrite), index(rowCount() - 1, UnitToWrite));
    }
}

const TextsToWrite& ChannelTableModel::texts(int row) const {
    // Stands in for every row without an entry, so reading a row adds nothing to the hash. The
    // reference returned may point into texts_ and should not be kept across an insertion there.
    static const TextsToWrite none;
    const auto it = texts_.constFind(idOf(row));
    return it == texts_.constEnd() ? none : *it;
}

void ChannelTableModel::setTicked(int row, bool ticked) {
    // Announces real changes only. The entry is created here if the row had none.
    if (texts(row).ticked != ticked) {
        texts_[idOf(row)].ticked = ticked;
        rowChanged(row);
        Q_EMIT textsChanged();
    }
}

QList<int> ChannelTableModel::rowsToWrite() const {
    QList<int> rows;
    for (int row = 0; row < sheet_.size(); ++row) {
        // A tick on a row without text is passed over. The rows come out in table order, which
        // becomes the order of the batch.
        if (texts(row).ticked && texts(row).hasText()) {
            rows << row;
        }
    }
    return rows;
}

void ChannelTableModel::setWritten(std::optional<QHash<int, WrittenChannel>> written, int device,
                                   std::optional<DisplayModel> model) {
    // No value means that no record is shown and the stored columns fall back on the sheet. An
    // empty hash is different: there is a record, but it holds no channel, so those columns are
    // blank.
    written_ = std::move(written);
    writtenDevice_ = device;
    writtenModel_ = model;
    if (sheet_.size() > 0) {
        Q_EMIT dataChanged(index(0, StoredName), index(sheet_.size() - 1, StoredUnit));
    }
}

const WrittenChannel* ChannelTableModel::writtenOf(int row) const {
    if (!written_) {
        return nullptr;
    }
    // Looked up by channel number, so two rows that share a number show the same entry.
    const auto it = written_->constFind(sheet_.row(row).td);
    return it == written_->cend() ? nullptr : &*it;
}

int ChannelTableModel::tickDiffering() {
    int ticked = 0;
    for (int row = 0; row < sheet_.size(); ++row) {
        const TextsToWrite& t = texts(row);
        const WrittenChannel* written = writtenOf(row);
        // Three cases. Without a record, the texts are compared with the sheet's own. With an
        // entry for the channel and a known model, they are compared with both. With a record but
        // no entry, or no model, there is nothing to compare, so having some text is enough.
        const bool differs = !written_                  ? t.differsFrom(sheet_.row(row))
                             : written && writtenModel_ ? t.differsFrom(*written, *writtenModel_)
                                                        : t.hasText();
        // The tick is set to match in both directions, so one set by hand on an unchanged row is
        // cleared. The comparison through t is finished by now; the insertion below may move the
        // entry it refers to.
        if (differs != texts(row).ticked) {
            texts_[idOf(row)].ticked = differs;
            rowChanged(row);
        }
        ticked += differs ? 1 : 0;
    }
    // Sent once for the whole pass rather than per row, so listeners recount a single time.
    Q_EMIT textsChanged();
    return ticked;
}

void ChannelTableModel::setStatus(int row, RowStatus status, const QString& text) {
    // Replaces the row's former outcome as a whole, its text included.
    outcomes_[idOf(row)] = {status, text};
    Q_EMIT dataChanged(index(row, Status), index(row, Status));
}

ChannelTableModel::RowStatus ChannelTableModel::status(int row) const {
    // A row without an outcome yields a default one, whose status is None.
    return outcomes_.value(idOf(row)).status;
}

void ChannelTableModel::clearStatuses() {
    outcomes_.clear();
    if (rowCount() > 0) {
        Q_EMIT dataChanged(index(0, Status), index(rowCount() - 1, Status));
    }
}

void ChannelTableModel::rowChanged(int row) {
    // Both previews of the row are dropped, whichever text changed; look() draws them again when
    // asked. This has to precede the signal, or the view could be given the old picture.
    for (const FieldKind field : {FieldKind::Name, FieldKind::Unit}) {
        looks_.remove({idOf(row), static_cast<int>(field)});
    }
    Q_EMIT dataChanged(index(row, Ticked), index(row, Status));
}

// Together with fieldOf this tells the two groups of field columns apart: here the texts to write,
// there the addresses. A column of one group gives no value in the other.
std::optional<FieldKind> ChannelTableModel::textFieldOf(int column) {
    switch (column) {
    case NameToWrite:
        return FieldKind::Name;
    case UnitToWrite:
        return FieldKind::Unit;
    case PrintUnitToWrite:
        return FieldKind::PrintUnit;
    default:
        return std::nullopt;
    }
}

std::optional<FieldKind> ChannelTableModel::fieldOf(int column) {
    switch (column) {
    case NameAddress:
        return FieldKind::Name;
    case UnitAddress:
        return FieldKind::Unit;
    case PrintUnitAddress:
        return FieldKind::PrintUnit;
    default:
        return std::nullopt;
    }
}

// The inverse of fieldOf. The print unit leaves the switch and shares the final return, so each
// path gives a column.
int ChannelTableModel::columnOf(FieldKind field) {
    switch (field) {
    case FieldKind::Name:
        return NameAddress;
    case FieldKind::Unit:
        return UnitAddress;
    case FieldKind::PrintUnit:
        break;
    }
    return PrintUnitAddress;
}

QStringList ChannelTableModel::notes() const {
    return sheet_.notes();
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a cell has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : sheet_.size();
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

// Expects the channel number, an address or a stored column. Any other column would reach the last
// branch, where fieldOf has no value to dereference; data() sends those elsewhere first.
QString ChannelTableModel::cellText(int row, int column) const {
    const ChannelRow& r = sheet_.row(row);
    switch (column) {
    case Channel:
        return QString::number(r.td);
    case StoredName:
    case StoredUnit: {
        if (!written_) {
            return Gb2312::decode(column == StoredName ? r.name : r.unit);
        }
        const WrittenChannel* written = writtenOf(row);
        // Points at the optional text so that two kinds of absence end alike: no entry for the
        // channel, and an entry without this text, both show as an empty cell.
        const std::optional<QByteArray>* text = written == nullptr     ? nullptr
                                                : column == StoredName ? &written->texts.name
                                                                       : &written->texts.unit;
        return text != nullptr && *text ? Gb2312::decode(**text) : QString();
    }
    default:
        return Gb2312::decode(ChannelSheet::address(r, *fieldOf(column)));
    }
}

// Gathers the reasons behind a cell's colour, a fault before the overlaps, and for the stored
// columns where the shown text comes from. It tests the same conditions as marked(), so a coloured
// cell has a tooltip; a condition added to one belongs in the other too.
QStringList ChannelTableModel::cellNotes(int row, int column) const {
    QStringList notes;
    if ((column == StoredName || column == StoredUnit) && written_) {
        const WrittenChannel* written = writtenOf(row);
        if (written == nullptr) {
            notes << QCoreApplication::translate("ChannelTableModel",
                                                 "设备号 %1 的这个通道还没有写入记录")
                         .arg(writtenDevice_);
        } else {
            // The single time shown is the greatest of the three kept for the name, unit and print
            // unit.
            notes << QCoreApplication::translate("ChannelTableModel",
                                                 "设备号 %1 上次写入（%2，UTC %3）：打印单位 %4")
                         .arg(writtenDevice_)
                         .arg(written->model ? QString::fromLatin1(modelCode(*written->model))
                                             : QStringLiteral("?"),
                              std::max({written->nameAt, written->unitAt, written->printUnitAt}),
                              written->texts.printUnit
                                  ? Gb2312::decode(*written->texts.printUnit)
                                  : QCoreApplication::translate("ChannelTableModel", "无"));
        }
    }
    if (column == Channel && sheet_.sharesChannel(row)) {
        notes << QCoreApplication::translate("ChannelTableModel", "重复通道号：另有一行也是通道 %1")
                     .arg(sheet_.row(row).td);
    }
    if (const auto field = fieldOf(column)) {
        if (const auto fault = sheet_.addressFault(row, *field)) {
            notes << *fault;
        }
    }
    return notes + overlapsAt_.value({row, column});
}

// Returns whether the cell is coloured at all, and through fault which colour it takes. *fault is
// written on every call, even when the answer is no.
bool ChannelTableModel::marked(int row, int column, bool* fault) const {
    const auto field = fieldOf(column);
    *fault = (column == Channel && sheet_.sharesChannel(row)) ||
             (field && sheet_.addressFault(row, *field));
    return *fault || overlapsAt_.contains({row, column});
}

const PanelPreview::Look* ChannelTableModel::look(int row, FieldKind field) const {
    const QByteArray text = texts(row).text(field);
    // No preview without a text, a chosen panel of the VFD kind and a font folder; callers take
    // null as nothing to show.
    if (text.isEmpty() || !panel_ || !isVfd(*panel_) || !fonts_) {
        return nullptr;
    }
    // The row's id rather than its number, so a drawn preview stays with its row when the sheet is
    // read again.
    const QPair<qint64, int> key{idOf(row), static_cast<int>(field)};
    auto it = looks_.find(key);
    if (it == looks_.end()) {
        it = looks_.insert(key,
                           PanelPreview::of(*fonts_, *panel_, panelEntry_, field, text, QString()));
    }
    // Points into the cache, which grows on later calls; use it before asking for another look.
    return &*it;
}

// The column has to be one for which textFieldOf gives a value; data() checks that before calling.
QVariant ChannelTableModel::textData(int row, int column, int role) const {
    const FieldKind field = *textFieldOf(column);
    const QByteArray text = texts(row).text(field);
    // An empty text is no fault: it means that this field is not to be written.
    const std::optional<FieldCheck::TextFault> fault =
        text.isEmpty() ? std::nullopt : FieldCheck::textFault(field, text);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Gb2312::decode(text);
    case Qt::FontRole:
        return FieldFont::of(QFont());
    case Qt::DecorationRole: {
        // Print units are left out before look() is called, since they are sent as character codes
        // and have no dots to draw.
        const PanelPreview::Look* shown =
            field == FieldKind::PrintUnit ? nullptr : look(row, field);
        if (shown == nullptr || !shown->dots) {
            return {};
        }
        // Dimmed, as in the main window, while the channel is not to be written.
        return QPixmap::fromImage(FieldPreview::image(*shown->dots, !texts(row).ticked));
    }
    // Codes are shown for a text that could be sent; a refused one shows its fault instead.
    case PrintCodesRole:
        return field == FieldKind::PrintUnit && !text.isEmpty() && !fault
                   ? QVariant(printCodes(text))
                   : QVariant();
    case Qt::ToolTipRole: {
        // The reason for a refusal comes before the usual tooltip of codes or preview.
        if (fault) {
            return FieldCheck::runMessage(field, *fault);
        }
        if (field == FieldKind::PrintUnit) {
            return text.isEmpty() ? QVariant() : QVariant(printUnitTip(text));
        }
        const PanelPreview::Look* shown = look(row, field);
        return shown == nullptr ? QVariant() : QVariant(shown->toolTip);
    }
    case Qt::BackgroundRole:
        return fault ? QVariant(QBrush(kFaultColour)) : QVariant();
    default:
        return {};
    }
}

QVariant ChannelTableModel::statusData(int row, int role) const {
    // A row without an outcome gives an empty text and None, which leads to a blank cell with
    // neither tooltip nor colour.
    const RowOutcome outcome = outcomes_.value(idOf(row));
    switch (role) {
    case Qt::DisplayRole:
        // The first line; the whole text is the tooltip.
        return outcome.text.section(u'\n', 0, 0);
    case Qt::ToolTipRole:
        return outcome.text.isEmpty() ? QVariant() : QVariant(outcome.text);
    case Qt::BackgroundRole:
        switch (outcome.status) {
        case RowStatus::None:
            return {};
        case RowStatus::Sending:
            return QBrush(kSendingColour);
        case RowStatus::Written:
            return QBrush(kWrittenColour);
        case RowStatus::Failed:
            return QBrush(kFaultColour);
        case RowStatus::NotTried:
            return QBrush(kNotTriedColour);
        }
        return {};
    default:
        return {};
    }
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= sheet_.size()) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    // The texts, status and tick are dealt with first. What is left are the columns that cellText
    // can answer for.
    if (textFieldOf(column)) {
        return textData(row, column, role);
    }
    if (column == Status) {
        return statusData(row, role);
    }
    if (column == Ticked) {
        if (role == Qt::CheckStateRole) {
            return texts(row).ticked ? Qt::Checked : Qt::Unchecked;
        }
        return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignCenter) : QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cellText(row, column);
    case Qt::ToolTipRole: {
        const QStringList notes = cellNotes(row, column);
        return notes.isEmpty() ? QVariant() : QVariant(notes.join(u'\n'));
    }
    case Qt::BackgroundRole: {
        bool fault = false;
        if (!marked(row, column, &fault)) {
            return {};
        }
        return QBrush(fault ? kFaultColour : kOverlapColour);
    }
    case Qt::TextAlignmentRole:
        return column == StoredName || column == StoredUnit
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Rows are numbered from 1 for the reader.
        return section + 1;
    }
    switch (section) {
    case Channel:
        return QCoreApplication::translate("ChannelTableModel", "通道");
    case NameAddress:
        return QCoreApplication::translate("ChannelTableModel", "名称地址");
    case UnitAddress:
        return QCoreApplication::translate("ChannelTableModel", "单位地址");
    case PrintUnitAddress:
        return QCoreApplication::translate("ChannelTableModel", "打印单位地址");
    case StoredName:
        return QCoreApplication::translate("ChannelTableModel", "已存显示名称");
    case StoredUnit:
        return QCoreApplication::translate("ChannelTableModel", "已存显示单位");
    case Ticked:
        return QCoreApplication::translate("ChannelTableModel", "写入");
    case NameToWrite:
        return QCoreApplication::translate("ChannelTableModel", "显示名称");
    case UnitToWrite:
        return QCoreApplication::translate("ChannelTableModel", "显示单位");
    case PrintUnitToWrite:
        return QCoreApplication::translate("ChannelTableModel", "打印单位");
    case Status:
        return QCoreApplication::translate("ChannelTableModel", "状态");
    default:
        return {};
    }
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // While locked, cells keep the base flags and can still be selected and read.
    if (locked_) {
        return f;
    }
    // A channel number or address is written through the window's editor, so it needs one. The
    // texts to write are kept in the model and can be typed without it.
    const bool address = index.column() == Channel || fieldOf(index.column());
    if ((address && editor_) || textFieldOf(index.column())) {
        f |= Qt::ItemIsEditable;
    }
    if (index.column() == Ticked) {
        f |= Qt::ItemIsUserCheckable;
    }
    return f;
}

bool ChannelTableModel::setText(int row, FieldKind field, const QString& text) {
    // The editor lets only GB2312 of four bytes through; anything else is no text to keep.
    const std::optional<QByteArray> bytes = Gb2312::encode(text);
    // Four bytes are two Chinese characters or four ASCII ones: "仪表" fits, five letters do not.
    // Text that has no GB2312 form is refused as well.
    if (!bytes || bytes->size() > 4) {
        return false;
    }
    TextsToWrite& kept = texts_[idOf(row)];
    // Entering the same text again counts as no change, so the row keeps its last outcome and no
    // signal goes out.
    if (kept.text(field) == *bytes) {
        return false;
    }
    kept.setText(field, *bytes);
    // What the last batch did no longer tells of these texts.
    outcomes_.remove(idOf(row));
    // The text is stored before either signal, because the listeners read it back from here.
    rowChanged(row);
    Q_EMIT textsChanged();
    return true;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= sheet_.size()) {
        return false;
    }
    // The lock is applied here, through the flags, and not in setTicked, so the operator's click
    // is refused while a batch can still clear ticks.
    if (index.column() == Ticked && role == Qt::CheckStateRole &&
        (flags(index) & Qt::ItemIsUserCheckable)) {
        setTicked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    if (const auto field = textFieldOf(index.column())) {
        return setText(index.row(), *field, value.toString());
    }
    // Typing the same text again changes nothing and writes nothing.
    if (value.toString() == cellText(index.row(), index.column())) {
        return false;
    }
    // editor_ is set here: without one, flags() does not make a number or address cell editable.
    // The model changes nothing itself; the new value appears when the sheet is set again.
    return editor_(index.row(), static_cast<Column>(index.column()), value.toString());
}

} // namespace kiv
