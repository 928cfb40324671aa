/*
 * Reads the rows of Kiv_ChanDisplay with their rowids and writes a set of changes back on the same
 * connection. A reader takes rows from read() and later hands their ids and old values to apply(),
 * which touches a row only if it still holds those values. In apply() the undo copy, the writes in
 * write() and the note of the added rowids share one transaction, in that order, and an exception
 * on the way leaves before the commit. undoable() and undo() hand over to ChannelUndo, which finds
 * what was kept in the database file itself, so no state lives here between calls.
 */
#include "ChannelTableEdit.h"

#include "ChannelTable.h"
#include "ChannelUndo.h"
#include "DatabaseError.h"
#include "SqliteConnection.h"
#include "SqliteStatement.h"
#include "SqliteTransaction.h"
#include "common/ShownText.h"

#include <QCoreApplication>
#include <QSet>
#include <climits>
#include <sqlite3.h>

namespace kiv {
namespace {

// A row as it was read: its channel number as a whole number and its three
// addresses as the bytes stored (an empty one may be NULL).
const char* const kAsRead = "rowid = :id AND kiv_whole(td) IS :td"
                            " AND coalesce(CAST(nameaddr AS BLOB), X'') = :nameaddr"
                            " AND coalesce(CAST(unitaddr AS BLOB), X'') = :unitaddr"
                            " AND coalesce(CAST(puaddr AS BLOB), X'') = :puaddr";

// Fills the placeholders of kAsRead, so a statement built from that condition needs this call
// before its first step. The rowid alone would find the row even after another program had edited
// it; the old number and addresses make such a row fail to match.
void bindAsRead(SqliteStatement& statement, qint64 id, const ChannelRow& row) {
    statement.bindInteger(":id", id);
    statement.bindInteger(":td", row.td);
    statement.bindBytes(":nameaddr", row.nameaddr);
    statement.bindBytes(":unitaddr", row.unitaddr);
    statement.bindBytes(":puaddr", row.puaddr);
}

// step() returns true for each result row. The writing statements used here give none, so the loop
// just runs the statement to its end.
void runOnce(SqliteStatement& statement) {
    while (statement.step()) {
    }
}

// The row changed or went since it was read: nothing of the change is written.
[[noreturn]] void changedMeanwhile(const ChannelRow& row, const QString& path) {
    // The path is filled in last: chained arg() calls scan the text again, and a percent sign with
    // a digit in a path must not be taken for a placeholder.
    throw DatabaseError(
        QCoreApplication::translate("ChannelTableEdit",
                                    "Channel %1 in %2 was changed or removed by another "
                                    "program since the table was read")
            .arg(row.td)
            .arg(path));
}

qint64 insert(SqliteConnection& db, const ChannelRow& row, const QString& doing) {
    SqliteStatement statement(
        db,
        QStringLiteral("INSERT INTO main.Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr, name, "
                       "unit) VALUES (:td, :nameaddr, :unitaddr, :puaddr, :name, :unit)"),
        doing);
    statement.bindInteger(":td", row.td);
    statement.bindBytes(":nameaddr", row.nameaddr);
    statement.bindBytes(":unitaddr", row.unitaddr);
    statement.bindBytes(":puaddr", row.puaddr);
    statement.bindBytes(":name", row.name);
    statement.bindBytes(":unit", row.unit);
    runOnce(statement);
    // SQLite keeps this value per connection and overwrites it at the next insert, so it is read
    // at once.
    return sqlite3_last_insert_rowid(db.handle());
}

// The rows added, by their rowids.
QList<qint64> write(SqliteConnection& db, const ChannelChange& change, const QString& doing) {
    // Clearing comes first. After it no old row is left, so a removal or an edit in the same
    // change would match nothing and throw.
    if (change.replaceAll) {
        db.exec("DELETE FROM main.Kiv_ChanDisplay", doing);
    }
    for (const StoredChannel& gone : change.removed) {
        SqliteStatement remove(
            db, QStringLiteral("DELETE FROM main.Kiv_ChanDisplay WHERE %1").arg(kAsRead), doing);
        bindAsRead(remove, gone.id, gone.row);
        runOnce(remove);
        // A rowid names at most one row, so the count is 1 when the row was still as read and 0
        // when it was not.
        if (sqlite3_changes(db.handle()) != 1) {
            changedMeanwhile(gone.row, db.path());
        }
    }
    for (const ChannelChange::Edit& edit : change.edits) {
        // Name and unit are neither compared nor written: an edit keeps whatever the row holds
        // there now.
        SqliteStatement update(db,
                               QStringLiteral("UPDATE main.Kiv_ChanDisplay SET td = :newtd, "
                                              "nameaddr = :newname, unitaddr = :newunit, "
                                              "puaddr = :newpu WHERE %1")
                                   .arg(kAsRead),
                               doing);
        // The old values go to the names in kAsRead and the new ones to the :new names. Sharing a
        // name would make the condition look for the new values.
        bindAsRead(update, edit.id, edit.before);
        update.bindInteger(":newtd", edit.after.td);
        update.bindBytes(":newname", edit.after.nameaddr);
        update.bindBytes(":newunit", edit.after.unitaddr);
        update.bindBytes(":newpu", edit.after.puaddr);
        runOnce(update);
        if (sqlite3_changes(db.handle()) != 1) {
            changedMeanwhile(edit.before, db.path());
        }
    }
    // Rows are added after the removals and edits, so that a new row can't take a rowid that one
    // of those still looks for.
    QList<qint64> added;
    for (const ChannelRow& row : change.added) {
        added << insert(db, row, doing);
    }
    // A channel number this change gives must be on one row alone, also
    // when another program added it meanwhile.
    QSet<int> given;
    // An edit that keeps its channel number is left out, so the addresses of a row can be
    // corrected even in a table that already has that number twice.
    for (const ChannelChange::Edit& edit : change.edits) {
        if (edit.after.td != edit.before.td) {
            given.insert(edit.after.td);
        }
    }
    // With addedAsRead set, the added rows may repeat a channel number, and only renumbered edits
    // are checked.
    if (!change.addedAsRead) {
        for (const ChannelRow& row : change.added) {
            given.insert(row.td);
        }
    }
    SqliteStatement count(
        db, QStringLiteral("SELECT count(*) FROM main.Kiv_ChanDisplay WHERE kiv_whole(td) = :td"),
        doing);
    // Counting waits until all rows are written. If one edit turns 5 into 7 and another turns 7
    // into 5, each number counts 1 and passes; if 5 becomes 7 while another row keeps 7, the count
    // is 2 and the exception stops apply() before its commit.
    for (const int td : given) {
        count.reset();
        count.bindInteger(":td", td);
        if (count.step() && count.integer(0) > 1) {
            throw DatabaseError(
                QCoreApplication::translate(
                    "ChannelTableEdit",
                    "Channel %1 would be on %2 rows of %3; each channel takes one row")
                    .arg(td)
                    .arg(count.integer(0))
                    .arg(db.path()));
        }
    }
    return added;
}

} // namespace

// One row with an unusable channel number refuses the whole table; no partial list is returned.
QList<StoredChannel> ChannelTableEdit::read(ChannelTable& table) {
    SqliteConnection& db = table.database();
    SqliteStatement statement(
        db,
        QStringLiteral("SELECT rowid, kiv_whole(td), td, nameaddr, "
                       "unitaddr, puaddr, name, unit "
                       "FROM main.Kiv_ChanDisplay ORDER BY rowid"),
        QCoreApplication::translate("ChannelTableEdit", "Reading the channel table"));
    QList<StoredChannel> rows;
    while (statement.step()) {
        // The range is tested before the cast to int below: 3000000000 is a whole number, but it
        // doesn't fit and would turn into another channel. The message shows column 2, the number
        // as stored, because column 1 is the converted one.
        if (!statement.isInteger(1) || statement.integer(1) < INT_MIN ||
            statement.integer(1) > INT_MAX) {
            throw DatabaseError(
                QCoreApplication::translate(
                    "ChannelTableEdit",
                    "The channel table %1 holds a row whose channel number %2 is not "
                    "a whole number")
                    .arg(db.path(), ShownText::bytes(statement.bytes(2))));
        }
        rows.append(
            {statement.integer(0),
             {static_cast<int>(statement.integer(1)), statement.bytes(3), statement.bytes(4),
              statement.bytes(5), statement.bytes(6), statement.bytes(7)}});
    }
    return rows;
}

void ChannelTableEdit::apply(ChannelTable& table, const ChannelChange& change) {
    // Returning here also keeps the last undo, which undo.before() would otherwise drop.
    if (change.isEmpty()) {
        return;
    }
    SqliteConnection& db = table.database();
    const QString doing =
        QCoreApplication::translate("ChannelTableEdit", "Writing the channel table");
    SqliteTransaction transaction(db, doing);
    ChannelUndo undo(db, doing);
    // Must run before write(), as it copies rows that write() is about to delete.
    undo.before(change);
    // write() runs first, as an argument, and its rowids are what takeBack() later deletes.
    undo.after(change, write(db, change, doing));
    transaction.commit();
}

} // namespace kiv

namespace kiv {

std::optional<QString> ChannelTableEdit::undoable(ChannelTable& table) {
    return ChannelUndo(table.database(),
                       QCoreApplication::translate("ChannelTableEdit", "Reading the channel table"))
        .last();
}

// takeBack() opens and commits its own transaction, so none is started here.
void ChannelTableEdit::undo(ChannelTable& table) {
    ChannelUndo(table.database(),
                QCoreApplication::translate("ChannelTableEdit",
                                            "Taking back the last change of the channel table"))
        .takeBack();
}

} // namespace kiv
