/*
 * Checks the PCF reader on fonts that buildPcf makes from one set of glyphs. The set is read back
 * in several bitmap layouts, plain and gzipped, with each dot compared. Then the same bytes are
 * cut short, damaged in chosen fields and changed one byte at a time. A file that cannot be read
 * must end in a FontFileError, not in a read outside the data.
 */
#include "fontgen/PcfFont.h"
#include "TestFonts.h"
#include "fontgen/FontFileError.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

// Draws rows without symmetry, so that swapped bits, bytes or rows give another picture. Width 5,
// height 3 and seed 2 give #...#, #.... and #..#.: in row 0, column 4 is lit because 4 * 3 + 0 * 5
// + 2 = 14 divides by 7, and column 0 because the first three rows always start lit.
QStringList pattern(int width, int height, int seed) {
    QStringList rows;
    for (int y = 0; y < height; ++y) {
        QString row;
        for (int x = 0; x < width; ++x) {
            const bool lit = (x * 3 + y * 5 + seed) % 7 == 0 || (x == 0 && y < 3);
            row += lit ? QLatin1Char('#') : QLatin1Char('.');
        }
        rows << row;
    }
    return rows;
}

// A full cell, a narrow glyph, a small one of odd width above the baseline and
// an empty one; 0x2123 and 0x2222 lie inside the encoding range but are absent.
const std::vector<PcfTestGlyph> kGlyphs = {
    {0x2121, 0, 14, 16, pattern(16, 16, 0)},
    {0x2122, 1, 14, 8, pattern(7, 16, 1)},
    {0x2223, 2, 7, 16, pattern(5, 3, 2)},
    {0x2221, 0, 0, 16, {}},
};

// The index of a glyph is its place in kGlyphs, so this relies on buildPcf keeping their order.
void expectGlyphs(const PcfFont& font) {
    ASSERT_EQ(font.glyphCount(), 4);
    for (std::size_t i = 0; i < kGlyphs.size(); ++i) {
        const PcfTestGlyph& g = kGlyphs[i];
        SCOPED_TRACE(g.encoding);
        ASSERT_EQ(font.glyphIndex(g.encoding), std::optional<int>(static_cast<int>(i)));
        const PcfFont::Metrics& m = font.metrics(static_cast<int>(i));
        EXPECT_EQ(m.leftBearing, g.leftBearing);
        EXPECT_EQ(m.width(), g.width());
        EXPECT_EQ(m.advance, g.advance);
        EXPECT_EQ(m.ascent, g.ascent);
        EXPECT_EQ(m.height(), g.height());
        // The loops go one dot beyond the bitmap on each side, where pixel must answer false.
        for (int y = -1; y <= g.height(); ++y) {
            for (int x = -1; x <= g.width(); ++x) {
                // The range checks come first, so rows is not indexed outside the glyph.
                const bool lit = x >= 0 && y >= 0 && x < g.width() && y < g.height() &&
                                 g.rows[y][x] == QLatin1Char('#');
                EXPECT_EQ(font.pixel(static_cast<int>(i), x, y), lit) << x << "," << y;
            }
        }
    }
    // The encoding range is high bytes 21 to 22 and low bytes 21 to 23. The first two codes are
    // gaps inside it, and the others miss it by row, by column or, as 0x0041 does, by both.
    for (std::uint16_t absent : {0x2123, 0x2222, 0x2021, 0x2124, 0x2321, 0x0041}) {
        EXPECT_FALSE(font.glyphIndex(absent).has_value()) << absent;
    }
}

} // namespace

TEST(PcfFont, ReadsGlyphsInEveryBitmapLayout) {
    struct Case {
        const char* name;
        PcfLayout layout;
        int ascent;
        int descent;
    };
    // The two numbers after the compressed flag are powers of two: 2 stands for 4 bytes, 3 for 8.
    // The last layout has no accelerator table, so the font's height must come from the glyphs:
    // the greatest ascent is 14, and the greatest descent is 16 - 14 = 2.
    const Case cases[] = {
        {"compressed, 1-byte rows", {true, 0, 0, true, true, PcfAccelerators::Bdf, 14, 2}, 14, 2},
        {"X11 default", {true, 2, 0, true, true, PcfAccelerators::Bdf, 13, 3}, 13, 3},
        {"LSB bytes and bits, 4-byte units",
         {false, 2, 2, false, false, PcfAccelerators::Plain, 12, 4},
         12,
         4},
        {"MSB bytes, LSB bits, 2-byte units",
         {false, 1, 1, true, false, PcfAccelerators::Both, 14, 2},
         14,
         2},
        {"LSB bytes, MSB bits, 8-byte pad",
         {true, 3, 2, false, true, PcfAccelerators::None, 0, 0},
         14,
         2},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray data = buildPcf(kGlyphs, c.layout).data;
        // The gzipped file must give the same font as the plain one.
        for (bool zipped : {false, true}) {
            const QString path = dir.filePath(zipped ? "font.pcf.gz" : "font.pcf");
            writeFile(path, zipped ? gzip(data) : data);
            const PcfFont font = PcfFont::load(path);
            EXPECT_EQ(font.ascent(), c.ascent);
            EXPECT_EQ(font.descent(), c.descent);
            expectGlyphs(font);
        }
    }
}

TEST(PcfFont, EveryCutOfTheFileIsRefused) {
    for (bool compressed : {false, true}) {
        const QByteArray data = buildPcf(kGlyphs, {compressed, 2, 1, false, true}).data;
        // Goes up to one byte less than the whole, so even the loss of the last byte must be
        // noticed.
        for (qsizetype n = 0; n < data.size(); ++n) {
            EXPECT_THROW(PcfFont::parse(data.left(n), QStringLiteral("cut.pcf")), FontFileError)
                << n;
        }
    }
}

TEST(PcfFont, DamagedFieldsAreRefusedWithTheirReason) {
    // An uncompressed layout with 1-byte row padding, so the offsets below are fixed. tableAt and
    // tocAt tell where the tables and their entries in the table of contents start.
    const PcfFile good = buildPcf(kGlyphs, {false, 0, 0, false, true, PcfAccelerators::Plain});
    const qsizetype metrics = good.tableAt.at(kPcfMetrics);
    const qsizetype bitmaps = good.tableAt.at(kPcfBitmaps);
    const qsizetype encodings = good.tableAt.at(kPcfEncodings);
    struct Case {
        const char* expected;
        std::function<void(QByteArray&)> damage;
    };
    // Each case breaks one field and names a part of the message it must cause. In the metrics,
    // 0xFFFF makes the first glyph's right bearing -1, left of its left bearing 0. In the bitmaps,
    // offset 60 for glyph 1 lies past the glyphs' 32 + 16 + 3 = 51 bytes. In the encodings, a
    // first column of 0x30 comes after the last, 0x23, and a last column of 0x100 does not fit a
    // byte.
    const Case cases[] = {
        {"not a PCF font", [](QByteArray& d) { d[1] = 'x'; }},
        {"table of contents", [](QByteArray& d) { putU32(d, 4, 0xFFFFFFFF); }},
        {"metrics table lies beyond",
         [&](QByteArray& d) { putU32(d, good.tocAt[1] + 12, 0x7FFFFFFF); }},
        {"has no encoding table", [&](QByteArray& d) { putU32(d, good.tocAt[3], 1u << 14); }},
        {"unknown format", [&](QByteArray& d) { putU32(d, metrics, 0x200); }},
        {"glyph metrics lies beyond", [&](QByteArray& d) { putU32(d, metrics + 4, 0x80000000); }},
        {"negative size", [&](QByteArray& d) { putU16(d, metrics + 8 + 2, 0xFFFF); }},
        {"4 glyph metrics but 5 bitmaps", [&](QByteArray& d) { putU32(d, bitmaps + 4, 5); }},
        {"4 glyph metrics but -1 bitmaps",
         [&](QByteArray& d) { putU32(d, bitmaps + 4, 0xFFFFFFFF); }},
        {"glyph 0 lies beyond", [&](QByteArray& d) { putU32(d, bitmaps + 8, 0x7FFFFFF0); }},
        {"glyph 0 lies beyond", [&](QByteArray& d) { putU32(d, bitmaps + 8, 0xFFFFFFF0); }},
        {"glyph 1 lies beyond", [&](QByteArray& d) { putU32(d, bitmaps + 12, 60); }},
        {"bitmap data lies beyond", [&](QByteArray& d) { putU32(d, bitmaps + 8 + 16, 0x10000); }},
        {"encoding range", [&](QByteArray& d) { putU16(d, encodings + 4, 0x30); }},
        {"encoding range", [&](QByteArray& d) { putU16(d, encodings + 6, 0x100); }},
        {"names glyph 9 of 4", [&](QByteArray& d) { putU16(d, encodings + 14, 9); }},
        {"out of range",
         [&](QByteArray& d) { putU32(d, good.tableAt.at(kPcfAccelerators) + 12, 1u << 20); }},
    };
    for (const Case& c : cases) {
        // Each case damages a copy of its own, so that one fault cannot hide behind another.
        QByteArray data = good.data;
        c.damage(data);
        try {
            PcfFont::parse(data, QStringLiteral("bad.pcf"));
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const FontFileError& e) {
            // The message must start with the file's name, so that a user with several fonts knows
            // which one is meant.
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("bad.pcf: "))) << e.what();
            EXPECT_TRUE(e.message().contains(QLatin1String(c.expected))) << e.what();
        }
    }
}

// Whatever single byte is changed, the reader either refuses the file with a
// message that names it, or gives a font whose every glyph can be drawn within
// its own bitmap (run with sanitizers to see stray reads). Both outcomes occur.
TEST(PcfFont, NoChangedByteLeadsOutsideTheFile) {
    for (bool compressed : {false, true}) {
        // The flag also sets the byte order, so the second round differs in more than its metrics.
        const QByteArray good = buildPcf(kGlyphs, {compressed, 1, 0, compressed, true}).data;
        int refused = 0;
        int read = 0;
        for (qsizetype at = 0; at < good.size(); ++at) {
            // The values at the edges of a byte: zero, one, the largest without the sign bit, the
            // sign bit alone, and all bits set.
            for (char value : {'\x00', '\x01', '\x7F', '\x80', '\xFF'}) {
                QByteArray data = good;
                data[at] = value;
                // gtest evaluates streamed text only when a check fails, so the many passing
                // rounds do not build this string.
                const auto where = [&] {
                    return QStringLiteral("byte %1 set to %2%3")
                        .arg(at)
                        .arg(static_cast<std::uint8_t>(value))
                        .arg(compressed ? " (compressed)" : "")
                        .toStdString();
                };
                try {
                    const PcfFont font = PcfFont::parse(data, QStringLiteral("changed.pcf"));
                    ++read;
                    // Covers the used codes, 0x2121 to 0x2223, and the rows around them, since a
                    // changed encoding range can move glyphs there.
                    for (int code = 0x2020; code <= 0x2324; ++code) {
                        const std::optional<int> g =
                            font.glyphIndex(static_cast<std::uint16_t>(code));
                        if (!g) {
                            continue;
                        }
                        ASSERT_GE(*g, 0) << where();
                        ASSERT_LT(*g, font.glyphCount()) << where();
                        const PcfFont::Metrics& m = font.metrics(*g);
                        // A changed metric can claim a huge glyph. The cap of 40 keeps the run
                        // short and still covers the 16 dots of the undamaged glyphs.
                        for (int y = 0; y < std::min(m.height(), 40); ++y) {
                            for (int x = 0; x < std::min(m.width(), 40); ++x) {
                                font.pixel(*g, x, y);
                            }
                        }
                        // Outside its bitmap a glyph has no dots.
                        EXPECT_FALSE(font.pixel(*g, -1, 0)) << where();
                        EXPECT_FALSE(font.pixel(*g, 0, std::max(m.height(), 0))) << where();
                    }
                } catch (const FontFileError& e) {
                    // Only FontFileError counts as a refusal. Another exception, such as a failed
                    // allocation, leaves the test and fails it.
                    ++refused;
                    EXPECT_TRUE(e.message().contains(QStringLiteral("changed.pcf")))
                        << where() << ": " << e.message().toStdString();
                }
            }
        }
        // Without these counts the test would also pass for a reader that refused every file or
        // accepted every one.
        EXPECT_GT(refused, 0) << compressed;
        EXPECT_GT(read, 0) << compressed;
    }
}
