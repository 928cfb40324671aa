/*
 * Turns the records of a Paradox table into channel rows and writes them to a new table file. Both
 * import functions get their rows from readChannelRows(), which raises an error before anything is
 * written if a column or channel number is unusable. importFile() writes to a separate target, or
 * hands over to importInPlace() when source and target are the same file. There the new table is
 * finished under a temporary name before two renames swap it in, so a failure while reading or
 * writing leaves the old file under its own name.
 */
#include "LegacyImport.h"

#include "ChannelTable.h"
#include "ChannelTableFile.h"
#include "DatabaseError.h"
#include "ParadoxTable.h"
#include "common/ShownText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace kiv {
namespace {

// The order matters: readChannelRows() takes index 0 as the channel number and pairs indexes 1 to
// 5 with the text members of ChannelRow.
const QList<QByteArray> kColumns = {"td", "nameaddr", "unitaddr", "puaddr", "name", "unit"};

// Takes the number from a text field or a numeric one. The messages begin with the path, and
// readChannelRows() relies on that to tell them from those of ParadoxTable.
int channelNumber(const QByteArray& record, const ParadoxTable::Field& td, int recordNumber,
                  const QString& path) {
    std::optional<double> value;
    if (td.type == ParadoxTable::Alpha) {
        const std::optional<QByteArray> text = ParadoxTable::text(record, td);
        bool ok = false;
        const int n = text ? text->trimmed().toInt(&ok) : 0;
        // The text " 12 " gives 12, while "12a" or blanks alone fail here. An empty field yields
        // no text at all and ends in the missing-number error below.
        if (text && !ok) {
            throw DatabaseError(
                QCoreApplication::translate("LegacyImport",
                                            "%1: record %2 has the channel number %3, which "
                                            "is not a whole number")
                    .arg(path)
                    .arg(recordNumber)
                    .arg(ShownText::bytes(*text)));
        }
        if (text) {
            value = n;
        }
    } else {
        value = ParadoxTable::number(record, td);
    }
    if (!value) {
        throw DatabaseError(
            QCoreApplication::translate("LegacyImport", "%1: record %2 has no channel number")
                .arg(path)
                .arg(recordNumber));
    }
    // The floor() test refuses 3.5 and also NaN, which is unequal to itself; the range test
    // refuses infinities and whatever the cast to int below could not hold.
    if (*value != std::floor(*value) || std::abs(*value) > std::numeric_limits<int>::max()) {
        throw DatabaseError(QCoreApplication::translate(
                                "LegacyImport", "%1: record %2 has the channel number %3, which is "
                                                "not a whole number")
                                .arg(path)
                                .arg(recordNumber)
                                .arg(*value));
    }
    return static_cast<int>(*value);
}

} // namespace

QList<ChannelRow> LegacyImport::readChannelRows(const QString& legacyPath) {
    const ParadoxTable table = ParadoxTable::read(legacyPath);
    QList<QByteArray> missing;
    // These point into the table's own field list, so table must outlive them.
    QList<const ParadoxTable::Field*> fields;
    for (const QByteArray& c : kColumns) {
        fields << table.field(c);
        // The search goes on after a miss, so that the message can name every lacking column at
        // once.
        if (fields.back() == nullptr) {
            missing << c;
        }
    }
    if (!missing.isEmpty()) {
        QStringList have;
        for (const ParadoxTable::Field& f : table.fields()) {
            have << QString::fromLatin1(f.name);
        }
        throw DatabaseError(QCoreApplication::translate(
                                "LegacyImport", "%1 is a Paradox table but not a channel table: it "
                                                "lacks the field(s) %2 (it has %3)")
                                .arg(legacyPath, QString::fromLatin1(missing.join(", ")),
                                     have.join(QStringLiteral(", "))));
    }
    QList<ChannelRow> rows;
    int recordNumber = 0;
    try {
        for (const QByteArray& record : table.records()) {
            ++recordNumber;
            ChannelRow row;
            row.td = channelNumber(record, *fields[0], recordNumber, legacyPath);
            QByteArray* texts[] = {&row.nameaddr, &row.unitaddr, &row.puaddr, &row.name, &row.unit};
            for (int i = 0; i < 5; ++i) {
                *texts[i] = ParadoxTable::text(record, *fields[i + 1]).value_or(QByteArray());
            }
            rows << row;
        }
    } catch (const DatabaseError& e) {
        // Errors from text() and number() name just the field, so the path is added to them; those
        // of channelNumber() pass unchanged.
        if (e.message().startsWith(legacyPath)) {
            throw;
        }
        throw DatabaseError(
            QCoreApplication::translate("LegacyImport", "%1 is not a usable channel table: %2")
                .arg(legacyPath, e.message()));
    }
    return rows;
}

void LegacyImport::importFile(const QString& legacyPath, const QString& folder) {
    const QString target =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder).filePath(ChannelTable::kFileName);
    const QFileInfo legacy(legacyPath);
    // Canonical paths see through links and different spellings of one path. They are empty for a
    // file that does not exist, so both files must exist before the comparison means anything.
    if (legacy.exists() && QFileInfo::exists(target) &&
        legacy.canonicalFilePath() == QFileInfo(target).canonicalFilePath()) {
        importInPlace(folder);
        return;
    }
    ChannelTableFile::create(folder, readChannelRows(legacyPath));
}

QString LegacyImport::importInPlace(const QString& folder) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString legacy = dir.filePath(ChannelTable::kFileName);
    const QString backup = dir.filePath(ChannelTable::kLegacyBackupName);
    const QString staged = dir.filePath(QStringLiteral(".Kiv_ChanDisplay.imported.db"));
    const QList<ChannelRow> rows = readChannelRows(legacy);
    if (QFileInfo::exists(backup)) {
        throw DatabaseError(QCoreApplication::translate(
                                "LegacyImport", "The backup %1 exists already; move it away and "
                                                "import again")
                                .arg(backup));
    }
    if (QFileInfo::exists(staged)) {
        // Left by an import that was cut short; it was never the table.
        QFile::remove(staged);
    }
    ChannelTableFile::createAt(staged, rows);
    // The new table is complete by now. From this rename until the next one succeeds, the folder
    // holds no table under the usual name, so nothing slow or likely to fail belongs between them.
    if (const int error = ChannelTableFile::renameNoReplace(legacy, backup); error != 0) {
        QFile::remove(staged);
        throw DatabaseError(
            QCoreApplication::translate("LegacyImport", "%1 cannot be renamed to %2: %3")
                .arg(legacy, backup, ChannelTableFile::errorText(error)));
    }
    if (const int error = ChannelTableFile::renameNoReplace(staged, legacy); error != 0) {
        // Tries to give the old table its own name back, so that the import can be repeated.
        ChannelTableFile::renameNoReplace(backup, legacy);
        QFile::remove(staged);
        throw DatabaseError(
            QCoreApplication::translate("LegacyImport", "The imported table cannot be named %1: %2")
                .arg(legacy, ChannelTableFile::errorText(error)));
    }
    ChannelTableFile::syncFolder(dir.absolutePath());
    return backup;
}

} // namespace kiv
