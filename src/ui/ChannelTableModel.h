#pragma once

#include "PanelPreview.h"
#include "channels/ChannelSheet.h"
#include "channels/TextsToWrite.h"
#include "common/DisplayModel.h"
#include "common/FieldKind.h"
#include "glyph/fonts/FontFolder.h"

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
// tooltip. Then what a batch is to write: a tick, the name, unit and print
// unit to write (the name and unit previewed as the chosen panel lights
// them, the print unit with the codes the meter prints; each marked with the
// reason when a run would refuse it), and what became of the
// channel in the last batch. Those are the window's alone, kept by the row's
// place in the table while the sheet is read again; the table gets a name
// or unit only once the batch has written its channel.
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
        Ticked,
        NameToWrite,
        UnitToWrite,
        PrintUnitToWrite,
        Status,
        ColumnCount
    };
    // What became of a channel in the last batch.
    enum class RowStatus { None, Sending, Written, Failed, NotTried };
    // A print unit is four character codes the meter prints, not dots it
    // lights: its cell shows the codes its frame carries ("6B 67 00 00").
    static constexpr int PrintCodesRole = Qt::UserRole + 1;
    // Takes what was typed into a cell; true when the table took it.
    using Editor = std::function<bool(int row, Column column, const QString& text)>;

    explicit ChannelTableModel(QObject* parent = nullptr);

    void setSheet(ChannelSheet sheet);
    const ChannelSheet& sheet() const { return sheet_; }
    // Without an editor (or while locked) no cell takes edits.
    void setEditor(Editor editor);
    // Locks the addresses, the texts to write and the ticks alike.
    void setLocked(bool locked);
    // The panel and font folder the texts to write are previewed for; no
    // model (or an LCD one) shows no preview. entry is the model as its
    // list names it.
    void setPanel(std::optional<DisplayModel> model, const QString& entry, const FontFolder& fonts);

    const TextsToWrite& texts(int row) const;
    // Also while locked: a batch unticks the channels it wrote.
    void setTicked(int row, bool ticked);
    // The rows a batch writes: ticked, with some text to write, in order.
    QList<int> rowsToWrite() const;
    // What the record says the main window's meter holds, by channel, and
    // its panel model: the stored columns show it, and tickDiffering
    // compares with it, print unit and model included. Without it (a table
    // without any record, or no device chosen) they show the channel table's.
    void setWritten(std::optional<QHash<int, WrittenChannel>> written, int device,
                    std::optional<DisplayModel> model);
    // Ticks every channel whose texts differ from the stored ones, and only
    // those; how many that is.
    int tickDiffering();
    void setStatus(int row, RowStatus status, const QString& text = {});
    RowStatus status(int row) const;
    void clearStatuses();

    // The field of an address column, and the address column of a field.
    static std::optional<FieldKind> fieldOf(int column);
    static int columnOf(FieldKind field);
    // The field of a column of texts to write.
    static std::optional<FieldKind> textFieldOf(int column);
    // Every overlap and fault, one line each, for a list beside the table.
    QStringList notes() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    // A text to write or a tick changed.
    void textsChanged();

private:
    struct RowOutcome {
        RowStatus status = RowStatus::None;
        QString text;
    };

    qint64 idOf(int row) const { return sheet_.rows().at(row).id; }
    QVariant textData(int row, int column, int role) const;
    QVariant statusData(int row, int role) const;
    const PanelPreview::Look* look(int row, FieldKind field) const;
    bool setText(int row, FieldKind field, const QString& text);
    void rowChanged(int row);
    QString cellText(int row, int column) const;
    // The record's entry of the row's channel, when the record is shown and has one.
    const WrittenChannel* writtenOf(int row) const;
    QStringList cellNotes(int row, int column) const;
    bool marked(int row, int column, bool* fault) const;

    ChannelSheet sheet_;
    Editor editor_;
    bool locked_ = false;
    // The overlaps of each field, by row and column.
    QHash<QPair<int, int>, QStringList> overlapsAt_;
    QHash<qint64, TextsToWrite> texts_;
    QHash<qint64, RowOutcome> outcomes_;
    std::optional<QHash<int, WrittenChannel>> written_;
    int writtenDevice_ = 0;
    std::optional<DisplayModel> writtenModel_;
    std::optional<DisplayModel> panel_;
    QString panelEntry_;
    std::optional<FontFolder> fonts_;
    // The previews drawn, by row place and field, until a text or the panel changes.
    mutable QHash<QPair<qint64, int>, PanelPreview::Look> looks_;
};

} // namespace kiv
