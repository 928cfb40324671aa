#include "WindowAccount.h"

#include "SyntheticFonts.h"
#include "sqlite3.h"

#include <QDir>

namespace kiv::test {

WindowAccount::WindowAccount(bool withTable) {
    writeSyntheticFonts(fonts.path());
    if (withTable) {
        makeTable(folder());
    }
}

RunConfig WindowAccount::config() {
    RunConfig c;
    c.pacing = {Pace::Reply, 30000, 0};
    c.fontFolder = fonts.path();
    c.databaseFolder = folder();
    c.portMap = [this] { return ports; };
    return c;
}

void WindowAccount::makeTable(const QString& folder) {
    QDir().mkpath(folder);
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/Kiv_ChanDisplay.db").toUtf8().constData(), &db);
    sqlite3_exec(db,
                 "create table Kiv_ChanDisplay (td integer, nameaddr text, unitaddr text, puaddr "
                 "text, name blob, unit blob);"
                 "insert into Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr) values (1, '0100', "
                 "'0140', '0180');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

QByteArray WindowAccount::storedName() const {
    sqlite3* db = nullptr;
    sqlite3_open((folder() + "/Kiv_ChanDisplay.db").toUtf8().constData(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "select name from Kiv_ChanDisplay where td = 1", -1, &stmt, nullptr);
    QByteArray name;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        name = QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, 0)),
                          sqlite3_column_bytes(stmt, 0));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return name;
}

} // namespace kiv::test
