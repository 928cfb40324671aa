/*
 * Reorders glyph bitmaps in place from rows of bytes into the byte order a panel model takes. Both
 * functions build the new order in a separate array and copy it back at the end, because they
 * still read pixels from the source while writing.
 */
#include "GlyphArrangement.h"

#include <algorithm>
#include <array>

namespace kiv {
namespace {

struct Block {
    int row;
    int column;
};

// Column form: byte j is column j of the block, its bit i the pixel in row i.
template <std::size_t N>
void putColumnForm(std::array<std::uint8_t, N>& out, int firstByte, Block block, auto&& pixel) {
    // Row 0 lands in bit 0, so a column with only its top pixel set gives 0x01 and one with only
    // its bottom pixel set gives 0x80.
    for (int j = 0; j < 8; ++j) {
        std::uint8_t column = 0;
        for (int i = 0; i < 8; ++i) {
            if (pixel(block.row + i, block.column + j)) {
                column |= static_cast<std::uint8_t>(1u << i);
            }
        }
        out[static_cast<std::size_t>(firstByte + j)] = column;
    }
}

} // namespace

void arrangeHanzi(std::span<std::uint8_t, 32> glyph, DisplayModel model, GlyphDirection direction) {
    std::array<std::uint8_t, 32> result{};
    const auto pixel = [&](int r, int c) {
        // Two bytes make a row, the leftmost pixel in the top bit: row 3, column 10 is bit 5 of
        // byte 7.
        return (glyph[static_cast<std::size_t>(2 * r + c / 8)] >> (7 - c % 8)) & 1;
    };
    if (model == DisplayModel::r_vfd) {
        constexpr Block TL{0, 0}, TR{0, 8}, BL{8, 0}, BR{8, 8};
        // Each block fills eight bytes, so the direction decides only whether the top right or the
        // bottom left block comes second.
        const std::array<Block, 4> order = direction == GlyphDirection::lr
                                               ? std::array<Block, 4>{TL, TR, BL, BR}
                                               : std::array<Block, 4>{TL, BL, TR, BR};
        for (int g = 0; g < 4; ++g) {
            putColumnForm(result, 8 * g, order[static_cast<std::size_t>(g)], pixel);
        }
    } else if (model == DisplayModel::c_vfd) {
        // Row k moves from bytes 2k and 2k + 1 to k and 16 + k; row 1 goes from bytes 2 and 3 to 1
        // and 17. The direction plays no part here.
        for (std::size_t k = 0; k < 16; ++k) {
            result[k] = glyph[2 * k];
            result[16 + k] = glyph[2 * k + 1];
        }
    }
    std::copy(result.begin(), result.end(), glyph.begin());
}

void arrangeAscii(std::span<std::uint8_t, 16> glyph, DisplayModel model) {
    if (model != DisplayModel::r_vfd) {
        return;
    }
    std::array<std::uint8_t, 16> result{};
    const auto pixel = [&](int r, int c) {
        return (glyph[static_cast<std::size_t>(r)] >> (7 - c)) & 1;
    };
    putColumnForm(result, 0, Block{0, 0}, pixel);
    putColumnForm(result, 8, Block{8, 0}, pixel);
    std::copy(result.begin(), result.end(), glyph.begin());
}

} // namespace kiv
