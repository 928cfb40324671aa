#pragma once

#include "ChannelTable.h"
#include "TableDialogs.h"

#include <QString>
#include <functional>

namespace kiv {

class Dialogs;

// The window's start-up with the channel table. Where there is no table at
// all (no file of its name, or no folder), the operator chooses first: make
// it from the meter manual's address list, import a Paradox table of an
// older installation, another folder, or quit. A new table goes into the
// table's own folder (the user's data folder unless set otherwise). A table
// that is there but cannot be read, and another folder, take the system's
// message and folder prompt as before; a folder entered there that holds no
// table at all leads back to the choice. A Paradox table found in the folder
// is shown row by row before it is imported.
class FirstStart {
public:
    FirstStart(ChannelTable& table, Dialogs& dialogs, TableDialogs& tableDialogs);

    // Whether the table's folder holds nothing of its name (not even a link).
    static bool tableMissing(const ChannelTable& table);

    // True once the probe succeeded; false when the operator quit, here or at
    // the folder prompt. probeFailed as for ChannelTable::ConnectChannelTable.
    bool connect(const ChannelTable::ProbeFailed& probeFailed = {});

private:
    // Makes the table from rows the operator chose; false when nothing was written.
    bool make(TableDialogs::TableFile kind);
    QString folderShown() const;

    ChannelTable& table_;
    Dialogs& dialogs_;
    TableDialogs& tableDialogs_;
};

} // namespace kiv
