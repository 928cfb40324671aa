#pragma once

#include "channels/ChannelSheet.h"
#include "common/FieldKind.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <functional>
#include <optional>

namespace kiv {

// The rows of a channel sheet as a table view shows them: one row per
// channel, its number and three addresses (which take edits when an editor
// is set) and the name and unit last stored. A field that overlaps another,
// or whose address a run would refuse, is marked, with the reason as its
// tooltip. More columns (texts to write, a tick, a status) go after these.
class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        Channel,
        NameAddress,
        UnitAddress,
        PrintUnitAddress,
        StoredName,
        StoredUnit,
        ColumnCount
    };
    // Takes what was typed into a cell; true when the table took it.
    using Editor = std::function<bool(int row, Column column, const QString& text)>;

    explicit ChannelTableModel(QObject* parent = nullptr);

    void setSheet(ChannelSheet sheet);
    const ChannelSheet& sheet() const { return sheet_; }
    // Without an editor (or while locked) no cell takes edits.
    void setEditor(Editor editor);
    void setLocked(bool locked);

    static std::optional<FieldKind> fieldOf(int column);
    static int columnOf(FieldKind field);
    // Every overlap and fault, one line each, for a list beside the table.
    QStringList notes() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QString cellText(int row, int column) const;
    QStringList cellNotes(int row, int column) const;
    bool marked(int row, int column, bool* fault) const;

    ChannelSheet sheet_;
    Editor editor_;
    bool locked_ = false;
    // The overlaps of each field, by row and column.
    QHash<QPair<int, int>, QStringList> overlapsAt_;
    QStringList overlapTexts_;
};

} // namespace kiv
