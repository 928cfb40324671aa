#pragma once

#include <QString>

struct sqlite3;

namespace kiv {

// Owns one SQLite connection.
class SqliteConnection {
public:
    // Opens an existing file for reading and writing (read-only when the file
    // cannot be written), or creates it when create is set. Raises DatabaseError.
    SqliteConnection(const QString& path, bool create);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }

    // Runs statements without parameters or results; doing names the work for
    // the error text.
    void exec(const char* sql, const QString& doing);

    // The error text for the last failure on this connection.
    QString errorText(int code, const QString& doing) const;

private:
    sqlite3* db_ = nullptr;
    QString path_;
};

// Words an operator can act on for an SQLite result code on the file at path.
QString sqliteErrorText(int code, const QString& sqliteMessage, const QString& doing,
                        const QString& path);

} // namespace kiv
