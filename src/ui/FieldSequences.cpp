/*
 * Splits a field's text into cells and sends them one after another. The class from
 * ClassifyCellText picks a fixed list of steps in fieldSequence; SendFieldCells walks that list,
 * cuts each step's bytes with cellCharacter and moves the address on by the step's offset. The
 * steps hold byte positions, so the class must come from the same text that is sent.
 */
#include "FieldSequences.h"

#include "GlyphTransfer.h"

#include <stdexcept>

namespace kiv {

int ClassifyCellText(const QByteArray& text) {
    if (text.isEmpty()) {
        return -1;
    }
    int pattern = 0;
    for (int i = 0; i < 4; ++i) {
        const int byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        // The first byte ends up as the highest bit: D6 D0 41 42 gives 1100, class 1. A lone
        // two-byte character also gives 1100, as the missing bytes count as low.
        pattern = pattern * 2 + (byte >= 160 ? 1 : 0);
    }
    switch (pattern) {
    case 0b1100:
        return 1;
    case 0b0110:
        return 2;
    case 0b0011:
        return 3;
    case 0b0000:
        return 4;
    case 0b1111:
        return 5;
    default:
        return 0;
    }
}

QList<CellStep> fieldSequence(Field field, const QByteArray& model, int cellClass) {
    const bool rVfd = model == "r_vfd";
    if (field == Field::Unit) {
        switch (cellClass) {
        case 1:
            // Offsets add up from cell to cell: these three cells start at 0, 32 and 48 from the
            // field address.
            return {{1, 2, "c_ud", 32}, {3, 1, "e_ud", 16}, {4, 1, "e_ud", 0}};
        case 2:
            return {{1, 1, "e_ud", 16}, {2, 2, "c_ud", 32}, {4, 1, "e_ud", 0}};
        case 3:
            return {{1, 1, "e_ud", 16}, {2, 1, "e_ud", 16}, {3, 2, "c_ud", 0}};
        case 4:
            return {{1, 1, "e_ud", 16}, {2, 1, "e_ud", 16}, {3, 1, "e_ud", 16}, {4, 1, "e_ud", 0}};
        case 5:
            return {{1, 2, "c_ud", 32}, {3, 2, "c_ud", 0}};
        }
    } else {
        // On r_vfd the single-byte cells pair up inside 32-address blocks.
        const int single = rVfd ? 8 : 16;
        switch (cellClass) {
        case 1:
            return {{1, 2, "c_lr", 32}, {3, 1, "e_lr", single}, {4, 1, "e_lr", 0}};
        case 2:
            return {{1, 1, "e_lr", single}, {2, 2, rVfd ? "c_mid" : "c_lr", 32}, {4, 1, "e_lr", 0}};
        case 3:
            return {{1, 1, "e_lr", single}, {2, 1, "e_lr", rVfd ? 24 : 16}, {3, 2, "c_lr", 0}};
        case 4:
            return {{1, 1, "e_lr", single},
                    {2, 1, "e_lr", rVfd ? 24 : 16},
                    {3, 1, "e_lr", single},
                    {4, 1, "e_lr", 0}};
        case 5:
            return {{1, 2, "c_lr", 32}, {3, 2, "c_lr", 0}};
        }
    }
    // Classes 0 and -1 end here. The list is built before the sending loop starts, so no cell has
    // gone out by then.
    throw std::invalid_argument("no send sequence for cell class " + std::to_string(cellClass));
}

QByteArray cellCharacter(const QByteArray& text, const CellStep& step) {
    QByteArray padded = text.left(4);
    padded.append(QByteArray(4 - padded.size(), '\0'));
    // Measured against the text as given, not the padded one: for "AB" in class 4, steps 3 and 4
    // each yield a single zero byte.
    if (step.position > text.size()) {
        return QByteArray(1, '\0');
    }
    return padded.mid(step.position - 1, step.length);
}

void SendFieldCells(GlyphTransfer& transfer, Field field, const QByteArray& model,
                    const QByteArray& fieldAddress, const QByteArray& text, int cellClass) {
    QByteArray address = fieldAddress;
    for (const CellStep& step : fieldSequence(field, model, cellClass)) {
        transfer.SendGlyphCell(model, address, cellCharacter(text, step), step.kind);
        if (step.offset != 0) {
            transfer.OffsetHexAddress(address, step.offset, address);
        }
    }
}

} // namespace kiv
