/*
 * Writes glyphs into a simulated display memory at the addresses the field frames use, renders
 * that memory and compares the picture with the original art. The path runs from cellsOf and
 * frameOffsets through writeField to renderField, once for each layout and cell class. The
 * pictures are also held against golden text files. The last tests cover refused panels and the
 * limits of the memory itself.
 */
#include "render/FieldRenderer.h"
#include "common/KivError.h"
#include "glyph/GlyphArrangement.h"
#include "sim/DisplayMemory.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::sim;

namespace {

// Test glyphs drawn to be told apart when mirrored, turned or split: two
// 16x16 "hanzi" and four 8x16 letters.
const char* const kHanzi[2][16] = {
    {".......#........", ".......#........", ".......#........", ".......#........",
     ".......######...", ".......#........", ".......#........", ".......#........",
     "..#....#........", "..#....#........", "..#....#........", "..#....#........",
     "..#....#........", "..#....#........", "################", "................"},
    {"################", ".......#........", ".......#........", ".......##.......",
     ".......#.#......", ".......#..#.....", ".......#...#....", ".......#........",
     ".......#........", ".......#........", ".......#........", ".......#.......#",
     ".......#......#.", ".......#.....#..", ".......#....#...", "................"},
};
// Class 4 uses all four letters and class 5 both hanzi; a class with more cells of one sort would
// need more art here.
const char* const kLetters[4][16] = {
    {"........", ".######.", ".#......", ".#......", ".#......", ".#####..", ".#......", ".#......",
     ".#......", ".#......", ".#......", ".#......", "........", "........", "........",
     "........"},
    {"........", "....###.", ".....#..", ".....#..", ".....#..", ".....#..", ".....#..", ".....#..",
     ".....#..", ".....#..", ".#...#..", "..###...", "........", "........", "........",
     "........"},
    {"........", ".#......", ".#......", ".#......", ".#......", ".#......", ".#......", ".#......",
     ".#......", ".#......", ".#......", ".######.", "........", "........", "........",
     "#......."},
    {"........", ".#####..", ".#....#.", ".#....#.", ".#....#.", ".#####..", ".#......", ".#......",
     ".#......", ".#......", ".#......", ".#......", "........", "........", "........",
     ".......#"},
};

enum class Kind { CLr, CUd, CMid, ELr, EUd };

struct Cell {
    int offset; // from the field address
    Kind kind;
};

bool isHanzi(Kind k) {
    return k == Kind::CLr || k == Kind::CUd || k == Kind::CMid;
}

// The cells of each cell class, as the field send sequences place them.
std::vector<Cell> cellsOf(DisplayModel model, FieldKind field, int cellClass) {
    // The name field on r_vfd stores each 16-column half as 16 upper bytes followed by 16 lower
    // ones, so cells there interleave. In the other layouts every cell is one unbroken run of
    // bytes.
    const bool rName = model == DisplayModel::r_vfd && field == FieldKind::Name;
    const Kind h = field == FieldKind::Name ? Kind::CLr : Kind::CUd;
    const Kind e = field == FieldKind::Name ? Kind::ELr : Kind::EUd;
    const Kind mid = rName ? Kind::CMid : h;
    // Two letters that share a half of the r_vfd name field start 8 bytes apart, since each has 8
    // upper columns there; elsewhere a letter takes its full 16 bytes.
    const int s1 = rName ? 8 : 16;  // after a letter in the first half
    const int s2 = rName ? 8 : 16;  // after a letter in the second half
    const int s3 = rName ? 40 : 48; // the last letter
    switch (cellClass) {
    case 1:
        return {{0, h}, {32, e}, {s3, e}};
    case 2:
        // A hanzi between two letters straddles both halves of the field, which is why it needs a
        // kind of its own on r_vfd.
        return {{0, e}, {s1, mid}, {s3, e}};
    case 3:
        return {{0, e}, {s1, e}, {32, h}};
    case 4:
        return {{0, e}, {s1, e}, {32, e}, {32 + s2, e}};
    default:
        return {{0, h}, {32, h}};
    }
}

// Frame addresses inside a cell, from its start.
std::vector<int> frameOffsets(DisplayModel model, Kind kind) {
    switch (kind) {
    case Kind::CLr:
    case Kind::CUd:
        return {0, 4, 8, 12, 16, 20, 24, 28};
    case Kind::CMid:
        // With the cell at 8, the four quarters of the lr glyph land at 8, 32, 24 and 48: upper
        // left, upper right, lower left, lower right. The jump from 4 to 24 steps over the lower
        // half of the first block and lands in the upper half of the second.
        return {0, 4, 24, 28, 16, 20, 40, 44};
    case Kind::ELr:
        // On r_vfd the lower eight columns lie 16 bytes after the upper ones. A letter at 32 fills
        // 32-39 and 48-55, leaving 40-47 and 56-63 to its neighbour at 40.
        return model == DisplayModel::r_vfd ? std::vector{0, 4, 16, 20} : std::vector{0, 4, 8, 12};
    case Kind::EUd:
        return {0, 4, 8, 12};
    }
    return {};
}

// Packs the art into source order, one byte per row for N = 16 and two for N = 32. A '#' in row 0,
// column 15 sets bit 0x01 of byte 1.
template <std::size_t N> std::array<std::uint8_t, N> rowBytes(const char* const (&art)[16]) {
    std::array<std::uint8_t, N> out{};
    const std::size_t perRow = N / 16;
    for (std::size_t r = 0; r < 16; ++r) {
        for (std::size_t c = 0; c < 8 * perRow; ++c) {
            if (art[r][c] == '#') {
                out[perRow * r + c / 8] |= static_cast<std::uint8_t>(0x80 >> (c % 8));
            }
        }
    }
    return out;
}

constexpr std::uint16_t kField = 0x0140;

// Writes the field of the given class into memory the way the program's
// frames do, and returns the picture it must show: the glyphs upright, side
// by side in reading order.
Bitmap writeField(DisplayMemory& memory, DisplayModel model, FieldKind field, int cellClass) {
    Bitmap expected(32, 16);
    int x = 0;
    int hanzi = 0;
    int letter = 0;
    for (const Cell& cell : cellsOf(model, field, cellClass)) {
        std::vector<std::uint8_t> glyph;
        const char* const* art;
        int width;
        if (isHanzi(cell.kind)) {
            // art decays to a plain pointer for drawing the expected picture, but rowBytes needs
            // the array itself to know its 16 rows, so the same glyph is looked up again at hanzi
            // - 1.
            art = kHanzi[hanzi++];
            auto g = rowBytes<32>(kHanzi[hanzi - 1]);
            arrangeHanzi(g, model,
                         cell.kind == Kind::CUd ? GlyphDirection::ud : GlyphDirection::lr);
            glyph.assign(g.begin(), g.end());
            width = 16;
        } else {
            art = kLetters[letter++];
            auto g = rowBytes<16>(kLetters[letter - 1]);
            arrangeAscii(g, model);
            glyph.assign(g.begin(), g.end());
            width = 8;
        }
        const auto offsets = frameOffsets(model, cell.kind);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            // Each frame carries four glyph bytes, so a hanzi takes eight frames and a letter
            // four. Frame i always takes bytes 4 * i onward; only its address depends on the
            // layout.
            memory.write(static_cast<std::uint16_t>(kField + cell.offset + offsets[i]),
                         std::span(glyph).subspan(4 * i, 4));
        }
        for (int r = 0; r < 16; ++r) {
            for (int c = 0; c < width; ++c) {
                // Taken from the art and not from the arranged bytes, so the expected picture does
                // not depend on the arrangement being right.
                expected.set(x + c, r, art[r][c] == '#');
            }
        }
        x += width;
    }
    return expected;
}

QString goldenPath(const char* name) {
    return QStringLiteral(KIVRENDER_GOLDEN_DIR "/") + QLatin1String(name);
}

} // namespace

// Every layout, every cell class: the memory the frames leave comes out as
// the text reads, upright and in order, and the golden file shows it.
TEST(FieldRenderer, ShowsEveryCellClassUprightAndInReadingOrder) {
    struct Layout {
        DisplayModel model;
        FieldKind field;
        const char* golden;
    };
    const Layout layouts[] = {
        {DisplayModel::r_vfd, FieldKind::Name, "r_vfd-name.txt"},
        {DisplayModel::r_vfd, FieldKind::Unit, "r_vfd-unit.txt"},
        {DisplayModel::c_vfd, FieldKind::Name, "c_vfd-name.txt"},
        {DisplayModel::c_vfd, FieldKind::Unit, "c_vfd-unit.txt"},
    };
    for (const Layout& l : layouts) {
        QString pictures;
        for (int cellClass = 1; cellClass <= 5; ++cellClass) {
            // New for each class, so that write counts start from zero.
            DisplayMemory memory;
            const Bitmap expected = writeField(memory, l.model, l.field, cellClass);
            for (int a = 0; a < 64; ++a) {
                // A count of exactly one for all 64 bytes means the cells neither overlap nor
                // leave a gap.
                ASSERT_EQ(memory.writeCount(static_cast<std::uint16_t>(kField + a)), 1)
                    << l.golden << " class " << cellClass << " offset " << a;
            }
            const Bitmap shown =
                renderField(memory.range(kField, 64).first<64>(), l.model, l.field);
            EXPECT_EQ(shown.toText(), expected.toText()) << l.golden << " class " << cellClass;
            pictures += QStringLiteral("class %1\n").arg(cellClass) + shown.toText();
        }
        QFile golden(goldenPath(l.golden));
        // With this variable set, the golden file is replaced instead of compared. The checks
        // against the drawn art above have already run by then.
        if (qEnvironmentVariableIsSet("KIVMETER_WRITE_GOLDEN")) {
            ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
            golden.write(pictures.toUtf8());
            continue;
        }
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << l.golden;
        EXPECT_EQ(pictures, QString::fromUtf8(golden.readAll())) << l.golden;
    }
}

TEST(FieldRenderer, RefusesPanelsThatAreNeverWritten) {
    const std::array<std::uint8_t, 64> bytes{};
    EXPECT_THROW(renderField(bytes, DisplayModel::r_lcd, FieldKind::Name), KivError);
    EXPECT_THROW(renderField(bytes, DisplayModel::c_lcd, FieldKind::Unit), KivError);
}

TEST(DisplayMemory, RangeAndDumpStopAtTheEnd) {
    DisplayMemory memory;
    const std::uint8_t bytes[] = {0xAB, 0xCD, 0xEF};
    // Three bytes from 0xFFFE take 0xFFFE, 0xFFFF and then 0x0000.
    memory.write(0xFFFE, bytes);
    EXPECT_EQ(memory.at(0xFFFF), 0xCD);
    EXPECT_EQ(memory.at(0x0000), 0xEF) << "the address counter wraps";
    EXPECT_EQ(memory.hexDump(0xFFF0, 16),
              "FFF0: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 AB CD\n");
    // A dump line holds 16 bytes, so 18 bytes need two lines.
    EXPECT_EQ(memory.hexDump(0x0000, 18).count(u'\n'), 2);
    EXPECT_EQ(memory.range(0xFFFF, 1).size(), 1u);
    // Writing wraps at the end of memory, but reading a range across it throws.
    EXPECT_THROW(memory.range(0xFFFF, 2), KivError);
    EXPECT_THROW(memory.hexDump(0x10000, 1), KivError);
}
