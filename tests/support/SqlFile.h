#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct sqlite3;

namespace kiv::test {

// A database file as another program reaches it: a connection of its own
// through SQLite's C API, held for as long as the object lives (so that it
// can hold a lock meanwhile).
class SqlFile {
public:
    enum class Access { ReadWrite, ReadOnly };

    // ReadWrite makes the file when it is missing.
    explicit SqlFile(const QString& path, Access access = Access::ReadWrite);
    ~SqlFile();
    SqlFile(const SqlFile&) = delete;
    SqlFile& operator=(const SqlFile&) = delete;

    // Runs the statements and gives SQLite's result code. With texts, the SQL
    // is one statement whose parameters take them in order.
    int exec(const QByteArray& sql, const QList<QByteArray>& texts = {});
    // Every row of a query, each column as stored.
    QList<QList<QByteArray>> rows(const QByteArray& sql);
    // What SQLite said of the last call that failed.
    QByteArray lastError() const;

private:
    sqlite3* db_ = nullptr;
};

// Runs SQL on the file; a statement that SQLite refuses fails the test.
void execSql(const QString& path, const QByteArray& sql);
// The first column of the first row, as stored; empty when there is none.
QByteArray queryBytes(const QString& path, const QByteArray& sql);

} // namespace kiv::test
