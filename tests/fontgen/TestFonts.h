#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

// Builders of small synthetic font files for the reader tests, written from the
// formats' definitions rather than from the readers.
namespace kiv::test {

// One glyph: its bitmap as rows of '#' (lit) and '.', all of one length.
struct PcfTestGlyph {
    std::uint16_t encoding;
    int leftBearing;
    int ascent;
    int advance;
    QStringList rows;

    int width() const { return rows.isEmpty() ? 0 : static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
};

enum class PcfAccelerators { Bdf, Plain, Both, None };

struct PcfLayout {
    bool compressedMetrics = false;
    int padIndex = 0;  // rows padded to 1 << padIndex bytes
    int unitIndex = 0; // scan units of 1 << unitIndex bytes, at most the pad
    bool msbByte = true;
    bool msbBit = true;
    PcfAccelerators accelerators = PcfAccelerators::Bdf;
    int ascent = 14;
    int descent = 2;
};

enum PcfTable : std::uint32_t {
    kPcfAccelerators = 1u << 1,
    kPcfMetrics = 1u << 2,
    kPcfBitmaps = 1u << 3,
    kPcfEncodings = 1u << 5,
    kPcfBdfAccelerators = 1u << 8,
};

struct PcfFile {
    QByteArray data;
    std::map<std::uint32_t, qsizetype> tableAt; // table type -> offset in data
    std::vector<qsizetype> tocAt;               // offset of each table of contents entry
};

// Tables in the order accelerators, metrics, bitmaps, encodings, with nothing
// after the last one, so that every cut of the file cuts something needed.
PcfFile buildPcf(const std::vector<PcfTestGlyph>& glyphs, const PcfLayout& layout);

// Glyph n of these fonts carries its own number: byte k of it is (n * 7 + k) & 0xFF.
QByteArray numberedGlyph(int n, int size);
QByteArray psf1(int count, int height, const QByteArray& trailer = {});
QByteArray psf2(int count, int width, int height, int headerSize = 32,
                const QByteArray& trailer = {});

QByteArray gzip(const QByteArray& data);
void putU32(QByteArray& data, qsizetype at, std::uint32_t value, bool bigEndian = false);
void putU16(QByteArray& data, qsizetype at, std::uint16_t value, bool bigEndian = false);
void writeFile(const QString& path, const QByteArray& data);

} // namespace kiv::test
