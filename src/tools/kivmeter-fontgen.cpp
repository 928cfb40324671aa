// Generates the glyph files hzk16 and asc16 that kivmeter reads, from a 16x16
// GB2312 PCF font and an 8x16 console font, and the folder's description.

#include "common/KivError.h"
#include "fontgen/GlyphFiles.h"
#include "fontgen/PcfFont.h"
#include "fontgen/PsfFont.h"
#include "glyph/fonts/FontDescription.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Counts the records with at least one non-zero byte: of three records whose middle one is all
// zeros, 2 are filled. A short record at the end is measured against its own length, since mid()
// stops at the end of the file. recordSize must be above zero, or the loop would not advance.
int filledRecords(const QByteArray& file, int recordSize) {
    int filled = 0;
    for (qsizetype at = 0; at < file.size(); at += recordSize) {
        const QByteArray record = file.mid(at, recordSize);
        filled += record.count('\0') == record.size() ? 0 : 1;
    }
    return filled;
}

// Every glyph lies in its own record, which is what tells this folder from the
// old installation's files.
QByteArray descriptionText(const QString& hanziFont, const QString& hanziLicence,
                           const QString& asciiFont, const QString& asciiLicence) {
    // A licence option that was not given arrives as an empty string, and blanks alone count as
    // empty too; the description then says so instead of holding an empty value.
    const auto stated = [](const QString& licence) {
        return licence.trimmed().isEmpty() ? QStringLiteral("not stated") : licence;
    };
    kiv::FontDescription description;
    description.setValue(kiv::FontDescription::recordsKey(), QStringLiteral("own"));
    // Only the file name is kept, so the description does not carry the folders of the machine it
    // was made on.
    description.setValue(QStringLiteral("hzk16.source"), QFileInfo(hanziFont).fileName());
    description.setValue(QStringLiteral("hzk16.licence"), stated(hanziLicence));
    description.setValue(QStringLiteral("asc16.source"), QFileInfo(asciiFont).fileName());
    description.setValue(QStringLiteral("asc16.licence"), stated(asciiLicence));
    return description.toText();
}

} // namespace

// The exit status is 2 for a wrong command line, 1 for a KivError and 0 once all three files are
// written.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kivmeter-fontgen"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KIVMETER_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the glyph files hzk16 (16x16 GB2312) and asc16 (8x16) for kivmeter."));
    const QCommandLineOption hanzi(
        QStringLiteral("hanzi"),
        QStringLiteral("16-pixel GB2312 font in PCF format (may be gzipped)."),
        QStringLiteral("PCF"));
    const QCommandLineOption ascii(
        QStringLiteral("ascii"),
        QStringLiteral("8x16 console font in PSF format (may be gzipped)."), QStringLiteral("PSF"));
    const QCommandLineOption hanziLicence(
        QStringLiteral("hanzi-licence"),
        QStringLiteral("Licence of the PCF font, for the folder's description."),
        QStringLiteral("TEXT"));
    const QCommandLineOption asciiLicence(
        QStringLiteral("ascii-licence"),
        QStringLiteral("Licence of the PSF font, for the folder's description."),
        QStringLiteral("TEXT"));
    const QCommandLineOption out(
        QStringLiteral("out"),
        QStringLiteral("Folder to write hzk16, asc16 and kivmeter-fonts.conf into."),
        QStringLiteral("DIR"));
    parser.addOptions({hanzi, ascii, hanziLicence, asciiLicence, out});
    parser.addHelpOption();
    parser.addVersionOption();
    // For --help, --version or an unknown option this ends the program itself, so the checks below
    // see only a command line that parsed.
    parser.process(app);

    QTextStream err(stderr);
    // The licences may be left out. A stray argument, such as a font path without its option, is
    // refused rather than ignored.
    if (!parser.isSet(hanzi) || !parser.isSet(ascii) || !parser.isSet(out) ||
        !parser.positionalArguments().isEmpty()) {
        err << "kivmeter-fontgen: --hanzi, --ascii and --out are all needed\n\n"
            << parser.helpText();
        return 2;
    }
    try {
        // Both fonts are read before anything is written, so a bad font
        // leaves the folder as it was.
        const QByteArray hzk = kiv::hzkFileFrom(kiv::PcfFont::load(parser.value(hanzi)));
        const QByteArray asc = kiv::ascFileFrom(kiv::PsfFont::load(parser.value(ascii)));
        const QDir dir(parser.value(out));
        // mkpath(".") makes the folder itself along with any missing parents, and also succeeds
        // when it is already there.
        if (!dir.mkpath(QStringLiteral("."))) {
            throw kiv::KivError(QStringLiteral("cannot create the folder %1").arg(dir.path()));
        }
        kiv::writeFileAtomically(dir.filePath(QStringLiteral("hzk16")), hzk);
        kiv::writeFileAtomically(dir.filePath(QStringLiteral("asc16")), asc);
        // Last, so that a folder left half done never claims the new order
        // for files in the old one.
        kiv::writeFileAtomically(dir.filePath(kiv::FontDescription::fileName()),
                                 descriptionText(parser.value(hanzi), parser.value(hanziLicence),
                                                 parser.value(ascii), parser.value(asciiLicence)));
        // The two figures differ in kind: for hzk16 the records that are not blank are counted
        // against the size of the table, while asc16 shows its fixed number of records. The
        // temporary stream flushes to stdout when the statement ends.
        QTextStream(stdout) << dir.filePath(QStringLiteral("hzk16")) << ": "
                            << filledRecords(hzk, kiv::kHzkRecordSize) << " of "
                            << kiv::kHzkRecordCount << " glyphs\n"
                            << dir.filePath(QStringLiteral("asc16")) << ": " << kiv::kAscRecordCount
                            << " glyphs\n";
    } catch (const kiv::KivError& e) {
        // The text stream holds this back until it is destroyed, which the return from main brings
        // about.
        err << "kivmeter-fontgen: " << e.message() << "\n";
        return 1;
    }
    return 0;
}
