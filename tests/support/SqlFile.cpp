/*
 * Wraps one SQLite connection, opened in the constructor and closed in the destructor. exec()
 * gives back a result code and rows() copies the results out, so nothing returned depends on the
 * connection. The free functions open a connection for a single call and close it again.
 */
#include "SqlFile.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kiv::test {

SqlFile::SqlFile(const QString& path, Access access) {
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
}

SqlFile::~SqlFile() {
    sqlite3_close(db_);
}

int SqlFile::exec(const QByteArray& sql, const QList<QByteArray>& texts) {
    if (texts.isEmpty()) {
        return sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of sql is compiled here, while the branch without texts runs them
    // all.
    int rc = sqlite3_prepare_v2(db_, sql.constData(), -1, &stmt, nullptr);
    for (int i = 0; rc == SQLITE_OK && i < texts.size(); ++i) {
        // SQLite numbers parameters from 1, and SQLITE_TRANSIENT makes it copy the bytes.
        rc = sqlite3_bind_text(stmt, i + 1, texts[i].constData(), static_cast<int>(texts[i].size()),
                               SQLITE_TRANSIENT);
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        // One step is enough: a statement that yields a row counts as success too.
        rc = rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
    }
    sqlite3_finalize(stmt);
    return rc;
}

QList<QList<QByteArray>> SqlFile::rows(const QByteArray& sql) {
    QList<QList<QByteArray>> out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return out;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        QList<QByteArray> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            // A number arrives as its text, so a count of 1 is the byte "1"; NULL becomes an empty
            // array.
            row.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                  sqlite3_column_bytes(stmt, i)));
        }
        out.append(row);
    }
    sqlite3_finalize(stmt);
    return out;
}

QByteArray SqlFile::lastError() const {
    return sqlite3_errmsg(db_);
}

void execSql(const QString& path, const QByteArray& sql) {
    SqlFile file(path);
    EXPECT_EQ(file.exec(sql), SQLITE_OK) << sql.constData() << ": " << file.lastError().constData();
}

QByteArray queryBytes(const QString& path, const QByteArray& sql) {
    const auto rows = SqlFile(path, SqlFile::Access::ReadOnly).rows(sql);
    return rows.isEmpty() || rows[0].isEmpty() ? QByteArray() : rows[0][0];
}

} // namespace kiv::test
