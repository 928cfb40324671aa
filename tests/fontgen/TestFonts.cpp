/*
 * Builds PCF and PSF fonts in memory, packs them with gzip, patches single integers in them and
 * writes them to disk for the reader tests. Writer is the base of the PCF and PSF2 builders: it
 * appends integers in one byte order fixed at its construction. buildPcf first collects finished
 * tables, because the table of contents in front needs their sizes and offsets, and then joins
 * header and tables in the same order. The layout given to it decides padding, scan units, byte
 * and bit order, and which accelerator tables exist.
 */
#include "TestFonts.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <zlib.h>

namespace kiv::test {

namespace {

// Byte order is fixed for the life of a Writer, while bytes is public so that ready made blocks
// can be appended between integers.
class Writer {
public:
    explicit Writer(bool bigEndian) : big_(bigEndian) {}
    // Emits width bytes, picking the shift per position: 0x0102 in two bytes becomes 01 02 when
    // big endian and 02 01 otherwise.
    void integer(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (big_ ? width - 1 - i : i);
            bytes += static_cast<char>((value >> shift) & 0xFF);
        }
    }
    // These three cut the value to its field through an unsigned type, so negative numbers come
    // out in two's complement: i16(-1) writes FF FF. i32 takes 64 bits so that unsigned values
    // above the int range can be passed as well.
    void u8(int v) { integer(static_cast<std::uint8_t>(v), 1); }
    void i16(int v) { integer(static_cast<std::uint16_t>(v), 2); }
    void i32(std::int64_t v) { integer(static_cast<std::uint32_t>(v), 4); }
    QByteArray bytes;

private:
    bool big_;
};

// A table starts with its format, always least significant byte first.
Writer startTable(std::uint32_t format, bool bigEndian) {
    Writer w(bigEndian);
    // Shifted out by hand, since w.i32 would follow bigEndian.
    for (int i = 0; i < 4; ++i) {
        w.bytes += static_cast<char>((format >> (8 * i)) & 0xFF);
    }
    return w;
}

// A scan line as X11 defines it: units of unitBytes, each an integer in the
// byte order whose pixels run from its top or its bottom bit.
QByteArray scanLine(const QString& row, int padBytes, int unitBytes, bool msbByte, bool msbBit) {
    const int width = static_cast<int>(row.size());
    // Rounds the row up to a multiple of the pad: 10 pixels take 2 bytes with padBytes 1 and 4
    // bytes with padBytes 4.
    const int rowBytes = (width + 8 * padBytes - 1) / (8 * padBytes) * padBytes;
    Writer w(msbByte);
    // The division leaves no rest because both sizes are powers of two and buildPcf refuses a unit
    // wider than the pad.
    for (int unit = 0; unit < rowBytes / unitBytes; ++unit) {
        std::uint64_t value = 0;
        for (int k = 0; k < 8 * unitBytes; ++k) {
            const int x = unit * 8 * unitBytes + k;
            // Positions past the row's end are padding and stay zero. For the row "#.#" in
            // one-byte units the value is 0xA0 with the top bit first and 0x05 with the bottom bit
            // first.
            if (x < width && row[x] == QLatin1Char('#')) {
                value |= std::uint64_t{1} << (msbBit ? 8 * unitBytes - 1 - k : k);
            }
        }
        w.integer(value, unitBytes);
    }
    return w.bytes;
}

// The table is 48 bytes long: 4 of format, 8 single-byte fields, three 32 bit integers and 24
// bytes of bounds. Only ascent and descent carry information.
QByteArray accelerators(const PcfLayout& l, std::uint32_t format, int ascent, int descent) {
    Writer w = startTable(format, l.msbByte);
    for (int i = 0; i < 8; ++i) {
        w.u8(0);
    }
    w.i32(ascent);
    w.i32(descent);
    w.i32(0);
    w.bytes += QByteArray(24, '\0'); // min and max bounds
    return w.bytes;
}

} // namespace

// Rows of a glyph must have equal length, since the metrics take the width from the first row
// while scanLine takes it from each row. Glyph indices follow the order of the vector.
PcfFile buildPcf(const std::vector<PcfTestGlyph>& glyphs, const PcfLayout& l) {
    if (l.unitIndex > l.padIndex) {
        throw std::logic_error("scan unit wider than the pad");
    }
    // Bits 0 and 1 hold the pad, bit 2 the byte order, bit 3 the bit order, and the unit starts at
    // bit 4. Pad index 2 and unit index 1 with both orders set give 2 + 4 + 8 + 16 = 0x1E.
    const std::uint32_t format = static_cast<std::uint32_t>(l.padIndex) | (l.msbByte ? 4u : 0u) |
                                 (l.msbBit ? 8u : 0u) |
                                 static_cast<std::uint32_t>(l.unitIndex) << 4;
    std::vector<std::pair<std::uint32_t, QByteArray>> tables;
    std::vector<std::uint32_t> formats;
    // Keeps tables and formats in step, because each format is written twice: at the start of its
    // table and in the table of contents.
    const auto add = [&](std::uint32_t type, std::uint32_t fmt, QByteArray data) {
        tables.emplace_back(type, std::move(data));
        formats.push_back(fmt);
    };

    if (l.accelerators == PcfAccelerators::Plain || l.accelerators == PcfAccelerators::Both) {
        // Where both exist the plain ones carry wrong values: the BDF ones win.
        const bool both = l.accelerators == PcfAccelerators::Both;
        add(kPcfAccelerators, format,
            accelerators(l, format, both ? 1 : l.ascent, both ? 1 : l.descent));
    }
    if (l.accelerators == PcfAccelerators::Bdf || l.accelerators == PcfAccelerators::Both) {
        add(kPcfBdfAccelerators, format, accelerators(l, format, l.ascent, l.descent));
    }

    // Only the metrics table carries the compression flag; the others keep the plain format.
    const std::uint32_t metricsFormat = format | (l.compressedMetrics ? 0x100u : 0u);
    Writer m = startTable(metricsFormat, l.msbByte);
    // The glyph count is 16 bits wide in compressed metrics and 32 bits otherwise.
    if (l.compressedMetrics) {
        m.i16(static_cast<int>(glyphs.size()));
    } else {
        m.i32(static_cast<std::int64_t>(glyphs.size()));
    }
    for (const PcfTestGlyph& g : glyphs) {
        // Right bearing and descent are derived from the bitmap, so metrics and rows cannot
        // disagree: 16 rows with ascent 14 give descent 2.
        const int values[] = {g.leftBearing, g.leftBearing + g.width(), g.advance, g.ascent,
                              g.height() - g.ascent};
        for (int v : values) {
            if (l.compressedMetrics) {
                // Compressed values are single bytes offset by 0x80, so -1 is stored as 0x7F and
                // the range is -128 to 127.
                m.u8(v + 0x80);
            } else {
                m.i16(v);
            }
        }
        // The uncompressed entry ends with a 16 bit attributes field, making it 12 bytes against 5
        // compressed ones.
        if (!l.compressedMetrics) {
            m.i16(0);
        }
    }
    add(kPcfMetrics, metricsFormat, m.bytes);

    Writer b = startTable(format, l.msbByte);
    b.i32(static_cast<std::int64_t>(glyphs.size()));
    QByteArray data;
    std::int64_t sizes[4] = {};
    for (const PcfTestGlyph& g : glyphs) {
        // Taken before the rows are added, so it is where this glyph starts, counted from the
        // beginning of the bitmap data.
        b.i32(data.size());
        for (const QString& row : g.rows) {
            data += scanLine(row, 1 << l.padIndex, 1 << l.unitIndex, l.msbByte, l.msbBit);
            for (int p = 0; p < 4; ++p) {
                // The table lists the total data size for each of the four paddings, not just the
                // one in use. A row 10 pixels wide adds 2, 2, 4 and 8 bytes.
                sizes[p] += (g.width() + 8 * (1 << p) - 1) / (8 * (1 << p)) * (1 << p);
            }
        }
    }
    for (std::int64_t s : sizes) {
        b.i32(s);
    }
    b.bytes += data;
    add(kPcfBitmaps, format, b.bytes);

    // Starting from the opposite ends lets the first glyph set both limits.
    int firstCol = 255, lastCol = 0, firstRow = 255, lastRow = 0;
    for (const PcfTestGlyph& g : glyphs) {
        firstCol = std::min(firstCol, g.encoding & 0xFF);
        lastCol = std::max(lastCol, g.encoding & 0xFF);
        firstRow = std::min(firstRow, g.encoding >> 8);
        lastRow = std::max(lastRow, g.encoding >> 8);
    }
    Writer e = startTable(format, l.msbByte);
    for (int v : {firstCol, lastCol, firstRow, lastRow, 0}) {
        e.i16(v);
    }
    // The encodings form a full rectangle, row by row, with 0xFFFF where no glyph exists. Codes
    // 0x41 and 0x43 for glyphs 0 and 1 give the entries 0, 0xFFFF, 1.
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            int index = 0xFFFF;
            // The search does not stop at a match, so of two glyphs with the same encoding the
            // later one is used.
            for (std::size_t i = 0; i < glyphs.size(); ++i) {
                if (glyphs[i].encoding == (row << 8 | col)) {
                    index = static_cast<int>(i);
                }
            }
            e.i16(index);
        }
    }
    add(kPcfEncodings, format, e.bytes);

    PcfFile file;
    // The file header and the table of contents are little endian whatever order the tables use.
    Writer head(false);
    // The octal escape ends before the f; a hexadecimal one would swallow the f and the c as
    // digits.
    head.bytes = "\1fcp";
    head.i32(static_cast<std::int64_t>(tables.size()));
    // The first table follows 8 header bytes and 16 per entry, which is 72 for four tables. Tables
    // are joined without gaps, so each offset is the previous one plus that table's size.
    std::int64_t offset = 8 + 16 * static_cast<std::int64_t>(tables.size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        file.tocAt.push_back(head.bytes.size());
        head.i32(tables[i].first);
        head.i32(formats[i]);
        head.i32(tables[i].second.size());
        head.i32(offset);
        file.tableAt[tables[i].first] = offset;
        offset += tables[i].second.size();
    }
    file.data = head.bytes;
    for (const auto& t : tables) {
        file.data += t.second;
    }
    return file;
}

// Since 7 is odd, the first byte differs between any two glyphs numbered 0 to 255.
QByteArray numberedGlyph(int n, int size) {
    QByteArray g(size, '\0');
    for (int k = 0; k < size; ++k) {
        g[k] = static_cast<char>((n * 7 + k) & 0xFF);
    }
    return g;
}

// The format knows only 256 or 512 glyphs, told apart by one mode bit, so count should be one of
// these. The height has to fit in a byte.
QByteArray psf1(int count, int height, const QByteArray& trailer) {
    QByteArray data("\x36\x04", 2);
    // Bit 0 stands for 512 glyphs and bit 1 for a unicode table: 512 glyphs with a trailer give
    // mode 3.
    data += static_cast<char>((count == 512 ? 1 : 0) | (trailer.isEmpty() ? 0 : 2));
    data += static_cast<char>(height);
    for (int n = 0; n < count; ++n) {
        data += numberedGlyph(n, height);
    }
    return data + trailer;
}

// Needs headerSize to be at least 32, the length of the magic number and the seven fields after
// it.
QByteArray psf2(int count, int width, int height, int headerSize, const QByteArray& trailer) {
    Writer w(false);
    w.i32(0x864AB572);
    const int glyphSize = (width + 7) / 8 * height;
    for (std::int64_t v :
         {0, headerSize, trailer.isEmpty() ? 0 : 1, count, glyphSize, height, width}) {
        w.i32(v);
    }
    // Fills a longer header with a byte other than zero, so a reader that takes glyphs from offset
    // 32 instead of the stated header size gets wrong data.
    w.bytes += QByteArray(headerSize - 32, '\x55');
    for (int n = 0; n < count; ++n) {
        w.bytes += numberedGlyph(n, glyphSize);
    }
    return w.bytes + trailer;
}

QByteArray gzip(const QByteArray& data) {
    z_stream s{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&s, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::runtime_error("deflateInit2");
    }
    // With room for the worst case, a single deflate call with Z_FINISH completes the stream, and
    // no output loop is needed.
    QByteArray out(static_cast<qsizetype>(deflateBound(&s, static_cast<uLong>(data.size()))), '\0');
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    s.avail_in = static_cast<uInt>(data.size());
    s.next_out = reinterpret_cast<Bytef*>(out.data());
    s.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&s, Z_FINISH);
    out.truncate(static_cast<qsizetype>(s.total_out));
    // Released before the status is checked, so the throw below does not leak zlib's state.
    deflateEnd(&s);
    if (status != Z_STREAM_END) {
        throw std::runtime_error("deflate");
    }
    return out;
}

// Overwrites four bytes that must already exist; the array does not change its length.
void putU32(QByteArray& data, qsizetype at, std::uint32_t value, bool bigEndian) {
    for (int i = 0; i < 4; ++i) {
        data[at + i] = static_cast<char>((value >> (8 * (bigEndian ? 3 - i : i))) & 0xFF);
    }
}

void putU16(QByteArray& data, qsizetype at, std::uint16_t value, bool bigEndian) {
    for (int i = 0; i < 2; ++i) {
        data[at + i] = static_cast<char>((value >> (8 * (bigEndian ? 1 - i : i))) & 0xFF);
    }
}

// A failed ASSERT returns from this helper only: the test is marked as failed, but the caller goes
// on.
void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(data), data.size());
}

} // namespace kiv::test
