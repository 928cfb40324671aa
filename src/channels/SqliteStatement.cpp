/*
 * Wraps one prepared SQLite statement from preparing to finalizing. The constructor compiles the
 * SQL, values are then bound by name or index, step() moves from row to row, and the column
 * readers look at the row that step() last stopped on. A failure code from preparing, binding or
 * stepping goes through fail(), which throws it as a DatabaseError worded by the connection. The
 * connection is held by reference, so it must outlive the statement.
 */
#include "SqliteStatement.h"

#include "DatabaseError.h"
#include "SqliteConnection.h"

#include <QCoreApplication>
#include <sqlite3.h>

namespace kiv {

SqliteStatement::SqliteStatement(SqliteConnection& connection, const QString& sql,
                                 const QString& doing)
    : connection_(connection), doing_(doing) {
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(connection.handle(), text.constData(),
                                      static_cast<int>(text.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // Throwing here skips the destructor, but nothing leaks: SQLite leaves stmt_ null when
        // preparing fails.
        fail(rc);
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(stmt_);
}

int SqliteStatement::indexOf(const QByteArray& name) const {
    const int index = sqlite3_bind_parameter_index(stmt_, name.constData());
    // SQLite numbers parameters from 1, so 0 means not found. The name must include its prefix, as
    // in ":device".
    if (index == 0) {
        throw DatabaseError(QCoreApplication::translate(
                                "SqliteStatement", "%1 failed: the statement has no parameter %2")
                                .arg(doing_, QString::fromUtf8(name)));
    }
    return index;
}

void SqliteStatement::bindInteger(const QByteArray& name, qint64 value) {
    bindInteger(indexOf(name), value);
}

void SqliteStatement::bindBytes(const QByteArray& name, const QByteArray& value) {
    bindBytes(indexOf(name), value);
}

void SqliteStatement::bindInteger(int index, qint64 value) {
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) {
        fail(rc);
    }
}

// SQLITE_TRANSIENT makes SQLite copy the bytes at once, so value may be gone before step() runs.
void SqliteStatement::bindBytes(int index, const QByteArray& value) {
    // A zero-length blob, never NULL: an empty text is still a text.
    const int rc = sqlite3_bind_blob64(stmt_, index, value.constData(),
                                       static_cast<sqlite3_uint64>(value.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) {
        fail(rc);
    }
}

bool SqliteStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    sqlite3_reset(stmt_);
    fail(rc);
}

void SqliteStatement::reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bound values; once cleared, a parameter that is not bound again
    // counts as NULL.
    sqlite3_clear_bindings(stmt_);
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QByteArray SqliteStatement::columnName(int column) const {
    return QByteArray(sqlite3_column_name(stmt_, column));
}

QByteArray SqliteStatement::bytes(int column) const {
    // column_blob first, then column_bytes: the order SQLite asks for.
    const void* data = sqlite3_column_blob(stmt_, column);
    const int size = sqlite3_column_bytes(stmt_, column);
    // NULL and a zero-length value both come back empty; only isNull() tells them apart.
    if (data == nullptr || size <= 0) {
        return QByteArray("");
    }
    // Copied, because SQLite's pointer is valid only until the next step, reset or finalize.
    return QByteArray(static_cast<const char*>(data), size);
}

// Ask before bytes() or integer() reads the column: after a type conversion SQLite no longer
// defines the column's type.
bool SqliteStatement::isNull(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}

bool SqliteStatement::isInteger(int column) const {
    return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER;
}

qint64 SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

void SqliteStatement::fail(int code) const {
    throw DatabaseError(connection_.errorText(code, doing_));
}

} // namespace kiv
