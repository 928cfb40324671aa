#pragma once

#include "ChannelRow.h"

#include <QList>
#include <QString>

namespace kiv {

// One-way import of a Paradox channel table of an older installation into a
// new SQLite table. The legacy file is only ever read.
class LegacyImport {
public:
    // The channel rows of a Paradox table, after its whole structure was
    // checked. Raises DatabaseError, also for a Paradox table that is no
    // channel table.
    static QList<ChannelRow> readChannelRows(const QString& legacyPath);

    // Writes folder/Kiv_ChanDisplay.db from legacyPath, which stays as it is.
    // When legacyPath is that very file, it is renamed to the backup name first
    // (see importInPlace).
    static void importFile(const QString& legacyPath, const QString& folder);

    // folder/Kiv_ChanDisplay.db is a Paradox table: it becomes
    // folder/Kiv_ChanDisplay.paradox.db and a new SQLite table takes its name.
    // Returns the backup's path.
    static QString importInPlace(const QString& folder);
};

} // namespace kiv
