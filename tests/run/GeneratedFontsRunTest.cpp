#include "glyph/fonts/FontFolder.h"
#include "support/RunFixture.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

QString generatedFonts() {
    return qEnvironmentVariable("KIVMETER_BUILD_DIR") + QStringLiteral("/share/kivmeter/fonts");
}

// A 16x16 glyph as the font file holds it, as dots.
Bitmap glyphDots(const QByteArray& hzk, int record) {
    const QByteArray glyph = hzk.mid(record * 32, 32);
    Bitmap dots(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto byte = static_cast<std::uint8_t>(glyph[2 * y + x / 8]);
            dots.set(x, y, ((byte >> (7 - x % 8)) & 1) != 0);
        }
    }
    return dots;
}

Bitmap part(const Bitmap& field, int left) {
    Bitmap dots(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            dots.set(x, y, field.lit(left + x, y));
        }
    }
    return dots;
}

} // namespace

// The program's own fonts end to end: 上 (C9CF) reaches the meter as 上, not as
// 昌 (B2FD, whose record the old font files kept it in).
TEST(GeneratedFonts, ANameWithShangLightsShangOnTheMeter) {
    QFile file(generatedFonts() + QStringLiteral("/hzk16"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray hzk = file.readAll();
    const Bitmap shang = glyphDots(hzk, 3806);
    const Bitmap wen = glyphDots(hzk, (0xCE - 161) * 94 + (0xC2 - 161));
    ASSERT_NE(shang, glyphDots(hzk, 1690));
    ASSERT_NE(shang, Bitmap(16, 16));

    RunWorld w;
    w.transfer.setFontFolder(FontFolder(generatedFonts()));
    w.inputs.texts.name = "\xC9\xCF\xCE\xC2"; // 上温
    ASSERT_EQ(w.run.send(w.inputs, w.view), DisplaySettingRun::Outcome::Done)
        << w.dialogs.texts().join(u'|').toStdString();
    const Bitmap shown = w.meter.field(DisplayModel::r_vfd, FieldKind::Name, 0x100);
    EXPECT_EQ(part(shown, 0).toText().toStdString(), shang.toText().toStdString());
    EXPECT_EQ(part(shown, 16).toText().toStdString(), wen.toText().toStdString());
}
