/*
 * Checks how PSF fonts are read, both from bytes through PsfFont::parse and from disk through
 * PsfFont::load, and how readFontFile unpacks gzipped files. The input comes from the builders in
 * TestFonts, whose glyph bytes are derived from the glyph number, so a wrong offset or stride
 * shows up in the comparison. The refusal tests start from a valid file, break one thing at a time
 * and expect a FontFileError that names the file and the reason.
 */
#include "fontgen/PsfFont.h"
#include "TestFonts.h"
#include "fontgen/FontFileData.h"
#include "fontgen/FontFileError.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

// Passes only if parse throws FontFileError with the given file name in front and the expected
// words somewhere after it. An exception of another type leaves the helper and fails the calling
// test.
void expectRefused(const QByteArray& data, const char* expected) {
    try {
        PsfFont::parse(data, QStringLiteral("bad.psf"));
        ADD_FAILURE() << "accepted: " << expected;
    } catch (const FontFileError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("bad.psf: "))) << e.what();
        EXPECT_TRUE(e.message().contains(QLatin1String(expected))) << e.what();
    }
}

} // namespace

TEST(PsfFont, ReadsVersionOneAndTwoPlainAndGzipped) {
    struct Case {
        const char* name;
        QByteArray data;
        int count;
        int width;
        int height;
    };
    // The length is passed because the second byte is zero; taken as a C string the table would
    // end after one byte.
    const QByteArray unicodeTable("\x41\x00\xFF\xFF", 4);
    const Case cases[] = {
        {"PSF1", psf1(256, 16), 256, 8, 16},
        {"PSF1, 512 glyphs and a unicode table", psf1(512, 14, unicodeTable), 512, 8, 14},
        {"PSF2", psf2(256, 8, 16), 256, 8, 16},
        {"PSF2, long header, 10x20, unicode table", psf2(300, 10, 20, 40, unicodeTable), 300, 10,
         20},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        for (bool zipped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (zipped ? ", gzipped" : ""));
            const QString path = dir.filePath(QStringLiteral("font.psf"));
            writeFile(path, zipped ? gzip(c.data) : c.data);
            const PsfFont font = PsfFont::load(path);
            EXPECT_EQ(font.glyphCount(), c.count);
            EXPECT_EQ(font.width(), c.width);
            EXPECT_EQ(font.height(), c.height);
            // Rows are padded to whole bytes: a 10x20 glyph takes (10 + 7) / 8 * 20 = 40 bytes.
            const int size = (c.width + 7) / 8 * c.height;
            // 0x41 is in range because the smallest font above has 256 glyphs.
            for (int n : {0, 1, 0x41, c.count - 1}) {
                EXPECT_EQ(font.glyph(n), numberedGlyph(n, size)) << n;
            }
        }
    }
}

TEST(PsfFont, EveryCutOfTheFileIsRefused) {
    // Neither font has a trailer, so its last byte still belongs to a glyph and even n = size - 1
    // must be refused. The second one adds a 36 byte header, longer than the 32 bytes of fields.
    for (const QByteArray& data : {psf1(256, 16), psf2(3, 8, 16, 36)}) {
        for (qsizetype n = 0; n < data.size(); ++n) {
            EXPECT_THROW(PsfFont::parse(data.left(n), QStringLiteral("cut.psf")), FontFileError)
                << n;
        }
    }
}

TEST(PsfFont, DamagedHeadersAreRefusedWithTheirReason) {
    // 32 header bytes and 4 glyphs of 16 bytes, 96 in all. The offsets patched below are 4
    // version, 8 header size, 16 glyph count, 20 bytes per glyph, 24 height and 28 width.
    const QByteArray good = psf2(4, 8, 16);
    struct Case {
        const char* expected;
        std::function<void(QByteArray&)> damage;
    };
    // The count 0x10000001 is chosen for overflow: times 16 bytes it is 0x100000010, which cut to
    // 32 bits is 16 and would seem to fit. 17 bytes per glyph contradicts 8x16, which needs 16.
    const Case cases[] = {
        {"not a PSF font", [](QByteArray& d) { d[3] = 0; }},
        {"version 1", [](QByteArray& d) { putU32(d, 4, 1); }},
        {"header size 16", [](QByteArray& d) { putU32(d, 8, 16); }},
        {"glyphs lies beyond", [](QByteArray& d) { putU32(d, 8, 0x7FFFFFFF); }},
        {"holds no glyphs", [](QByteArray& d) { putU32(d, 16, 0); }},
        {"cannot hold 4294967295 glyphs", [](QByteArray& d) { putU32(d, 16, 0xFFFFFFFF); }},
        {"cannot hold 268435457 glyphs", [](QByteArray& d) { putU32(d, 16, 0x10000001); }},
        {"17 bytes per glyph", [](QByteArray& d) { putU32(d, 20, 17); }},
        {"8x0 glyph size", [](QByteArray& d) { putU32(d, 24, 0); }},
        {"4294967295x16 glyph size", [](QByteArray& d) { putU32(d, 28, 0xFFFFFFFF); }},
    };
    for (const Case& c : cases) {
        QByteArray data = good;
        c.damage(data);
        expectRefused(data, c.expected);
    }
    // A bare PSF1 header whose last byte, the glyph height, is zero.
    expectRefused(QByteArray("\x36\x04\x00\x00", 4), "holds no glyphs");
    // Drops exactly the last glyph: 4 header bytes and 255 of the 256 glyphs remain.
    expectRefused(psf1(256, 16).left(4 + 16 * 255), "glyphs lies beyond");
}

TEST(FontFileData, DamagedOrMissingFilesAreRefusedWithTheirReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray zipped = gzip(psf1(256, 16));
    QByteArray badCrc = zipped;
    // A gzip file ends with a 4 byte CRC and a 4 byte length, so size - 8 is the first CRC byte.
    // The XOR guarantees a changed value whatever was there.
    badCrc[badCrc.size() - 8] = static_cast<char>(badCrc[badCrc.size() - 8] ^ 1);
    QByteArray badData = zipped;
    // The gzip header written by zlib takes 10 bytes here, so byte 12 lies in the compressed data.
    badData[12] = static_cast<char>(badData[12] ^ 0x55);
    // The last case is small on disk, since zeros compress well; it is the unpacked size that
    // passes the limit, by one byte.
    const std::pair<QByteArray, const char*> cases[] = {
        {zipped.left(zipped.size() / 2), "cut short"},
        {zipped.left(zipped.size() - 1), "cut short"},
        {QByteArray("\x1f\x8b", 2), "cut short"},
        {badCrc, "damaged"},
        {badData, "damaged"},
        {gzip(QByteArray(kMaxFontFileSize + 1, '\0')), "too large"},
    };
    const QString path = dir.filePath(QStringLiteral("font.gz"));
    for (const auto& [data, expected] : cases) {
        writeFile(path, data);
        try {
            readFontFile(path);
            ADD_FAILURE() << "accepted: " << expected;
        } catch (const FontFileError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.what();
            EXPECT_TRUE(e.message().contains(QLatin1String(expected))) << e.what();
        }
    }
    EXPECT_THROW(readFontFile(dir.filePath(QStringLiteral("missing"))), FontFileError);
    // Two gzip members read as one file, as gzip itself reads them.
    writeFile(path, gzip("ab") + gzip("cd"));
    EXPECT_EQ(readFontFile(path), QByteArray("abcd"));
}
