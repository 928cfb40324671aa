#include "fontgen/FontFileError.h"
#include "fontgen/GlyphFiles.h"
#include "fontgen/PcfFont.h"

#include <QTemporaryFile>
#include <algorithm>
#include <cstdint>

using namespace kiv;

namespace {

PcfFont readFont(const QByteArray& bytes) {
    // A gzip stream goes through the file reader, which inflates it.
    if (!bytes.startsWith("\x1f\x8b")) {
        return PcfFont::parse(bytes, QStringLiteral("fuzz.pcf"));
    }
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        throw FontFileError(QStringLiteral("cannot write the input"));
    }
    return PcfFont::load(file.fileName());
}

} // namespace

// Whatever a font says about its glyphs must hold against its bitmaps: every
// pixel inside a glyph's box is readable, and hzk16 can be drawn from it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const PcfFont font = readFont(bytes);
        int lit = 0;
        for (int g = 0; g < std::min(font.glyphCount(), 512); ++g) {
            const PcfFont::Metrics& m = font.metrics(g);
            const int w = std::min(m.width(), 64);
            const int h = std::min(m.height(), 64);
            for (int y = -1; y <= h; ++y) {
                for (int x = -1; x <= w; ++x) {
                    lit += font.pixel(g, x, y) ? 1 : 0;
                }
            }
            lit += font.pixel(g, m.width() - 1, m.height() - 1) ? 1 : 0;
        }
        for (int code = 0; code < 0x10000; code += 0x101) {
            if (const auto g = font.glyphIndex(static_cast<std::uint16_t>(code))) {
                lit += font.metrics(*g).advance;
            }
        }
        const QByteArray hzk = hzkFileFrom(font);
        if (hzk.size() != kHzkRecordCount * kHzkRecordSize) {
            std::abort();
        }
        (void)lit;
    } catch (const FontFileError&) {
    }
    return 0;
}
