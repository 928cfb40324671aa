// The Paradox reader of the legacy table import: whatever the file holds, it
// is refused with DatabaseError or read into records that fit their fields.
#include "FuzzCheck.h"
#include "channels/DatabaseError.h"
#include "channels/LegacyImport.h"
#include "channels/ParadoxTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using kiv::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder serves the whole process, so each input overwrites the same file instead of
    // making a new folder.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kiv_ChanDisplay.db"));
    {
        // The inner block closes the file before the reader opens it by path; without that,
        // buffered bytes could still be missing from the disk.
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool looks = kiv::ParadoxTable::looksLikeParadox(bytes.left(64 * 1024), bytes.size());
    try {
        const kiv::ParadoxTable table = kiv::ParadoxTable::read(path);
        // Only one direction is required: a file that reads must have been recognised, while a
        // recognised one may still be refused.
        require(looks);
        for (const QByteArray& record : table.records()) {
            for (const kiv::ParadoxTable::Field& field : table.fields()) {
                require(field.offset >= 0 && field.size > 0 &&
                        field.offset + field.size <= record.size());
                // Every field is read both as text and as a number, whatever its type. Separate
                // try blocks keep a refusal of the first from skipping the second.
                try {
                    (void)kiv::ParadoxTable::text(record, field);
                } catch (const kiv::DatabaseError&) {
                }
                try {
                    (void)kiv::ParadoxTable::number(record, field);
                } catch (const kiv::DatabaseError&) {
                }
            }
        }
    } catch (const kiv::DatabaseError&) {
    }
    try {
        (void)kiv::LegacyImport::readChannelRows(path);
    } catch (const kiv::DatabaseError&) {
    }
    return 0;
}
