/*
 * Keeps one step of undo inside the database file, in two tables that exist only while there is
 * something to take back. before() copies the rows about to go, the caller then writes the change,
 * and after() notes its description and the new rowids; the three belong in one transaction, which
 * the caller opens. takeBack() runs the other way in its own transaction: it deletes the added
 * rows, puts the copies back and drops both tables. As the state is in the file, another
 * ChannelUndo on the same database can read it.
 */
#include "ChannelUndo.h"

#include "DatabaseError.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"
#include "SqliteTransaction.h"

#include <QCoreApplication>
#include <QStringList>
#include <sqlite3.h>

namespace kiv {
namespace {

// What the change was and the rows it added, one row.
const char* const kChange = "kivmeter_undo";
// The rows it replaced, each with its rowid first.
const char* const kRows = "kivmeter_undo_rows";

// Gives 3 and 8 as "3,8", a form that serves both inside IN (...) and as the stored text that
// takeBack() splits again.
QString idList(const QList<qint64>& ids) {
    QStringList texts;
    for (const qint64 id : ids) {
        texts << QString::number(id);
    }
    return texts.join(u',');
}

// before() and after() ask the same question, so they make both tables or neither. A change that
// only adds or edits rows answers false.
bool isUndoable(const ChannelChange& change) {
    return change.replaceAll || !change.removed.isEmpty();
}

} // namespace

// Only a reference to the connection is held, so it must outlive this object.
ChannelUndo::ChannelUndo(SqliteConnection& db, QString doing) : db_(db), doing_(std::move(doing)) {}

void ChannelUndo::forget() {
    db_.exec(
        "DROP TABLE IF EXISTS main.kivmeter_undo; DROP TABLE IF EXISTS main.kivmeter_undo_rows",
        doing_);
}

void ChannelUndo::before(const ChannelChange& change) {
    // Runs for every change: it frees the table names for the CREATE below, and it drops an older
    // undo that no longer fits the table.
    forget();
    if (!isUndoable(change)) {
        return;
    }
    QList<qint64> ids;
    for (const StoredChannel& gone : change.removed) {
        ids << gone.id;
    }
    // The columns as the table holds them, so that the rows come back byte
    // for byte, whatever tool made the table.
    const QString where =
        change.replaceAll ? QStringLiteral("1") : QStringLiteral("rowid IN (%1)").arg(idList(ids));
    // The star doesn't include a plain rowid, and the copy numbers its own rows, so the old rowid
    // is saved as a column. With an empty source the table is still made, which kept() relies on.
    db_.exec(QStringLiteral("CREATE TABLE main.%1 AS SELECT rowid AS kivmeter_rowid, * FROM "
                            "main.Kiv_ChanDisplay WHERE %2")
                 .arg(QLatin1String(kRows), where)
                 .toUtf8()
                 .constData(),
             doing_);
}

void ChannelUndo::after(const ChannelChange& change, const QList<qint64>& added) {
    if (!isUndoable(change)) {
        return;
    }
    db_.exec(QStringLiteral("CREATE TABLE main.%1 (what TEXT, added TEXT)")
                 .arg(QLatin1String(kChange))
                 .toUtf8()
                 .constData(),
             doing_);
    SqliteStatement note(db_,
                         QStringLiteral("INSERT INTO main.%1 (what, added) VALUES (:what, :added)")
                             .arg(QLatin1String(kChange)),
                         doing_);
    note.bindBytes(":what", change.what.toUtf8());
    note.bindBytes(":added", idList(added).toLatin1());
    while (note.step()) {
    }
}

// Both tables must be there; one alone counts as nothing kept.
bool ChannelUndo::kept() {
    SqliteStatement tables(db_,
                           QStringLiteral("SELECT count(*) FROM main.sqlite_schema WHERE "
                                          "type = 'table' AND name IN ('%1', '%2')")
                               .arg(QLatin1String(kChange), QLatin1String(kRows)),
                           doing_);
    return tables.step() && tables.integer(0) == 2;
}

std::optional<QString> ChannelUndo::last() {
    if (!kept()) {
        return std::nullopt;
    }
    SqliteStatement what(
        db_, QStringLiteral("SELECT what FROM main.%1").arg(QLatin1String(kChange)), doing_);
    if (!what.step()) {
        return std::nullopt;
    }
    return QString::fromUtf8(what.bytes(0));
}

void ChannelUndo::takeBack() {
    SqliteTransaction transaction(db_, doing_);
    // Asked inside the transaction, so the tables found here are the ones used below.
    if (!kept()) {
        throw DatabaseError(
            QCoreApplication::translate("ChannelUndo", "%1 keeps no change to take back")
                .arg(db_.path()));
    }
    QList<qint64> added;
    {
        // The block ends the statement, which is stepped only once. Left open, it would keep
        // SQLite from dropping the table in forget().
        SqliteStatement read(
            db_, QStringLiteral("SELECT added FROM main.%1").arg(QLatin1String(kChange)), doing_);
        if (read.step()) {
            for (const QByteArray& id : read.bytes(0).split(',')) {
                // A change that added no rows gives one empty piece when split, which is no rowid.
                if (!id.isEmpty()) {
                    added << id.toLongLong();
                }
            }
        }
    }
    if (!added.isEmpty()) {
        db_.exec(QStringLiteral("DELETE FROM main.Kiv_ChanDisplay WHERE rowid IN (%1)")
                     .arg(idList(added))
                     .toUtf8()
                     .constData(),
                 doing_);
        // With 120 rowids noted and 119 rows deleted, one of the added rows has gone meanwhile.
        // The exception comes before the commit.
        if (sqlite3_changes(db_.handle()) != added.size()) {
            throw DatabaseError(QCoreApplication::translate(
                                    "ChannelUndo",
                                    "Channels of %1 were changed or removed by another program "
                                    "since the last import; nothing was taken back")
                                    .arg(db_.path()));
        }
    }
    QStringList columns;
    {
        // The columns are read from the copy, so ones that this program doesn't know are restored
        // too. kivmeter_rowid is left out because it goes into rowid.
        SqliteStatement info(db_,
                             QStringLiteral("SELECT name FROM pragma_table_info('%1', "
                                            "'main') WHERE name <> 'kivmeter_rowid'")
                                 .arg(QLatin1String(kRows)),
                             doing_);
        while (info.step()) {
            // Names are quoted for SQL with inner quotes doubled: a"b becomes "a""b".
            columns << QStringLiteral("\"%1\"").arg(
                QString::fromUtf8(info.bytes(0)).replace(u'"', QStringLiteral("\"\"")));
        }
    }
    const QString list = columns.join(QStringLiteral(", "));
    // Has to follow the delete, as rowids can repeat. If rows 1 to 3 were replaced by two new rows
    // numbered 1 and 2, those must go before 1 to 3 can return. Restoring the rowids also restores
    // the order in which ChannelTableEdit::read() lists the rows.
    db_.exec(QStringLiteral("INSERT INTO main.Kiv_ChanDisplay (rowid, %1) SELECT "
                            "kivmeter_rowid, %1 FROM main.%2 ORDER BY kivmeter_rowid")
                 .arg(list, QLatin1String(kRows))
                 .toUtf8()
                 .constData(),
             doing_);
    // Within the same transaction, so the rows come back and the undo disappears together; it
    // can't be applied twice.
    forget();
    transaction.commit();
}

} // namespace kiv
