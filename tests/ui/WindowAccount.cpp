/*
 * Builds a throwaway account in temporary folders: synthetic fonts, an optional one-channel table,
 * and a run configuration pointing at both.
 */
#include "WindowAccount.h"

#include "support/ReplyPace.h"
#include "support/SqlFile.h"
#include "support/SyntheticFonts.h"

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
    c.pacing = kAnsweredPace;
    c.fontFolder = fonts.path();
    c.databaseFolder = folder();
    // Reads ports at each call, so a test may set a port after taking the configuration; the
    // account must outlive its users.
    c.portMap = [this] { return ports; };
    return c;
}

void WindowAccount::makeTable(const QString& folder) {
    QDir().mkpath(folder);
    // The insert leaves out name and unit, so both start as NULL.
    execSql(folder + "/Kiv_ChanDisplay.db",
            "create table Kiv_ChanDisplay (td integer, nameaddr text, unitaddr text, puaddr text, "
            "name blob, unit blob);"
            "insert into Kiv_ChanDisplay (td, nameaddr, unitaddr, puaddr) values (1, '0100', "
            "'0140', '0180');");
}

QByteArray WindowAccount::storedName() const {
    return queryBytes(folder() + "/Kiv_ChanDisplay.db",
                      "select name from Kiv_ChanDisplay where td = 1");
}

} // namespace kiv::test
