#pragma once

#include "common/CellClass.h"
#include "common/DisplayModel.h"
#include "common/FieldKind.h"
#include "common/GlyphKind.h"

#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>

namespace kiv {

class GlyphTransfer;

// The class of a field text by which of its first four bytes are high (160 or
// more); missing bytes count as 0.
CellClass ClassifyCellText(const QByteArray& text);

// One cell of a field send sequence.
struct CellStep {
    int position; // 1-based byte position in the text
    int length;   // 1 or 2 bytes
    GlyphKind kind;
    int offset; // added to the address after the cell; 0 after the last
};

// The send sequence of a field for an accepted text class and a model.
QList<CellStep> fieldSequence(FieldKind field, DisplayModel model, CellClass cellClass);

// The character text of a step, cut from the text padded with zero bytes to four.
QByteArray cellCharacter(const QByteArray& text, const CellStep& step);

// The four data bytes of a print unit's frame: its bytes 1 to 4 as they
// stand, a missing byte as 0.
std::array<std::uint8_t, 4> printUnitData(const QByteArray& text);

// Writes every cell of the field from the field address.
void SendFieldCells(GlyphTransfer& transfer, FieldKind field, DisplayModel model,
                    const QByteArray& fieldAddress, const QByteArray& text, CellClass cellClass);

} // namespace kiv
