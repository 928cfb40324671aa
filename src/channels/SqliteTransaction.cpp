#include "SqliteTransaction.h"

#include "SqliteConnection.h"

namespace kiv {

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, const QString& doing)
    : connection_(connection), doing_(doing) {
    connection_.exec("BEGIN IMMEDIATE", doing_);
}

SqliteTransaction::~SqliteTransaction() {
    if (!open_) {
        return;
    }
    try {
        connection_.exec("ROLLBACK", doing_);
    } catch (...) {
        // The error that ended the work is the one to report; SQLite may have
        // rolled back already.
    }
}

void SqliteTransaction::commit() {
    end("COMMIT");
}

void SqliteTransaction::rollback() {
    end("ROLLBACK");
}

// A COMMIT that fails leaves the transaction open: the destructor rolls it back.
void SqliteTransaction::end(const char* sql) {
    connection_.exec(sql, doing_);
    open_ = false;
}

} // namespace kiv
