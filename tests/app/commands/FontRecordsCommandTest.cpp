/*
 * Runs the built program as a child process against three font folders and compares its printed
 * lines with fixed texts. One temporary home holds the settings and the two folders the test fills
 * itself, while the generated folder is only read. Each case first prepares its folder, then runs
 * glyph and preview on it.
 */
#include "support/SyntheticFonts.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Config and data paths point into the temporary home, so the user's own settings there stay out
// of the result. Failures are recorded with EXPECT because ASSERT cannot be used in a function
// that returns a value; the output is returned even after a timeout or a non-zero exit.
QString runKivmeter(const QStringList& arguments, const QTemporaryDir& home) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", "C.UTF-8");
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KIVMETER_PROGRAM), arguments);
    // Gives the child end of file on its standard input, so it cannot wait there for more.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// glyph says per character which record it reads and why, glyph and preview
// say of the folder whether it remaps.
TEST(FontRecordsOnTheCommandLine, GlyphAndPreviewTellWhichRecordAndWhy) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString own = QStringLiteral("every code reads its own record");
    const QString remapped = QStringLiteral("C9CF and C8F3 remapped as the old font files need");
    struct Case {
        const char* what;
        QString folder;
        // With nullopt no kivmeter-fonts.conf is written.
        std::optional<QByteArray> description;
        QString folderLine;
        QStringList records;
    };
    const QString generated =
        qEnvironmentVariable("KIVMETER_BUILD_DIR") + QStringLiteral("/share/kivmeter/fonts");
    // A record is (first byte - A1) * 94 + (second byte - A1), in hex: C9 CF gives 40 * 94 + 46 =
    // 3806.
    const QStringList ownRecords = {
        QStringLiteral("上  GB2312 C9 CF, hzk16 record 3806 (its own record)"),
        QStringLiteral("润  GB2312 C8 F3, hzk16 record 3748 (its own record)"),
        QStringLiteral("尚  GB2312 C9 D0, hzk16 record 3807 (its own record)"),
    };
    const QStringList remappedRecords = {
        QStringLiteral("上  GB2312 C9 CF, hzk16 record 1690 (remapped as the old font files need)"),
        QStringLiteral("润  GB2312 C8 F3, hzk16 record 2495 (remapped as the old font files need)"),
        QStringLiteral("尚  GB2312 C9 D0, hzk16 record 3807 (its own record)"),
    };
    const Case cases[] = {
        {"generated", generated, std::nullopt,
         own + QStringLiteral(" (kivmeter-fonts.conf: records = own)"), ownRecords},
        {"own files", home.filePath("old"), std::nullopt,
         remapped + QStringLiteral(" (no kivmeter-fonts.conf)"), remappedRecords},
        {"own files described", home.filePath("mine"), "records = own\n",
         own + QStringLiteral(" (kivmeter-fonts.conf: records = own)"), ownRecords},
    };
    for (const Case& c : cases) {
        if (c.folder != generated) {
            ASSERT_TRUE(QDir().mkpath(c.folder));
            kiv::test::writeSyntheticFonts(c.folder);
        }
        // The file object ends with this block, which flushes and closes it before the program
        // reads the folder.
        if (c.description) {
            QFile file(c.folder + QStringLiteral("/kivmeter-fonts.conf"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*c.description);
        }
        const QString folderLine =
            QStringLiteral("font folder: %1, %2").arg(c.folder, c.folderLine);
        const QStringList glyph =
            runKivmeter({"glyph", "上润尚", "--font-dir", c.folder}, home).split(u'\n');
        EXPECT_EQ(glyph.value(0), folderLine) << c.what;
        // QStringList::contains compares whole lines, so extra text on a line fails, but the order
        // is not checked.
        for (const QString& record : c.records) {
            EXPECT_TRUE(glyph.contains(record)) << c.what << ": " << record.toStdString();
        }
        const QStringList preview =
            runKivmeter({"preview", "--model", "r_vfd", "--name", "上温", "--font-dir", c.folder},
                        home)
                .split(u'\n');
        EXPECT_EQ(preview.value(0), folderLine) << c.what;
    }
}
