/*
 * Owns one SQLite handle for the channel table and turns SQLite failures into DatabaseError texts
 * with advice for the operator. The constructor opens the handle, exec() runs statements on it and
 * the destructor gives it up. Both error paths end in sqliteErrorText(), which needs no
 * connection, so it also serves when opening has failed.
 */
#include "SqliteConnection.h"

#include "DatabaseError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace kiv {

SqliteConnection::SqliteConnection(const QString& path, bool create) : path_(path) {
    // Links are followed like any path: the folder is the user's choice, and
    // a linked home or data folder is common.
    int flags = SQLITE_OPEN_READWRITE;
    if (create) {
        flags |= SQLITE_OPEN_CREATE;
    }
    const QByteArray name = QFile::encodeName(path);
    // Without the create flag a missing file is an error, not a new empty database. Success does
    // not prove that the file is a database, as SQLite reads its content only when a statement
    // needs it.
    const int rc = sqlite3_open_v2(name.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the handle, so it must be copied before the close. SQLite usually
        // hands out a handle even on failure, and the destructor does not run for a constructor
        // that throws, so it is closed here.
        const QString text = sqliteErrorText(
            rc, QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)),
            QCoreApplication::translate("SqliteConnection", "Opening the channel table"), path);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError(text);
    }
    // Needed for codes such as SQLITE_READONLY_DBMOVED to arrive in full; otherwise exec() would
    // see just the primary code.
    sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection() {
    // Unlike sqlite3_close(), this does not refuse while statements are still open: SQLite frees
    // the handle once the last of them is finalized.
    sqlite3_close_v2(db_);
}

void SqliteConnection::exec(const char* sql, const QString& doing) {
    // Rows are discarded, as there is no callback. The error text is taken from the handle, so no
    // other call on it may come before errorText().
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        throw DatabaseError(errorText(rc, doing));
    }
}

QString SqliteConnection::errorText(int code, const QString& doing) const {
    return sqliteErrorText(code, QString::fromUtf8(sqlite3_errmsg(db_)), doing, path_);
}

QString sqliteErrorText(int code, const QString& sqliteMessage, const QString& doing,
                        const QString& path) {
    const QString folder = QFileInfo(path).path();
    QString advice;
    // A file that has gone from its place was deleted or replaced under the
    // open connection, whatever SQLite calls it (a read-only file, mostly).
    const bool moved = code == SQLITE_READONLY_DBMOVED ||
                       (((code & 0xFF) == SQLITE_READONLY || (code & 0xFF) == SQLITE_IOERR) &&
                        !QFileInfo::exists(path));
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ, 266, becomes 10,
    // SQLITE_IOERR. The moved case keeps its full value of 1032, as masking would turn it into 8,
    // plain SQLITE_READONLY.
    switch (moved ? SQLITE_READONLY_DBMOVED : code & 0xFF) {
    case SQLITE_READONLY_DBMOVED:
        advice =
            QCoreApplication::translate(
                "SqliteConnection", "the file %1 was deleted, moved or replaced by another program "
                                    "while it was open; put the channel table back in its place")
                .arg(path);
        break;
    case SQLITE_READONLY:
        advice = QCoreApplication::translate(
                     "SqliteConnection",
                     "the file %1 is read-only; give this user write permission on it "
                     "and on its folder")
                     .arg(path);
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        advice =
            QCoreApplication::translate(
                "SqliteConnection", "the file %1 is locked by another program; close that program "
                                    "and try again")
                .arg(path);
        break;
    case SQLITE_NOTADB:
        advice =
            QCoreApplication::translate(
                "SqliteConnection", "the file %1 is not a channel table (not an SQLite database)")
                .arg(path);
        break;
    case SQLITE_CORRUPT:
        advice = QCoreApplication::translate("SqliteConnection",
                                             "the file %1 is damaged; restore it from a backup")
                     .arg(path);
        break;
    case SQLITE_CANTOPEN:
        advice = QCoreApplication::translate(
                     "SqliteConnection",
                     "the file %1 cannot be opened, or its folder %2 cannot be written "
                     "(SQLite keeps a journal beside the file while it writes)")
                     .arg(path, folder);
        break;
    case SQLITE_FULL:
        advice = QCoreApplication::translate("SqliteConnection", "the disk holding %1 is full")
                     .arg(path);
        break;
    case SQLITE_IOERR:
        advice = QCoreApplication::translate("SqliteConnection", "reading or writing %1 failed")
                     .arg(path);
        break;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        advice =
            QCoreApplication::translate("SqliteConnection", "access to %1 is denied").arg(path);
        break;
    default:
        advice = QCoreApplication::translate("SqliteConnection",
                                             "the file %1 does not hold a usable channel table")
                     .arg(path);
        break;
    }
    // The three texts go in with one arg() call, so percent signs within the advice or SQLite's
    // message are left as they are.
    return QCoreApplication::translate("SqliteConnection", "%1 failed: %2 (SQLite: %3)")
        .arg(doing, advice, sqliteMessage);
}

} // namespace kiv
