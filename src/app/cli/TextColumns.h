#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace kiv {

// Rows of cells laid out in columns for a terminal. Each column is as wide as
// its widest cell in the cells a terminal gives it (a Chinese character takes
// two), so that Chinese texts and long names keep every row in line.
class TextColumns {
public:
    enum class Align { Left, Right };

    // One alignment per column; a row may have fewer cells than columns.
    explicit TextColumns(QList<Align> alignment, int gap = 2);

    void addRow(const QStringList& cells);
    // A line of free text (a note on the row above) that starts where column
    // starts and widens no column.
    void addNote(int column, const QString& text);
    // Every row on a line of its own, indent spaces first; the last cell of a
    // row is not padded.
    QString text(int indent = 0) const;
    // The same a line at a time (without its end), for a table too long to
    // be held as one text.
    void lines(int indent, const std::function<void(const QString&)>& line) const;

    // The terminal cells text takes: two for the wide and fullwidth
    // characters of East Asian scripts, none for controls, combining marks
    // and invisible formatting, one for every other character (Greek, ℃ and
    // box drawing among them, as terminals draw them outside a CJK setting).
    static int displayWidth(const QString& text);

private:
    QList<Align> alignment_;
    int gap_;
    struct Row {
        QStringList cells;
        int noteColumn = -1; // a note: its text is cells[0]
    };
    QList<Row> rows_;
};

} // namespace kiv
