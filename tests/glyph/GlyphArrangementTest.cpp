/*
 * Checks how arrangeHanzi and arrangeAscii reorder glyph bitmaps for each display model. Sources
 * are stored row by row from the top, with the leftmost pixel in the high bit. Results are
 * compared with bytes written out by hand, or lr is compared with ud. The helpers take a glyph by
 * value and return the rearranged copy, so one source can go through several layouts.
 */
#include "glyph/GlyphArrangement.h"

#include <array>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

using Hanzi = std::array<std::uint8_t, 32>;
using Ascii = std::array<std::uint8_t, 16>;

// The tables give models and directions by their codes.
DisplayModel m(const char* code) {
    // value() throws when modelFromCode returns nothing, so a misspelt code fails the test instead
    // of passing for some other model.
    return modelFromCode(code).value();
}

Hanzi arranged(Hanzi glyph, const char* model, const char* direction) {
    // Any direction text other than "ud" counts as lr.
    arrangeHanzi(glyph, m(model),
                 QByteArray(direction) == "ud" ? GlyphDirection::ud : GlyphDirection::lr);
    return glyph;
}

Hanzi onlyByte(std::size_t index, std::uint8_t value) {
    Hanzi g{};
    g[index] = value;
    return g;
}

// Expands runs of equal bytes: {1, 0xFF}, {15, 0x01} gives one 0xFF and then fifteen 0x01. Runs
// that add up to more than N throw from at(), and runs that fall short fail the count check.
template <std::size_t N>
std::array<std::uint8_t, N> bytesOf(std::initializer_list<std::pair<int, std::uint8_t>> runs) {
    std::array<std::uint8_t, N> out{};
    std::size_t i = 0;
    for (const auto& [count, value] : runs) {
        for (int k = 0; k < count; ++k) {
            out.at(i++) = value;
        }
    }
    EXPECT_EQ(i, N);
    return out;
}

} // namespace

TEST(ArrangeHanziGlyph, SingleLitPixelLandsWhereTheLayoutSays) {
    struct Case {
        std::size_t sourceByte;
        std::uint8_t sourceValue;
        std::size_t lrByte, udByte, cByte;
        std::uint8_t rValue, cValue;
    };
    // On r_vfd a byte is a column of eight pixels, top pixel in bit 0. Row 9, column 2 is thus bit
    // 1 (0x02) of column 2 in the lower half: byte 16 + 2 = 18 for lr, but 8 + 2 = 10 for ud,
    // where the lower left quarter comes second. c_vfd keeps the row bytes and puts the whole left
    // half first, hence byte 9 with 0x20 unchanged.
    const Case cases[] = {
        {0, 0x80, 0, 0, 0, 0x01, 0x80},     // row 0, column 0
        {1, 0x01, 15, 23, 16, 0x01, 0x01},  // row 0, column 15
        {18, 0x20, 18, 10, 9, 0x02, 0x20},  // row 9, column 2
        {31, 0x01, 31, 31, 31, 0x80, 0x01}, // row 15, column 15
    };
    for (const auto& c : cases) {
        const Hanzi source = onlyByte(c.sourceByte, c.sourceValue);
        EXPECT_EQ(arranged(source, "r_vfd", "lr"), onlyByte(c.lrByte, c.rValue)) << c.sourceByte;
        EXPECT_EQ(arranged(source, "r_vfd", "ud"), onlyByte(c.udByte, c.rValue)) << c.sourceByte;
        EXPECT_EQ(arranged(source, "c_vfd", "lr"), onlyByte(c.cByte, c.cValue)) << c.sourceByte;
        EXPECT_EQ(arranged(source, "c_vfd", "ud"), onlyByte(c.cByte, c.cValue)) << c.sourceByte;
    }
}

TEST(ArrangeHanziGlyph, TopRowAndLeftColumn) {
    Hanzi shape{};
    shape[0] = shape[1] = 0xFF;
    for (std::size_t r = 1; r < 16; ++r) {
        shape[2 * r] = 0x80;
    }
    EXPECT_EQ(arranged(shape, "r_vfd", "lr"),
              bytesOf<32>({{1, 0xFF}, {15, 0x01}, {1, 0xFF}, {15, 0x00}}));
    EXPECT_EQ(arranged(shape, "r_vfd", "ud"),
              bytesOf<32>({{1, 0xFF}, {7, 0x01}, {1, 0xFF}, {7, 0x00}, {8, 0x01}, {8, 0x00}}));
    EXPECT_EQ(arranged(shape, "c_vfd", "lr"),
              bytesOf<32>({{1, 0xFF}, {15, 0x80}, {1, 0xFF}, {15, 0x00}}));
}

TEST(ArrangeHanziGlyph, BlankAndFullStayAsTheyAre) {
    Hanzi full;
    full.fill(0xFF);
    for (const char* model : {"r_vfd", "c_vfd"}) {
        for (const char* direction : {"lr", "ud"}) {
            EXPECT_EQ(arranged(Hanzi{}, model, direction), Hanzi{});
            EXPECT_EQ(arranged(full, model, direction), full);
        }
    }
}

TEST(ArrangeHanziGlyph, UdSwapsTheMiddleQuartersOfLr) {
    Hanzi g;
    for (std::size_t i = 0; i < g.size(); ++i) {
        // 37 is odd, so the 32 values all differ modulo 256 and the source has no repeated bytes.
        g[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    const Hanzi lr = arranged(g, "r_vfd", "lr");
    const Hanzi ud = arranged(g, "r_vfd", "ud");
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(ud[i], lr[i]);
        EXPECT_EQ(ud[8 + i], lr[16 + i]);
        EXPECT_EQ(ud[16 + i], lr[8 + i]);
        EXPECT_EQ(ud[24 + i], lr[24 + i]);
    }
    // Arranging twice is not the same as once: the bytes are transformed in place.
    EXPECT_NE(arranged(lr, "r_vfd", "lr"), lr);
}

// Both LCD codes are known to modelFromCode, or m() would throw; it is arrangeHanzi that clears
// the glyph for them. The 0x5A fill makes that clearing visible.
TEST(ArrangeHanziGlyph, UnknownModelOrDirectionLeavesABlankGlyph) {
    Hanzi g;
    g.fill(0x5A);
    EXPECT_EQ(arranged(g, "r_lcd", "lr"), Hanzi{});
    EXPECT_EQ(arranged(g, "c_lcd", "ud"), Hanzi{});
    // Codes are compared exactly: no other spelling names a model.
    EXPECT_FALSE(modelFromCode("R_VFD").has_value());
}

// Unlike a hanzi, a letter for an LCD model is left as it was, not blanked.
TEST(ArrangeAsciiGlyph, ColumnFormOnRVfdOnly) {
    const Ascii shape = bytesOf<16>({{1, 0xFF}, {15, 0x80}});
    Ascii r = shape;
    arrangeAscii(r, m("r_vfd"));
    EXPECT_EQ(r, bytesOf<16>({{1, 0xFF}, {7, 0x01}, {1, 0xFF}, {7, 0x00}}));
    for (const char* model : {"c_vfd", "r_lcd", "c_lcd"}) {
        Ascii c = shape;
        arrangeAscii(c, m(model));
        EXPECT_EQ(c, shape) << model;
    }
    Ascii corner{};
    // Column 7 of the lower half is byte 8 + 7 = 15, and row 15 is the last of its eight rows, so
    // bit 7 (0x80) is set.
    corner[15] = 0x01; // row 15, column 7: bottom of the last column
    arrangeAscii(corner, m("r_vfd"));
    EXPECT_EQ(corner, bytesOf<16>({{15, 0x00}, {1, 0x80}}));
}
