#pragma once

#include "WrittenChannel.h"
#include "common/FieldKind.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace kiv {

class SqliteConnection;

// What each meter holds: kivmeter's own table beside Kiv_ChanDisplay in the
// same database file, one row per device and channel with the name, unit and
// print unit last written and answered and when. Kiv_ChanDisplay keeps its
// columns and meaning, so other tools read it as before; a file without the
// record gets it at its first store. Another tool may read it as a plain table:
//   Kiv_ChanWritten(device INTEGER, td INTEGER, model TEXT,
//                   name BLOB, name_at TEXT, unit BLOB, unit_at TEXT,
//                   print_unit BLOB, print_unit_at TEXT, PRIMARY KEY (device, td))
// with the texts as GB2312 bytes and the times in UTC.
class WrittenRecord {
public:
    static const char* const kTable;

    // Records one field written to the channel of the meter, inside the
    // caller's transaction, making the table first where it is missing.
    // Raises DatabaseError.
    static void store(SqliteConnection& db, int channel, const WrittenTo& to, FieldKind field,
                      const QByteArray& text, const QString& doing);
    // Whether a store could write the record, found without changing it
    // (inside the caller's transaction, which is rolled back).
    static void probe(SqliteConnection& db, const QString& doing);
    // Whether the file holds the record at all (the table, with a row).
    static bool any(SqliteConnection& db);
    // The record of the device, or of every device, by device and channel.
    static QList<WrittenChannel> read(SqliteConnection& db, std::optional<int> device);
};

} // namespace kiv
