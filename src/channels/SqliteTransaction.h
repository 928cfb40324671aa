#pragma once

#include <QString>

namespace kiv {

class SqliteConnection;

// One write transaction. It takes the write lock first (BEGIN IMMEDIATE), so
// a locked or read-only file fails before anything is changed; whatever is
// not committed is rolled back when it ends, an error on the way out included.
class SqliteTransaction {
public:
    SqliteTransaction(SqliteConnection& connection, const QString& doing);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // Raise DatabaseError; either ends the transaction.
    void commit();
    void rollback();

private:
    void end(const char* sql);

    SqliteConnection& connection_;
    QString doing_;
    bool open_ = true;
};

} // namespace kiv
