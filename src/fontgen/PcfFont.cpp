/*
 * Parses a PCF bitmap font into glyph metrics, one block of bitmap bytes and a grid from character
 * codes to glyphs, then answers lookups from them. parse() reads the table directory first, then
 * metrics, bitmaps, encodings and accelerators; the order matters because the bitmap count is
 * checked against the metrics and the encodings against that count. Bitmaps are brought into one
 * bit order at load time, so pixel() need not know the file's. It also relies on the bounds that
 * parse() has checked.
 */
#include "PcfFont.h"

#include "ByteReader.h"
#include "FontFileData.h"

#include <algorithm>
#include <map>

namespace kiv {

namespace {

enum TableType : std::uint32_t {
    kAccelerators = 1u << 1,
    kMetrics = 1u << 2,
    kBitmaps = 1u << 3,
    kBdfEncodings = 1u << 5,
    kBdfAccelerators = 1u << 8,
};

// The low byte of a format word holds padding, order and scan unit flags; the bits above it, kept
// by this mask, tell the layout.
constexpr std::uint32_t kFormatTypeMask = 0xFFFFFF00u;
constexpr std::uint32_t kDefaultFormat = 0x000;
constexpr std::uint32_t kCompressedMetrics = 0x100;
// The same value as kCompressedMetrics: its meaning depends on the table whose format word is
// being read.
constexpr std::uint32_t kAcceleratorsWithInkBounds = 0x100;
constexpr std::uint32_t kMostSignificantByteFirst = 1u << 2;
constexpr std::uint32_t kMostSignificantBitFirst = 1u << 3;
constexpr std::uint16_t kNoGlyph = 0xFFFF;

// Bits 0 and 1 are a power of two: codes 0 to 3 pad each row to 1, 2, 4 or 8 bytes.
int glyphPadBytes(std::uint32_t format) {
    return 1 << (format & 3);
}
// Bits 4 and 5 work the same way: a format with 0x20 set and 0x10 clear has units of 4 bytes.
int scanUnitBytes(std::uint32_t format) {
    return 1 << ((format >> 4) & 3);
}

// A table's own format word comes first and is always least significant byte
// first; the rest of the table follows the byte order that word names.
struct Table {
    ByteReader data;
    std::uint32_t format;
    bool bigEndian;
};

// The file's table directory, keyed by type. It holds a reference to the reader, which must
// therefore outlive it, as it does in parse().
class Tables {
public:
    explicit Tables(const ByteReader& file) : file_(file) {
        // The size is tested first so that a file under four bytes is reported as not being a PCF
        // font, not as cut short.
        if (file.size() < 4 || file.bytes(0, 4, QStringLiteral("the magic number")) != "\1fcp") {
            file.fail(QStringLiteral("not a PCF font"));
        }
        const std::int64_t count = file.u32(4, false, QStringLiteral("the table count"));
        // count is held in 64 bits, so count * 16 cannot overflow, and a directory longer than the
        // file is refused before the loop runs.
        const ByteReader toc = file.window(8, count * 16, QStringLiteral("table of contents"));
        for (std::int64_t i = 0; i < count; ++i) {
            // An entry is 16 bytes. The word at offset 4, a copy of the format, is skipped because
            // find() reads the format from the table itself.
            const std::uint32_t type = toc.u32(16 * i, false, QStringLiteral("a table type"));
            const std::int64_t size = toc.u32(16 * i + 8, false, QStringLiteral("a table size"));
            const std::int64_t offset =
                toc.u32(16 * i + 12, false, QStringLiteral("a table offset"));
            // When a type is listed twice, the first entry stays.
            entries_.try_emplace(type, offset, size);
        }
    }

    std::optional<Table> find(std::uint32_t type, const QString& name) const {
        const auto it = entries_.find(type);
        if (it == entries_.end()) {
            return std::nullopt;
        }
        const auto [offset, size] = it->second;
        // The usual PCF writer gives the accelerator tables the size they
        // would have with ink bounds even without them, so the last table may
        // claim more than the file holds. Its reads are still checked.
        const std::int64_t available = offset <= file_.size() ? file_.size() - offset : 0;
        // An offset past the end makes available 0, yet window() still refuses it, because it
        // checks the offset as well as the length.
        const ByteReader data = file_.window(offset, std::min(size, available), name);
        const std::uint32_t format =
            data.u32(0, false, QStringLiteral("the format of the %1").arg(name));
        return Table{data, format, (format & kMostSignificantByteFirst) != 0};
    }

    // For the tables a font cannot do without; find() alone serves the optional ones.
    Table get(std::uint32_t type, const QString& name) const {
        std::optional<Table> table = find(type, name);
        if (!table) {
            file_.fail(QStringLiteral("the font has no %1").arg(name));
        }
        return *table;
    }

private:
    const ByteReader& file_;
    std::map<std::uint32_t, std::pair<std::int64_t, std::int64_t>> entries_;
};

std::vector<PcfFont::Metrics> readMetrics(const Table& table) {
    const ByteReader& t = table.data;
    std::vector<PcfFont::Metrics> metrics;
    if ((table.format & kFormatTypeMask) == kCompressedMetrics) {
        // A negative count gives the window a negative length, which is refused, so reserve()
        // never sees one. The same holds for the other layout.
        const int count = t.i16(4, table.bigEndian, QStringLiteral("the glyph count"));
        const ByteReader list =
            t.window(6, std::int64_t{count} * 5, QStringLiteral("glyph metrics"));
        metrics.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const auto at = [&](int k) {
                // Compressed values are bytes with a bias of 0x80: 0x88 means 8 and 0x7F means -1.
                return list.u8(5 * i + k, QStringLiteral("a metric")) - 0x80;
            };
            metrics.push_back({at(0), at(1), at(2), at(3), at(4)});
        }
    } else if ((table.format & kFormatTypeMask) == kDefaultFormat) {
        const std::int32_t count = t.i32(4, table.bigEndian, QStringLiteral("the glyph count"));
        const ByteReader list =
            t.window(8, std::int64_t{count} * 12, QStringLiteral("glyph metrics"));
        metrics.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            // An entry is six 16-bit values, hence the step of 12; the sixth, the attributes, is
            // not read.
            const auto at = [&](int k) {
                return int{list.i16(12 * std::int64_t{i} + 2 * k, table.bigEndian,
                                    QStringLiteral("a metric"))};
            };
            metrics.push_back({at(0), at(1), at(2), at(3), at(4)});
        }
    } else {
        t.fail(QStringLiteral("unknown format %1 of the metrics table").arg(table.format, 0, 16));
    }
    return metrics;
}

// Swaps the nibbles, then the pairs, then the single bits: 0x01 becomes 0x10, 0x40 and at last
// 0x80.
std::uint8_t reversedBits(std::uint8_t b) {
    b = static_cast<std::uint8_t>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<std::uint8_t>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return static_cast<std::uint8_t>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

// Scan lines are made of scan units, integers stored in the table's byte order
// whose pixels run from the most or the least significant bit. Turning the bits
// of each byte round, and the bytes of each unit where the two orders differ,
// gives bytes in reading order with the leftmost pixel in the top bit.
void toReadingOrder(QByteArray& bits, std::uint32_t format) {
    const bool msbBit = (format & kMostSignificantBitFirst) != 0;
    const bool msbByte = (format & kMostSignificantByteFirst) != 0;
    if (!msbBit) {
        for (char& c : bits) {
            c = static_cast<char>(reversedBits(static_cast<std::uint8_t>(c)));
        }
    }
    const int unit = scanUnitBytes(format);
    // Where both orders agree, the bytes of a unit already stand in reading order. Where they
    // differ, the leftmost pixels are in the unit's last byte, so a 4-byte unit D C B A is turned
    // into A B C D.
    if (msbBit != msbByte && unit > 1) {
        for (qsizetype i = 0; i + unit <= bits.size(); i += unit) {
            std::reverse(bits.begin() + i, bits.begin() + i + unit);
        }
    }
}

} // namespace

PcfFont::PcfFont(QString fileName) : fileName_(std::move(fileName)) {}

PcfFont PcfFont::load(const QString& path) {
    return parse(readFontFile(path), path);
}

PcfFont PcfFont::parse(const QByteArray& data, const QString& fileName) {
    PcfFont font(fileName);
    const ByteReader file(data, fileName);
    const Tables tables(file);

    const std::vector<Metrics> metrics =
        readMetrics(tables.get(kMetrics, QStringLiteral("metrics table")));

    const Table bitmaps = tables.get(kBitmaps, QStringLiteral("bitmap table"));
    const ByteReader& b = bitmaps.data;
    if ((bitmaps.format & kFormatTypeMask) != kDefaultFormat) {
        b.fail(QStringLiteral("unknown format %1 of the bitmap table").arg(bitmaps.format, 0, 16));
    }
    const std::int32_t count = b.i32(4, bitmaps.bigEndian, QStringLiteral("the bitmap count"));
    // Metrics and bitmaps belong together by index alone, so the loop below needs equal counts to
    // use one i for both.
    if (count < 0 || static_cast<std::size_t>(count) != metrics.size()) {
        b.fail(QStringLiteral("the font has %1 glyph metrics but %2 bitmaps")
                   .arg(metrics.size())
                   .arg(count));
    }
    const ByteReader offsets =
        b.window(8, std::int64_t{count} * 4, QStringLiteral("bitmap offsets"));
    const std::int64_t sizesAt = 8 + std::int64_t{count} * 4;
    // Four sizes follow the offsets, one for each padding, and the font's own padding code picks
    // the one that applies. With 10 glyphs they start at 48, and code 2 reads at 56.
    const std::int32_t dataSize = b.i32(sizesAt + 4 * (bitmaps.format & 3), bitmaps.bigEndian,
                                        QStringLiteral("the bitmap data size"));
    // The data begins after the 16 bytes of those sizes. bytes() refuses a negative dataSize, so
    // the glyph check below can subtract from it.
    font.bitmaps_ = b.bytes(sizesAt + 16, dataSize, QStringLiteral("bitmap data"));
    toReadingOrder(font.bitmaps_, bitmaps.format);

    const int padBits = 8 * glyphPadBytes(bitmaps.format);
    font.glyphs_.reserve(metrics.size());
    for (std::int32_t i = 0; i < count; ++i) {
        Glyph g;
        g.metrics = metrics[static_cast<std::size_t>(i)];
        // A negative size could make length negative, which would pass the bounds check below.
        if (g.metrics.width() < 0 || g.metrics.height() < 0) {
            b.fail(QStringLiteral("glyph %1 has a negative size").arg(i));
        }
        // Rounds the width up to whole pad units: 10 pixels at 4-byte padding take (10 + 31) / 32
        // * 4 = 4 bytes, and width 0 takes none.
        g.rowBytes = (g.metrics.width() + padBits - 1) / padBits * (padBits / 8);
        g.offset =
            offsets.i32(4 * std::int64_t{i}, bitmaps.bigEndian, QStringLiteral("a bitmap offset"));
        const std::int64_t length = g.rowBytes * g.metrics.height();
        // pixel() indexes bitmaps_ on the strength of this check. Comparing with the space left
        // after the offset avoids adding two values from the file.
        if (g.offset < 0 || g.offset > dataSize || length > dataSize - g.offset) {
            b.fail(QStringLiteral("the bitmap of glyph %1 lies beyond the end of the bitmap data")
                       .arg(i));
        }
        font.glyphs_.push_back(g);
    }

    const Table encodings = tables.get(kBdfEncodings, QStringLiteral("encoding table"));
    const ByteReader& e = encodings.data;
    if ((encodings.format & kFormatTypeMask) != kDefaultFormat) {
        e.fail(
            QStringLiteral("unknown format %1 of the encoding table").arg(encodings.format, 0, 16));
    }
    const auto field = [&](int at) {
        return int{e.i16(at, encodings.bigEndian, QStringLiteral("the encoding range"))};
    };
    font.firstColumn_ = field(4);
    font.lastColumn_ = field(6);
    font.firstRow_ = field(8);
    font.lastRow_ = field(10);
    const auto validRange = [](int first, int last) {
        // Rows and columns are single bytes of a code, so larger limits could never match; the
        // bound also keeps the grid to 65536 cells at most.
        return 0 <= first && first <= last && last <= 255;
    };
    if (!validRange(font.firstColumn_, font.lastColumn_) ||
        !validRange(font.firstRow_, font.lastRow_)) {
        e.fail(QStringLiteral("the encoding range is not a range of byte values"));
    }
    const std::int64_t cells = std::int64_t{font.lastColumn_ - font.firstColumn_ + 1} *
                               (font.lastRow_ - font.firstRow_ + 1);
    const ByteReader indices = e.window(14, cells * 2, QStringLiteral("encoding list"));
    font.encoding_.reserve(static_cast<std::size_t>(cells));
    for (std::int64_t i = 0; i < cells; ++i) {
        const std::uint16_t glyph =
            indices.u16(2 * i, encodings.bigEndian, QStringLiteral("a glyph index"));
        // Makes sure that glyphIndex() hands out only numbers that exist in glyphs_. kNoGlyph is
        // stored as it is and marks a code without a glyph.
        if (glyph != kNoGlyph && glyph >= count) {
            e.fail(QStringLiteral("the encoding table names glyph %1 of %2").arg(glyph).arg(count));
        }
        font.encoding_.push_back(glyph);
    }

    // The BDF accelerators are the more exact ones where a font has both.
    std::optional<Table> accelerators =
        tables.find(kBdfAccelerators, QStringLiteral("BDF accelerator table"));
    if (!accelerators) {
        accelerators = tables.find(kAccelerators, QStringLiteral("accelerator table"));
    }
    if (accelerators) {
        const ByteReader& a = accelerators->data;
        const std::uint32_t type = accelerators->format & kFormatTypeMask;
        // One pair of reads serves both layouts, since the ink bounds come after the ascent and
        // descent.
        if (type != kDefaultFormat && type != kAcceleratorsWithInkBounds) {
            a.fail(QStringLiteral("unknown format %1 of the accelerator table")
                       .arg(accelerators->format, 0, 16));
        }
        const std::int32_t ascent =
            a.i32(12, accelerators->bigEndian, QStringLiteral("the font ascent"));
        const std::int32_t descent =
            a.i32(16, accelerators->bigEndian, QStringLiteral("the font descent"));
        // Kept to the range of glyph metrics so that no sum of them overflows.
        if (ascent < -32768 || ascent > 32767 || descent < -32768 || descent > 32767) {
            a.fail(QStringLiteral("the font ascent or descent is out of range"));
        }
        font.ascent_ = ascent;
        font.descent_ = descent;
    } else {
        // Without accelerators the line is as high as the highest glyphs.
        for (const Metrics& m : metrics) {
            // Each is raised on its own, so the highest and the deepest glyph may be different
            // ones.
            font.ascent_ = std::max(font.ascent_, m.ascent);
            font.descent_ = std::max(font.descent_, m.descent);
        }
    }
    return font;
}

std::optional<int> PcfFont::glyphIndex(std::uint16_t encoding) const {
    const int row = encoding >> 8;
    const int column = encoding & 0xFF;
    // This check must precede the index below: a column beyond lastColumn_ would otherwise land in
    // the next row of the grid.
    if (row < firstRow_ || row > lastRow_ || column < firstColumn_ || column > lastColumn_) {
        return std::nullopt;
    }
    // The grid is stored row by row. With rows from 0x21 and columns 0x21 to 0x7E, code 0x2223
    // lies at 1 * 94 + 2 = 96.
    const std::size_t at =
        static_cast<std::size_t>(row - firstRow_) * (lastColumn_ - firstColumn_ + 1) +
        static_cast<std::size_t>(column - firstColumn_);
    if (encoding_[at] == kNoGlyph) {
        return std::nullopt;
    }
    return encoding_[at];
}

bool PcfFont::pixel(int glyph, int x, int y) const {
    const Glyph& g = glyphs_.at(static_cast<std::size_t>(glyph));
    // Points outside the bitmap count as blank, which lets a caller walk an area larger than the
    // glyph. A glyph number out of range is different: at() throws.
    if (x < 0 || y < 0 || x >= g.metrics.width() || y >= g.metrics.height()) {
        return false;
    }
    const char byte = bitmaps_[static_cast<qsizetype>(g.offset + y * g.rowBytes + x / 8)];
    // The leftmost pixel is the top bit: x = 10 takes the row's second byte and shifts it by 5, so
    // bit 0x20 decides.
    return (static_cast<std::uint8_t>(byte) >> (7 - x % 8) & 1) != 0;
}

} // namespace kiv
