#include "fontgen/FontFileError.h"
#include "fontgen/GlyphFiles.h"
#include "fontgen/PsfFont.h"

#include <QTemporaryFile>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace kiv;

namespace {

PsfFont readFont(const QByteArray& bytes) {
    // A gzip stream goes through the file reader, which inflates it.
    if (!bytes.startsWith("\x1f\x8b")) {
        return PsfFont::parse(bytes, QStringLiteral("fuzz.psf"));
    }
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) {
        throw FontFileError(QStringLiteral("cannot write the input"));
    }
    return PsfFont::load(file.fileName());
}

} // namespace

// Every glyph that a font claims is there in full, and asc16 can be made of an
// 8x16 one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const PsfFont font = readFont(bytes);
        const qsizetype glyphSize = qsizetype{font.bytesPerRow()} * font.height();
        for (int n = 0; n < std::min(font.glyphCount(), 1024); ++n) {
            if (font.glyph(n).size() != glyphSize) {
                std::abort();
            }
        }
        if (font.glyphCount() > 0 && font.glyph(font.glyphCount() - 1).size() != glyphSize) {
            std::abort();
        }
        const QByteArray asc = ascFileFrom(font);
        if (asc.size() != kAscRecordCount * kAscRecordSize) {
            std::abort();
        }
    } catch (const FontFileError&) {
    }
    return 0;
}
