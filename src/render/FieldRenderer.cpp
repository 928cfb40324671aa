/*
 * Turns the 64 bytes of a field into a 32 x 16 bitmap by cutting them into pieces eight dots wide
 * and placing each piece. The model and the field kind choose the order of the pieces, and two
 * helpers unpack the bytes as columns or as rows into the bitmap they are handed. Each layout uses
 * every byte once, so no dot is left to its initial value.
 */
#include "FieldRenderer.h"

#include "common/KivError.h"

#include <QCoreApplication>

namespace kiv {
namespace {

// An 8x8 quarter in column form from byte offset at, drawn at (x0, y0).
void drawColumns(Bitmap& out, std::span<const std::uint8_t, 64> bytes, std::size_t at, int x0,
                 int y0) {
    for (int j = 0; j < 8; ++j) {
        const std::uint8_t column = bytes[at + static_cast<std::size_t>(j)];
        for (int i = 0; i < 8; ++i) {
            // Column byte 0x03 lights rows y0 and y0 + 1.
            out.set(x0 + j, y0 + i, (column >> i) & 1);
        }
    }
}

// An 8x16 strip of row bytes from byte offset at, drawn at column x0.
void drawRows(Bitmap& out, std::span<const std::uint8_t, 64> bytes, std::size_t at, int x0) {
    for (int r = 0; r < 16; ++r) {
        const std::uint8_t row = bytes[at + static_cast<std::size_t>(r)];
        for (int c = 0; c < 8; ++c) {
            // Row byte 0x80 lights only column x0, and 0x01 only x0 + 7.
            out.set(x0 + c, r, (row >> (7 - c)) & 1);
        }
    }
}

} // namespace

Bitmap renderField(std::span<const std::uint8_t, 64> bytes, DisplayModel model, FieldKind kind) {
    Bitmap out(32, 16);
    if (model == DisplayModel::r_vfd && kind == FieldKind::Name) {
        for (int block = 0; block < 2; ++block) {
            // Block 1 starts at byte 32 and column 16, so its last quarter reads bytes 56 to 63
            // and lands at (24, 8).
            const auto base = static_cast<std::size_t>(32 * block);
            const int x0 = 16 * block;
            drawColumns(out, bytes, base + 0, x0, 0);
            drawColumns(out, bytes, base + 8, x0 + 8, 0);
            drawColumns(out, bytes, base + 16, x0, 8);
            drawColumns(out, bytes, base + 24, x0 + 8, 8);
        }
    } else if (model == DisplayModel::r_vfd) {
        for (int strip = 0; strip < 4; ++strip) {
            // Strip 3 reads bytes 48 to 55 for its upper half and 56 to 63 for its lower, at
            // column 24.
            const auto base = static_cast<std::size_t>(16 * strip);
            drawColumns(out, bytes, base, 8 * strip, 0);
            drawColumns(out, bytes, base + 8, 8 * strip, 8);
        }
    } else if (model == DisplayModel::c_vfd) {
        for (int strip = 0; strip < 4; ++strip) {
            drawRows(out, bytes, static_cast<std::size_t>(16 * strip), 8 * strip);
        }
    } else {
        throw KivError(QCoreApplication::translate("FieldRenderer",
                                                   "There is no picture of the panel model \"%1\"; "
                                                   "only r_vfd and c_vfd are written.")
                           .arg(QString::fromLatin1(modelCode(model))));
    }
    return out;
}

} // namespace kiv
