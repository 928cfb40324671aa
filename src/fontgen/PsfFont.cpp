/*
 * Reads Linux console fonts of PSF version 1 and 2 into one block of glyph bytes. load() fetches
 * the file's data and hands it to parse(), which tells the version by the leading magic bytes,
 * takes the cell size and glyph count from the header, and checks them before copying the glyph
 * block. glyph() then cuts single glyphs out of that block, relying on the sizes parse() has
 * settled.
 */
#include "PsfFont.h"

#include "ByteReader.h"
#include "FontFileData.h"

namespace kiv {

namespace {

constexpr std::uint32_t kPsf2Magic = 0x864AB572;
constexpr std::uint8_t kPsf1Has512 = 0x01;
constexpr std::int64_t kPsf2HeaderSize = 32;

} // namespace

PsfFont::PsfFont(QString fileName) : fileName_(std::move(fileName)) {}

PsfFont PsfFont::load(const QString& path) {
    return parse(readFontFile(path), path);
}

PsfFont PsfFont::parse(const QByteArray& data, const QString& fileName) {
    PsfFont font(fileName);
    const ByteReader file(data, fileName);
    std::int64_t glyphsAt = 0;
    std::int64_t glyphSize = 0;
    if (data.startsWith("\x36\x04")) {
        const std::uint8_t mode = file.u8(2, QStringLiteral("the PSF1 header"));
        font.height_ = file.u8(3, QStringLiteral("the PSF1 header"));
        font.width_ = 8;
        // PSF1 stores no glyph count: mode bit 0x01 chooses between 512 and 256 glyphs. The width
        // is fixed at 8, so a glyph takes one byte per row and its size equals its height.
        font.count_ = (mode & kPsf1Has512) != 0 ? 512 : 256;
        glyphsAt = 4;
        glyphSize = font.height_;
    } else if (file.size() >= 4 &&
               file.u32(0, false, QStringLiteral("the magic number")) == kPsf2Magic) {
        const ByteReader header = file.window(0, kPsf2HeaderSize, QStringLiteral("PSF2 header"));
        // Header fields are consecutive little-endian 32-bit words, so field(k) reads at byte 4 *
        // k; field(4), the glyph count, sits at byte 16. Widening to 64 bits keeps the products
        // below from overflowing.
        const auto field = [&](int k) {
            return std::int64_t{header.u32(4 * k, false, QStringLiteral("a header field"))};
        };
        if (field(1) != 0) {
            file.fail(QStringLiteral("unknown PSF2 version %1").arg(field(1)));
        }
        glyphsAt = field(2);
        const std::int64_t count = field(4);
        glyphSize = field(5);
        const std::int64_t height = field(6);
        const std::int64_t width = field(7);
        if (glyphsAt < kPsf2HeaderSize) {
            file.fail(QStringLiteral("the PSF2 header size %1 is too small").arg(glyphsAt));
        }
        if (width == 0 || height == 0 || width > 0xFFFF || height > 0xFFFF) {
            file.fail(QStringLiteral("a %1x%2 glyph size is not usable").arg(width).arg(height));
        }
        // Rows are padded to whole bytes: a 12x24 glyph needs (12 + 7) / 8 * 24 = 48 bytes. As
        // width and height are nonzero here, this also rules out a zero glyph size before the
        // division below.
        if (glyphSize != (width + 7) / 8 * height) {
            file.fail(QStringLiteral("%1 bytes per glyph do not hold %2x%3 glyphs")
                          .arg(glyphSize)
                          .arg(width)
                          .arg(height));
        }
        // Checked before multiplying, as both counts come from the file.
        if (count > file.size() / glyphSize) {
            file.fail(QStringLiteral("the file is cut short or damaged: it cannot hold %1 glyphs")
                          .arg(count));
        }
        font.width_ = static_cast<int>(width);
        font.height_ = static_cast<int>(height);
        font.count_ = static_cast<int>(count);
    } else {
        file.fail(QStringLiteral("not a PSF font"));
    }
    // Catches a PSF1 height of 0 and a PSF2 count of 0, which the branches above let through.
    if (font.height_ == 0 || font.count_ == 0) {
        file.fail(QStringLiteral("the font holds no glyphs"));
    }
    font.glyphs_ = file.bytes(glyphsAt, glyphSize * font.count_, QStringLiteral("glyphs"));
    return font;
}

QByteArray PsfFont::glyph(int n) const {
    // Equals the glyph size parse() used for either version, so glyph n starts at n * size.
    const qsizetype size = static_cast<qsizetype>(bytesPerRow()) * height_;
    if (n < 0 || n >= count_) {
        return {};
    }
    return glyphs_.mid(n * size, size);
}

} // namespace kiv
