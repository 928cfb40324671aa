/*
 * Splits a field text into cells and writes them one after another. ClassifyCellText() reduces the
 * text to a class, fieldSequence() gives the cells and address steps for that class, field and
 * model, and SendFieldCells() walks them, cutting each character with cellCharacter(). Text is
 * expected to have passed the field check, since a class without a sequence throws. A print unit's
 * data is simply its bytes, filled up with zeros.
 */
#include "FieldSequences.h"

#include "glyph/GlyphTransfer.h"

#include <stdexcept>
#include <string>

namespace kiv {

CellClass ClassifyCellText(const QByteArray& text) {
    if (text.isEmpty()) {
        return CellClass::Empty;
    }
    int pattern = 0;
    for (int i = 0; i < 4; ++i) {
        // The cast matters where char is signed: B0 would be negative there and count as low.
        const int byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        // The first byte ends up as the highest of four bits. The bytes 61 B0 A1 62 give 0, 1, 1,
        // 0, which is 0b0110, SingleHanziSingle.
        pattern = pattern * 2 + (byte >= 160 ? 1 : 0);
    }
    switch (pattern) {
    case 0b1100:
        return CellClass::HanziTwoSingle;
    case 0b0110:
        return CellClass::SingleHanziSingle;
    case 0b0011:
        return CellClass::TwoSingleHanzi;
    case 0b0000:
        return CellClass::FourSingle;
    case 0b1111:
        return CellClass::TwoHanzi;
    // High bytes that do not pair up, such as a lone one (0b1000), end here.
    default:
        return CellClass::Invalid;
    }
}

std::array<std::uint8_t, 4> printUnitData(const QByteArray& text) {
    std::array<std::uint8_t, 4> data{};
    for (int i = 0; i < 4 && i < text.size(); ++i) {
        data[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(text[i]);
    }
    return data;
}

QList<CellStep> fieldSequence(FieldKind field, DisplayModel model, CellClass cellClass) {
    using enum GlyphKind;
    if (field == FieldKind::Unit) {
        switch (cellClass) {
        case CellClass::HanziTwoSingle:
            // A Chinese character takes 32 addresses and a single-byte one 16, so these cells
            // start at 0, 32 and 48 and fill the field's 64.
            return {{1, 2, c_ud, 32}, {3, 1, e_ud, 16}, {4, 1, e_ud, 0}};
        case CellClass::SingleHanziSingle:
            return {{1, 1, e_ud, 16}, {2, 2, c_ud, 32}, {4, 1, e_ud, 0}};
        case CellClass::TwoSingleHanzi:
            return {{1, 1, e_ud, 16}, {2, 1, e_ud, 16}, {3, 2, c_ud, 0}};
        case CellClass::FourSingle:
            return {{1, 1, e_ud, 16}, {2, 1, e_ud, 16}, {3, 1, e_ud, 16}, {4, 1, e_ud, 0}};
        case CellClass::TwoHanzi:
            return {{1, 2, c_ud, 32}, {3, 2, c_ud, 0}};
        default:
            break;
        }
    } else {
        // On r_vfd the single-byte cells pair up inside 32-address blocks.
        const bool rVfd = model == DisplayModel::r_vfd;
        const int single = rVfd ? 8 : 16;
        switch (cellClass) {
        case CellClass::HanziTwoSingle:
            return {{1, 2, c_lr, 32}, {3, 1, e_lr, single}, {4, 1, e_lr, 0}};
        case CellClass::SingleHanziSingle:
            // On r_vfd the cells start at 0, 8 and 40, so the Chinese character begins inside a
            // block and needs the kind c_mid. On other models they start at 0, 16 and 48.
            return {{1, 1, e_lr, single}, {2, 2, rVfd ? c_mid : c_lr, 32}, {4, 1, e_lr, 0}};
        case CellClass::TwoSingleHanzi:
            return {{1, 1, e_lr, single}, {2, 1, e_lr, rVfd ? 24 : 16}, {3, 2, c_lr, 0}};
        case CellClass::FourSingle:
            // On r_vfd the cells start at 0, 8, 32 and 40: the 24 moves from the second cell of
            // one block to the start of the next. Elsewhere they start at 0, 16, 32 and 48.
            return {{1, 1, e_lr, single},
                    {2, 1, e_lr, rVfd ? 24 : 16},
                    {3, 1, e_lr, single},
                    {4, 1, e_lr, 0}};
        case CellClass::TwoHanzi:
            return {{1, 2, c_lr, 32}, {3, 2, c_lr, 0}};
        default:
            break;
        }
    }
    // Empty and Invalid get here. SendFieldCells() fetches the sequence before its first cell, so
    // nothing has been sent by then.
    throw std::invalid_argument("no send sequence for cell class " +
                                std::to_string(static_cast<int>(cellClass)));
}

QByteArray cellCharacter(const QByteArray& text, const CellStep& step) {
    QByteArray padded = text.left(4);
    padded.append(QByteArray(4 - padded.size(), '\0'));
    // Positions count from 1. For "ab" the steps at 3 and 4 each give one zero byte, so those
    // cells are still written and do not keep their old content.
    if (step.position > text.size()) {
        return QByteArray(1, '\0');
    }
    return padded.mid(step.position - 1, step.length);
}

void SendFieldCells(GlyphTransfer& transfer, FieldKind field, DisplayModel model,
                    const QByteArray& fieldAddress, const QByteArray& text, CellClass cellClass) {
    QByteArray address = fieldAddress;
    for (const CellStep& step : fieldSequence(field, model, cellClass)) {
        transfer.SendGlyphCell(model, address, cellCharacter(text, step), step.kind);
        // The address is both input and output of the call, so it moves on from cell to cell. The
        // 0 of the last step skips this, and no address past the field is worked out.
        if (step.offset != 0) {
            transfer.OffsetHexAddress(address, step.offset, address);
        }
    }
}

} // namespace kiv
