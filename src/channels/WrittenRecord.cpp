/*
 * Keeps the last text written to each field of a meter's channel in a table of its own, one row
 * per device and channel. store() creates the table when needed and changes just the columns of
 * one field, so a row fills up over several calls. The readers first check that the table exists,
 * since preparing a SELECT on a missing table would raise an error. None of the functions opens a
 * transaction; that is left to the caller.
 */
#include "WrittenRecord.h"

#include "DatabaseError.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"

#include <QCoreApplication>

namespace kiv {
namespace {

const char* const kCreate =
    "CREATE TABLE IF NOT EXISTS main.Kiv_ChanWritten ("
    "device INTEGER NOT NULL, td INTEGER NOT NULL, model TEXT, "
    "name BLOB, name_at TEXT, unit BLOB, unit_at TEXT, print_unit BLOB, print_unit_at TEXT, "
    "PRIMARY KEY (device, td))";

// The columns of a field: its text and its time. Fixed names, never the caller's text.
std::pair<const char*, const char*> columnsOf(FieldKind field) {
    switch (field) {
    case FieldKind::Name:
        return {"name", "name_at"};
    case FieldKind::Unit:
        return {"unit", "unit_at"};
    // The print unit shares the final return, so every path yields a pair of columns.
    case FieldKind::PrintUnit:
        break;
    }
    return {"print_unit", "print_unit_at"};
}

// Table names in SQLite ignore case, hence NOCASE: the lookup finds the same table that a query
// would.
bool tableExists(SqliteConnection& db) {
    SqliteStatement kind(db,
                         QStringLiteral("SELECT 1 FROM main.sqlite_schema WHERE type = 'table' "
                                        "AND name = 'Kiv_ChanWritten' COLLATE NOCASE"),
                         QCoreApplication::translate(
                             "WrittenRecord", "Reading the record of what each meter holds"));
    return kind.step();
}

} // namespace

const char* const WrittenRecord::kTable = "Kiv_ChanWritten";

void WrittenRecord::store(SqliteConnection& db, int channel, const WrittenTo& to, FieldKind field,
                          const QByteArray& text, const QString& doing) {
    db.exec(kCreate, doing);
    const auto [column, at] = columnsOf(field);
    // Column names cannot be bound as parameters, so they are put into the SQL text. Storing a
    // name and then a unit for device 3, channel 5 inserts a row first; the second call conflicts
    // on (3, 5) and updates model, unit and unit_at, leaving name and name_at alone.
    SqliteStatement upsert(
        db,
        QStringLiteral("INSERT INTO main.Kiv_ChanWritten (device, td, model, %1, %2) "
                       "VALUES (:device, :td, CAST(:model AS TEXT), :text, datetime('now')) "
                       "ON CONFLICT (device, td) DO UPDATE SET model = excluded.model, "
                       "%1 = excluded.%1, %2 = excluded.%2")
            .arg(QLatin1String(column), QLatin1String(at)),
        doing);
    upsert.bindInteger(":device", to.device);
    upsert.bindInteger(":td", channel);
    // bindBytes() binds a BLOB, so the SQL casts the model to TEXT; the field's text stays a BLOB.
    upsert.bindBytes(":model", QByteArray(modelCode(to.model)));
    upsert.bindBytes(":text", text);
    while (upsert.step()) {
    }
}

// REPLACE keeps a row (-1, -1) that is already there from failing the probe on the primary key.
void WrittenRecord::probe(SqliteConnection& db, const QString& doing) {
    db.exec(kCreate, doing);
    // A write as a store makes one, to a row no meter has.
    db.exec("INSERT OR REPLACE INTO main.Kiv_ChanWritten (device, td) VALUES (-1, -1)", doing);
}

bool WrittenRecord::any(SqliteConnection& db) {
    if (!tableExists(db)) {
        return false;
    }
    SqliteStatement row(db, QStringLiteral("SELECT 1 FROM main.Kiv_ChanWritten LIMIT 1"),
                        QCoreApplication::translate("WrittenRecord",
                                                    "Reading the record of what each meter holds"));
    return row.step();
}

QList<WrittenChannel> WrittenRecord::read(SqliteConnection& db, std::optional<int> device) {
    QList<WrittenChannel> record;
    if (!tableExists(db)) {
        return record;
    }
    SqliteStatement rows(
        db,
        QStringLiteral("SELECT device, td, model, name, name_at, unit, unit_at, print_unit, "
                       "print_unit_at FROM main.Kiv_ChanWritten %1 ORDER BY device, td")
            .arg(device ? QStringLiteral("WHERE device = :device") : QString()),
        QCoreApplication::translate("WrittenRecord",
                                    "Reading the record of what each meter holds"));
    // Without a device the SQL has no :device parameter, and binding one would throw.
    if (device) {
        rows.bindInteger(":device", *device);
    }
    while (rows.step()) {
        WrittenChannel c;
        c.device = static_cast<int>(rows.integer(0));
        c.channel = static_cast<int>(rows.integer(1));
        // Both a NULL and a code that no model has leave the model unset.
        if (!rows.isNull(2)) {
            c.model = modelFromCode(rows.bytes(2));
        }
        // Keeps NULL, a field never stored, apart from a stored empty text.
        const auto text = [&](int column) {
            return rows.isNull(column) ? std::nullopt : std::optional(rows.bytes(column));
        };
        c.texts = {text(3), text(5), text(7)};
        // A time that is NULL reads as an empty string.
        c.nameAt = QString::fromLatin1(rows.bytes(4));
        c.unitAt = QString::fromLatin1(rows.bytes(6));
        c.printUnitAt = QString::fromLatin1(rows.bytes(8));
        record << c;
    }
    return record;
}

} // namespace kiv
