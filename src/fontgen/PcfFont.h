#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace kiv {

// A bitmap font in the X11 Portable Compiled Format, read far enough to draw
// its glyphs: metrics, bitmaps, the encoding table and the font's ascent and
// descent. Everything is checked against the file when it is read.
class PcfFont {
public:
    // The box of a glyph's bitmap relative to its origin on the baseline.
    struct Metrics {
        int leftBearing = 0;
        int rightBearing = 0;
        int advance = 0;
        int ascent = 0;
        int descent = 0;

        int width() const { return rightBearing - leftBearing; }
        int height() const { return ascent + descent; }
    };

    // Reads a PCF file, gzip-compressed or not. Throws FontFileError.
    static PcfFont load(const QString& path);
    static PcfFont parse(const QByteArray& data, const QString& fileName);

    const QString& fileName() const { return fileName_; }
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

    // The glyph of an encoding (byte1 << 8 | byte2), if the font has one.
    std::optional<int> glyphIndex(std::uint16_t encoding) const;
    const Metrics& metrics(int glyph) const { return glyphs_.at(glyph).metrics; }
    // Whether the pixel at column x, row y of the glyph's bitmap (0, 0 at its
    // top left) is set; false outside the bitmap.
    bool pixel(int glyph, int x, int y) const;

private:
    struct Glyph {
        Metrics metrics;
        std::int64_t offset = 0;
        std::int64_t rowBytes = 0;
    };

    explicit PcfFont(QString fileName);

    QString fileName_;
    int ascent_ = 0;
    int descent_ = 0;
    std::vector<Glyph> glyphs_;
    // Bitmaps rearranged to bytes in reading order, most significant bit leftmost.
    QByteArray bitmaps_;
    int firstColumn_ = 0;
    int lastColumn_ = -1;
    int firstRow_ = 0;
    int lastRow_ = -1;
    std::vector<std::uint16_t> encoding_;
};

} // namespace kiv
