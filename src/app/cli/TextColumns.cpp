/*
 * Collects rows and notes first and lays them out on request, since a column's width is known once
 * the last row is in. lines does the layout in two passes, measuring and then emitting, and text
 * joins what it emits. Widths count terminal cells and not characters, so padding is worked out
 * with displayWidth throughout.
 */
#include "TextColumns.h"

#include <QChar>
#include <algorithm>

namespace kiv {
namespace {

bool isWide(char32_t c) {
    // The Wide and Fullwidth ranges of Unicode's East Asian Width.
    static constexpr std::pair<char32_t, char32_t> kWide[] = {
        {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
        {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
        {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
        {0x16FE0, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF},
        {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
    };
    return std::any_of(std::begin(kWide), std::end(kWide),
                       [c](const auto& range) { return c >= range.first && c <= range.second; });
}

int widthOf(char32_t c) {
    // Controls are sorted out first: 0x00 to 0x1F, and 0x7F to 0x9F.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
        return 0;
    }
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        break;
    }
    return isWide(c) ? 2 : 1;
}

} // namespace

TextColumns::TextColumns(QList<Align> alignment, int gap)
    : alignment_(std::move(alignment)), gap_(gap) {}

void TextColumns::addRow(const QStringList& cells) {
    rows_.append({cells});
}

void TextColumns::addNote(int column, const QString& text) {
    // column must not be negative, as lines tells a note from a row by that sign.
    rows_.append({{text}, column});
}

int TextColumns::displayWidth(const QString& text) {
    int width = 0;
    // Taken as UCS-4, a character outside the BMP counts once and not as two surrogates.
    for (const char32_t c : text.toUcs4()) {
        width += widthOf(c);
    }
    return width;
}

QString TextColumns::text(int indent) const {
    QString out;
    lines(indent, [&out](const QString& line) { out += line + u'\n'; });
    return out;
}

void TextColumns::lines(int indent, const std::function<void(const QString&)>& emit) const {
    QList<int> widths(alignment_.size(), 0);
    for (const Row& row : rows_) {
        if (row.noteColumn >= 0) {
            continue;
        }
        // Cells beyond the columns given to the constructor are neither measured here nor emitted
        // below.
        for (qsizetype c = 0; c < row.cells.size() && c < widths.size(); ++c) {
            widths[c] = std::max(widths[c], displayWidth(row.cells[c]));
        }
    }
    for (const Row& row : rows_) {
        QString line(indent, u' ');
        if (row.noteColumn >= 0) {
            for (qsizetype c = 0; c < row.noteColumn && c < widths.size(); ++c) {
                // Each column before the note gives its width and a gap: widths 3, 6 and 7 with a
                // gap of 2 put a note on column 3 after 5 + 8 + 9 = 22 blanks, besides the indent.
                line += QString(widths[c] + gap_, u' ');
            }
            emit(line + row.cells.value(0));
            continue;
        }
        for (qsizetype c = 0; c < row.cells.size() && c < widths.size(); ++c) {
            const QString& cell = row.cells[c];
            const QString padding(widths[c] - displayWidth(cell), u' ');
            if (c > 0) {
                line += QString(gap_, u' ');
            }
            if (alignment_[c] == Align::Right) {
                line += padding + cell;
            } else {
                // The last cell gets no padding, so a long text ends where it ends.
                line += c + 1 == row.cells.size() ? cell : cell + padding;
            }
        }
        // A row that ends in empty cells leaves no blanks behind.
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
        emit(line);
    }
}

} // namespace kiv
