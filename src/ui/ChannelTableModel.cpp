#include "ChannelTableModel.h"

#include "channels/ChannelAddress.h"
#include "common/Gb2312.h"

#include <QBrush>
#include <QColor>

namespace kiv {
namespace {

const QColor kFaultColour(0xf6, 0xc8, 0xc8);
const QColor kOverlapColour(0xff, 0xe9, 0xa8);

} // namespace

ChannelTableModel::ChannelTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void ChannelTableModel::setSheet(ChannelSheet sheet) {
    beginResetModel();
    sheet_ = std::move(sheet);
    overlapsAt_.clear();
    overlapTexts_.clear();
    for (const ChannelSheet::Overlap& o : sheet_.overlaps()) {
        overlapTexts_ << o.text;
        for (const ChannelSheet::Place& p : {o.first, o.second}) {
            overlapsAt_[{p.row, columnOf(p.field)}] << o.text;
        }
    }
    endResetModel();
}

void ChannelTableModel::setEditor(Editor editor) {
    beginResetModel();
    editor_ = std::move(editor);
    endResetModel();
}

void ChannelTableModel::setLocked(bool locked) {
    if (locked_ != locked) {
        beginResetModel();
        locked_ = locked;
        endResetModel();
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
    QStringList all;
    for (int row = 0; row < sheet_.size(); ++row) {
        if (sheet_.sharesChannel(row) &&
            (row == 0 || sheet_.row(row - 1).td != sheet_.row(row).td)) {
            all << QStringLiteral("通道 %1 占了不止一行（重复通道号），运行时用第一行的地址")
                       .arg(sheet_.row(row).td);
        }
        for (const FieldKind field : ChannelAddress::kFields) {
            if (const auto fault = sheet_.addressFault(row, field)) {
                all << QStringLiteral("通道 %1 的%2地址不能用 (%3)")
                           .arg(sheet_.row(row).td)
                           .arg(ChannelAddress::caption(field), *fault);
            }
        }
    }
    return all + overlapTexts_;
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : sheet_.size();
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString ChannelTableModel::cellText(int row, int column) const {
    const ChannelRow& r = sheet_.row(row);
    switch (column) {
    case Channel:
        return QString::number(r.td);
    case StoredName:
        return Gb2312::decode(r.name);
    case StoredUnit:
        return Gb2312::decode(r.unit);
    default:
        return Gb2312::decode(ChannelSheet::address(r, *fieldOf(column)));
    }
}

QStringList ChannelTableModel::cellNotes(int row, int column) const {
    QStringList notes;
    if (column == Channel && sheet_.sharesChannel(row)) {
        notes << QStringLiteral("重复通道号：另有一行也是通道 %1").arg(sheet_.row(row).td);
    }
    if (const auto field = fieldOf(column)) {
        if (const auto fault = sheet_.addressFault(row, *field)) {
            notes << *fault;
        }
    }
    return notes + overlapsAt_.value({row, column});
}

bool ChannelTableModel::marked(int row, int column, bool* fault) const {
    const auto field = fieldOf(column);
    *fault = (column == Channel && sheet_.sharesChannel(row)) ||
             (field && sheet_.addressFault(row, *field));
    return *fault || overlapsAt_.contains({row, column});
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= sheet_.size()) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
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
        return section + 1;
    }
    switch (section) {
    case Channel:
        return QStringLiteral("通道");
    case NameAddress:
        return QStringLiteral("名称地址");
    case UnitAddress:
        return QStringLiteral("单位地址");
    case PrintUnitAddress:
        return QStringLiteral("打印单位地址");
    case StoredName:
        return QStringLiteral("已存显示名称");
    case StoredUnit:
        return QStringLiteral("已存显示单位");
    default:
        return {};
    }
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const bool editable = index.column() == Channel || fieldOf(index.column());
    if (editable && editor_ && !locked_) {
        f |= Qt::ItemIsEditable;
    }
    return f;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) {
        return false;
    }
    // Typing the same text again changes nothing and writes nothing.
    if (value.toString() == cellText(index.row(), index.column())) {
        return false;
    }
    return editor_(index.row(), static_cast<Column>(index.column()), value.toString());
}

} // namespace kiv
