#pragma once

#include <QByteArray>
#include <QList>

namespace kiv {

class GlyphTransfer;

enum class Field { Name, Unit };

// The class of a field text by which of its first four bytes are high (160 or
// more): 1 hanzi+2 single, 2 single+hanzi+single, 3 2 single+hanzi, 4 four
// single, 5 two hanzi; 0 any other pattern; -1 an empty text. Missing bytes count as 0.
int ClassifyCellText(const QByteArray& text);

// One cell of a field send sequence.
struct CellStep {
    int position; // 1-based byte position in the text
    int length;   // 1 or 2 bytes
    QByteArray kind;
    int offset; // added to the address after the cell; 0 after the last
};

// The send sequence of a field for a text class (1 to 5) and model.
QList<CellStep> fieldSequence(Field field, const QByteArray& model, int cellClass);

// The character text of a step, cut from the text padded with zero bytes to four.
QByteArray cellCharacter(const QByteArray& text, const CellStep& step);

// Writes every cell of the field from the field address.
void SendFieldCells(GlyphTransfer& transfer, Field field, const QByteArray& model,
                    const QByteArray& fieldAddress, const QByteArray& text, int cellClass);

} // namespace kiv
