/*
 * Checks how PCF and PSF fonts become the 16-pixel glyph files and how these reach the disk. Small
 * fonts built in memory pass through the parsers into hzkFileFrom and ascFileFrom, and the records
 * are compared byte for byte. The last tests run the generator as a process of its own on such
 * fonts, and compare its files with what the same functions return here.
 */
#include "fontgen/GlyphFiles.h"
#include "TestFonts.h"
#include "fontgen/FontFileError.h"
#include "fontgen/PcfFont.h"
#include "fontgen/PsfFont.h"
#include "glyph/fonts/FontDescription.h"
#include "glyph/fonts/FontFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

QStringList filled(int width, int height) {
    return QStringList(height, QString(width, QLatin1Char('#')));
}

// A font 14 pixels high (ascent 12): centred in the 16-pixel cell its
// baseline lies below row 13. Codes in the form 0x2121..0x7E7E, or with the
// top bits set (0xA1A1..) for the EUC form.
std::vector<PcfTestGlyph> cellFont(std::uint16_t high) {
    // A record's number is (high byte - 0x21) * 94 + (low byte - 0x21), with the top bits cleared:
    // 0x3021 gives 15 * 94 + 0 = 1410. 0x7821 would give 87 * 94 = 8178, one past the last record,
    // 8177. The numbers after the code are left bearing, ascent and advance.
    return {
        // record 1: a full box of the font's height, rows 1 to 14 of the cell
        {static_cast<std::uint16_t>(0x2122 | high), 0, 12, 16, filled(16, 14)},
        // record 1410: 3x2 above the baseline, 4 pixels in
        {static_cast<std::uint16_t>(0x3021 | high), 4, 5, 16, {"###", "#.#"}},
        // record 8084: wider and higher than the cell on every side
        {static_cast<std::uint16_t>(0x7721 | high), -2, 16, 16, filled(20, 20)},
        // row 88 has no record in hzk16
        {static_cast<std::uint16_t>(0x7821 | high), 0, 12, 16, filled(16, 14)},
    };
}

// The glyphs take the way through the file's bytes, as a real font's do. The name test.pcf comes
// back in error messages.
PcfFont parseFont(const std::vector<PcfTestGlyph>& glyphs, int ascent, int descent) {
    PcfLayout layout;
    layout.ascent = ascent;
    layout.descent = descent;
    return PcfFont::parse(buildPcf(glyphs, layout).data, QStringLiteral("test.pcf"));
}

QByteArray record(const QByteArray& file, int n) {
    return file.mid(n * kHzkRecordSize, kHzkRecordSize);
}

} // namespace

TEST(GlyphFiles, HanziGlyphsStandOnTheBaselineOfTheirCells) {
    // Both forms of the codes must lead to the same records.
    for (std::uint16_t high : {0x0000, 0x8080}) {
        SCOPED_TRACE(high);
        // The font is 12 + 2 = 14 rows high, which leaves one blank row above and one below.
        // Counted from 0, a glyph therefore starts at row 1 + 12 minus its own ascent: the box at
        // 13 - 12 = 1, the small glyph at 13 - 5 = 8.
        const QByteArray hzk = hzkFileFrom(parseFont(cellFont(high), 12, 2));
        ASSERT_EQ(hzk.size(), kHzkRecordCount * kHzkRecordSize);

        // A row takes two bytes, so bytes 0 and 1 are row 0 and bytes 30 and 31 are row 15, the
        // two that stay blank.
        QByteArray box(32, '\xFF');
        box.replace(0, 2, QByteArray(2, '\0'));
        box.replace(30, 2, QByteArray(2, '\0'));
        EXPECT_EQ(record(hzk, 1).toHex(), box.toHex());

        // Row 8 starts at byte 8 * 2 = 16. The left bearing of 4 puts ### into columns 4 to 6,
        // which is 00001110 or 0x0E with the leftmost dot in the top bit.
        QByteArray small(32, '\0');
        small[16] = '\x0E'; // row 8: ....###.
        small[18] = '\x0A'; // row 9: ....#.#.
        EXPECT_EQ(record(hzk, 1410).toHex(), small.toHex());

        // The glyph covers rows -3 to 16 and columns -2 to 17. Cut to the cell, this lights each
        // of its dots.
        EXPECT_EQ(record(hzk, 8084), QByteArray(32, '\xFF'));

        int nonBlank = 0;
        for (int n = 0; n < kHzkRecordCount; ++n) {
            nonBlank += record(hzk, n).count('\0') == kHzkRecordSize ? 0 : 1;
        }
        // Three of the four glyphs: the one in row 88 is dropped and must not land in another
        // record.
        EXPECT_EQ(nonBlank, 3);
    }
}

TEST(GlyphFiles, HanziFontsThatDoNotFitAreRefused) {
    // 20 + 4 = 24 rows are more than the cell's 16, and the next font has no height at all.
    EXPECT_THROW(hzkFileFrom(parseFont(cellFont(0), 20, 4)), FontFileError);
    EXPECT_THROW(hzkFileFrom(parseFont(cellFont(0), 0, 0)), FontFileError);
    const std::vector<PcfTestGlyph> latin = {{0x0041, 0, 12, 8, filled(8, 12)}};
    // Caught by hand, since EXPECT_THROW would not let the message be compared.
    try {
        hzkFileFrom(parseFont(latin, 14, 2));
        ADD_FAILURE() << "a font without GB2312 glyphs was accepted";
    } catch (const FontFileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("test.pcf: the font has no GB2312 glyphs"));
    }
}

TEST(GlyphFiles, AsciiRecordsAreTheFirst256GlyphsInOrder) {
    // The font has twice the glyphs needed, and the second 256 must not reach the file.
    const QByteArray asc = ascFileFrom(PsfFont::parse(psf1(512, 16), QStringLiteral("t.psf")));
    ASSERT_EQ(asc.size(), kAscRecordCount * kAscRecordSize);
    for (int n : {0, 0x41, 0xFF}) {
        EXPECT_EQ(asc.mid(n * 16, 16), numberedGlyph(n, 16)) << n;
    }
    // One font each with the wrong height (14), the wrong width (9) and one glyph too few (255).
    for (const QByteArray& other : {psf1(256, 14), psf2(256, 9, 16), psf2(255, 8, 16)}) {
        EXPECT_THROW(ascFileFrom(PsfFont::parse(other, QStringLiteral("t.psf"))), FontFileError);
    }
}

TEST(GlyphFiles, WritingReplacesTheWholeFileOrNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("asc16"));
    // The old content is longer than the new, so writing over it without cutting the file would
    // leave some of the x behind.
    writeFile(path, QByteArray(9000, 'x'));
    writeFileAtomically(path, "new");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("new"));
    // No temporary file may stay beside the finished one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("asc16")});
    EXPECT_THROW(writeFileAtomically(dir.filePath(QStringLiteral("no/such/asc16")), "x"),
                 FontFileError);
}

namespace {

// Two small source fonts in a temporary folder, and the generator to run on them.
struct ToolRun {
    ToolRun() {
        writeFile(pcf, gzip(buildPcf(cellFont(0), PcfLayout{.ascent = 12, .descent = 2}).data));
        writeFile(psf, psf2(256, 8, 16));
    }
    int operator()(const QStringList& args) const {
        const QString tool =
            qEnvironmentVariable("KIVMETER_BUILD_DIR") + QStringLiteral("/bin/kivmeter-fontgen");
        QProcess p;
        p.start(tool, args);
        EXPECT_TRUE(p.waitForFinished(30000)) << tool.toStdString();
        // -1 keeps a crash apart from the exit codes the tests expect, 0, 1 and 2.
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // Must stay the first member: the initialisers of pcf and psf use dir, and members are built
    // in the order of their declaration.
    QTemporaryDir dir;
    QString pcf = dir.filePath(QStringLiteral("hanzi.pcf.gz"));
    QString psf = dir.filePath(QStringLiteral("ascii.psf"));
};

} // namespace

TEST(GlyphFiles, TheToolWritesBothFilesOrLeavesTheFolderAsItWas) {
    const ToolRun run;
    const QString& pcf = run.pcf;
    const QString& psf = run.psf;
    // Neither out nor out/fonts exists yet, so the tool has to make both.
    const QString out = run.dir.filePath(QStringLiteral("out/fonts"));
    ASSERT_EQ(run({"--hanzi", pcf, "--ascii", psf, "--out", out}), 0);
    QFile hzk(out + QStringLiteral("/hzk16"));
    QFile asc(out + QStringLiteral("/asc16"));
    ASSERT_TRUE(hzk.open(QIODevice::ReadOnly));
    ASSERT_TRUE(asc.open(QIODevice::ReadOnly));
    EXPECT_EQ(hzk.readAll(), hzkFileFrom(PcfFont::load(pcf)));
    EXPECT_EQ(asc.readAll(), ascFileFrom(PsfFont::load(psf)));
    // hzk is opened again below, and QFile refuses to open a file that is already open.
    hzk.close();
    asc.close();

    // Only the ASCII font is damaged. The hanzi font is still good, so a tool that wrote each file
    // as soon as it was ready would replace "old" below.
    writeFile(psf, psf2(256, 8, 16).left(100));
    writeFile(out + QStringLiteral("/hzk16"), "old");
    EXPECT_EQ(run({"--hanzi", pcf, "--ascii", psf, "--out", out}), 1);
    ASSERT_TRUE(hzk.open(QIODevice::ReadOnly));
    EXPECT_EQ(hzk.readAll(), QByteArray("old"));
    // A missing option gives 2, apart from the 1 for a font that cannot be used.
    EXPECT_EQ(run({"--hanzi", pcf, "--out", out}), 2);
}

TEST(GlyphFiles, TheToolDescribesTheFolderItWroteAsReadingOwnRecords) {
    const ToolRun run;
    const QString& pcf = run.pcf;
    const QString& psf = run.psf;
    const QString out = run.dir.filePath(QStringLiteral("fonts"));
    const QString description = out + QStringLiteral("/kivmeter-fonts.conf");

    // A failed run writes no description either.
    writeFile(psf + QStringLiteral(".short"), psf2(256, 8, 16).left(100));
    EXPECT_EQ(run({"--hanzi", pcf, "--ascii", psf + QStringLiteral(".short"), "--out", out}), 1);
    EXPECT_FALSE(QFile::exists(description));

    // What an old folder said of itself does not outlive new files.
    QDir().mkpath(out);
    writeFile(description, "records = remapped\n");
    // Only the hanzi licence is given, so the ASCII font's has to read "not stated" below.
    ASSERT_EQ(
        run({"--hanzi", pcf, "--ascii", psf, "--hanzi-licence", "public domain", "--out", out}), 0);
    EXPECT_EQ(FontFolder(out).recordOrder(), RecordOrder::Own);
    QFile file(description);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const FontDescription d = FontDescription::parse(file.readAll());
    EXPECT_EQ(d.value(QStringLiteral("records")), QStringLiteral("own"));
    // The description names the source by its file name alone, without the folder it was read
    // from.
    EXPECT_EQ(d.value(QStringLiteral("hzk16.source")), QStringLiteral("hanzi.pcf.gz"));
    EXPECT_EQ(d.value(QStringLiteral("hzk16.licence")), QStringLiteral("public domain"));
    EXPECT_EQ(d.value(QStringLiteral("asc16.source")), QStringLiteral("ascii.psf"));
    EXPECT_EQ(d.value(QStringLiteral("asc16.licence")), QStringLiteral("not stated"));
}
