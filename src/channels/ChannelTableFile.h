#pragma once

#include "ChannelRow.h"

#include <QList>
#include <QString>

namespace kiv {

// Writes a new channel table file. The rows go into a temporary file beside
// the target, committed and synced, which then takes the target's name only
// if that name is still free: a table is never half written and an existing
// one is never replaced.
class ChannelTableFile {
public:
    // Creates folder/Kiv_ChanDisplay.db (and the folder when missing). Raises
    // DatabaseError, also when the file exists already.
    static void create(const QString& folder, const QList<ChannelRow>& rows);
    // Writes path, which must not exist, by the same steps.
    static void createAt(const QString& path, const QList<ChannelRow>& rows);

    // Renames from to to unless to exists; 0 or the errno.
    static int renameNoReplace(const QString& from, const QString& to);
    static QString errorText(int error);
    // Makes the renames in folder durable.
    static void syncFolder(const QString& folder);
};

} // namespace kiv
