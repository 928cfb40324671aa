#include "glyph/fonts/FontDescription.h"
#include "glyph/fonts/FontFolder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

bool blank(const QByteArray& file, int record, int size) {
    return file.mid(record * size, size) == QByteArray(size, '\0');
}

} // namespace

// The files the build generated from the system's fonts, where the program
// finds them when run from the build tree.
TEST(GeneratedFiles, HaveTheStructureTheProgramReads) {
    const QString dir =
        qEnvironmentVariable("KIVMETER_BUILD_DIR") + QStringLiteral("/share/kivmeter/fonts/");
    const QByteArray hzk = readAll(dir + QStringLiteral("hzk16"));
    const QByteArray asc = readAll(dir + QStringLiteral("asc16"));
    ASSERT_EQ(hzk.size(), 8178 * 32);
    ASSERT_EQ(asc.size(), 256 * 16);
    EXPECT_TRUE(blank(hzk, 0, 32)) << "A1A1, the full-width space";
    EXPECT_FALSE(blank(hzk, 1410, 32)) << "B0A1";
    EXPECT_FALSE(blank(hzk, 3806, 32)) << "C9CF";
    EXPECT_FALSE(blank(hzk, 8177, 32)) << "F7FE";
    EXPECT_TRUE(blank(asc, 0x20, 16));
    // "A" in code page 437: a point at the top, a bar in the middle, open below.
    const QByteArray a = asc.mid(0x41 * 16, 16);
    EXPECT_NE(a, QByteArray(16, '\0'));
    EXPECT_EQ(a.toHex(), QByteArray("000010386cc6c6fec6c6c6c600000000"));
}

// Their description says that every code reads its own record and where the
// glyphs come from.
TEST(GeneratedFiles, AreDescribedAsReadingTheirOwnRecords) {
    const QString dir =
        qEnvironmentVariable("KIVMETER_BUILD_DIR") + QStringLiteral("/share/kivmeter/fonts");
    EXPECT_EQ(kiv::FontFolder(dir).recordOrder(), kiv::RecordOrder::Own)
        << kiv::FontFolder(dir).recordOrderReason().toStdString();
    const kiv::FontDescription d =
        kiv::FontDescription::parse(readAll(dir + QStringLiteral("/kivmeter-fonts.conf")));
    for (const char* key : {"hzk16.source", "hzk16.licence", "asc16.source", "asc16.licence"}) {
        EXPECT_FALSE(d.value(QString::fromLatin1(key)).value_or(QString()).isEmpty()) << key;
    }
}
