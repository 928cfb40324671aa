/*
 * Builds the two glyph files from parsed fonts: one by looking up the GB2312 code of each record
 * and copying its pixels into a fixed cell, the other by joining console glyphs unchanged. Both
 * refuse an unsuitable font before building and only return bytes; writing them is a separate
 * step.
 */
#include "GlyphFiles.h"

#include "FontFileError.h"
#include "PcfFont.h"
#include "PsfFont.h"
#include "common/OutputFile.h"

#include <cstdint>

namespace kiv {

namespace {

constexpr int kCell = 16;

// GB2312 fonts number their glyphs by the code either as 21..7E (GB2312.1980-0)
// or as A1..FE (EUC, GB2312.1980-1) in both bytes.
std::uint16_t encodingOf(int record, int firstByte) {
    // With firstByte 0xA1, record 95 is row 1, column 1, and gives A2A2.
    return static_cast<std::uint16_t>((firstByte + record / 94) << 8 | (firstByte + record % 94));
}

int glyphsPresent(const PcfFont& font, int firstByte) {
    int present = 0;
    for (int r = 0; r < kHzkRecordCount; ++r) {
        present += font.glyphIndex(encodingOf(r, firstByte)).has_value() ? 1 : 0;
    }
    return present;
}

} // namespace

QByteArray hzkFileFrom(const PcfFont& font) {
    const int lineHeight = font.ascent() + font.descent();
    if (lineHeight <= 0 || lineHeight > kCell) {
        throw FontFileError(QStringLiteral("%1: a font %2 pixels high does not fit the 16x16 cells")
                                .arg(font.fileName())
                                .arg(lineHeight));
    }
    // The numbering that finds more glyphs wins and a tie goes to 0x21; a tie at zero is caught by
    // the next check.
    const int firstByte = glyphsPresent(font, 0x21) >= glyphsPresent(font, 0xA1) ? 0x21 : 0xA1;
    if (glyphsPresent(font, firstByte) == 0) {
        throw FontFileError(
            QStringLiteral("%1: the font has no GB2312 glyphs").arg(font.fileName()));
    }
    // A font lower than the cell is centred in it.
    const int baseline = (kCell - lineHeight) / 2 + font.ascent();

    // The zero fill is what leaves a blank record where the loop skips a missing glyph.
    QByteArray out(kHzkRecordCount * kHzkRecordSize, '\0');
    for (int r = 0; r < kHzkRecordCount; ++r) {
        const std::optional<int> glyph = font.glyphIndex(encodingOf(r, firstByte));
        if (!glyph) {
            continue;
        }
        const PcfFont::Metrics& m = font.metrics(*glyph);
        // The cell row where the bitmap starts: 1 for baseline 14 and ascent 13, negative when the
        // glyph rises above the cell and loses its top rows.
        const int top = baseline - m.ascent;
        // Walks the cell, not the bitmap, so that a huge glyph costs no more.
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // pixel() answers false outside the glyph, so the shifted coordinates need no
                // clipping here.
                if (font.pixel(*glyph, x - m.leftBearing, y - top)) {
                    // For x = 10, y = 3 this sets 0x20 in byte 7 of the record.
                    char& byte = out[r * kHzkRecordSize + 2 * y + x / 8];
                    byte = static_cast<char>(byte | (0x80 >> (x % 8)));
                }
            }
        }
    }
    return out;
}

QByteArray ascFileFrom(const PsfFont& font) {
    if (font.width() != 8 || font.height() != 16 || font.glyphCount() < kAscRecordCount) {
        throw FontFileError(QStringLiteral("%1: %2 glyphs of %3x%4 pixels; asc16 needs 256 of 8x16")
                                .arg(font.fileName())
                                .arg(font.glyphCount())
                                .arg(font.width())
                                .arg(font.height()));
    }
    QByteArray out;
    out.reserve(kAscRecordCount * kAscRecordSize);
    for (int n = 0; n < kAscRecordCount; ++n) {
        out += font.glyph(n);
    }
    return out;
}

void writeFileAtomically(const QString& path, const QByteArray& data) {
    try {
        OutputFile::write(path, data);
    } catch (const KivError& e) {
        // Gives a failed write the same exception type as an unsuitable font, with its message
        // kept.
        throw FontFileError(e.message());
    }
}

} // namespace kiv
