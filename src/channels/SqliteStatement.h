#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3_stmt;

namespace kiv {

class SqliteConnection;

// Owns one prepared statement. Texts go in and come out as bytes: a value
// bound here is a BLOB, and any stored value reads back as the bytes SQLite
// holds for it, so GB2312 in a TEXT column survives untouched.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, const QString& sql, const QString& doing);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binding by name raises DatabaseError when the statement has no such parameter.
    void bindInteger(const QByteArray& name, qint64 value);
    void bindBytes(const QByteArray& name, const QByteArray& value);
    void bindInteger(int index, qint64 value);
    void bindBytes(int index, const QByteArray& value);

    // Steps once: true while there is a row.
    bool step();
    void reset();

    int columnCount() const;
    QByteArray columnName(int column) const;
    QByteArray bytes(int column) const;
    bool isNull(int column) const;
    bool isInteger(int column) const;
    qint64 integer(int column) const;

private:
    int indexOf(const QByteArray& name) const;
    [[noreturn]] void fail(int code) const;

    SqliteConnection& connection_;
    sqlite3_stmt* stmt_ = nullptr;
    QString doing_;
};

} // namespace kiv
