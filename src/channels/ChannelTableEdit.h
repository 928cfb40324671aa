#pragma once

#include "ChannelChange.h"
#include "StoredChannel.h"

#include <QList>
#include <QString>
#include <optional>

namespace kiv {

class ChannelTable;

// The channel table as the table window reads and writes it, over the
// table's own connection, so that a run reads every change at its next
// statement. Raises DatabaseError with the reason.
class ChannelTableEdit {
public:
    // Every row with its place in the file, in table order.
    static QList<StoredChannel> read(ChannelTable& table);
    // The whole change in one transaction; when any part of it fails, the
    // table is left as it was. An import or a delete is kept to be taken
    // back (see ChannelUndo); any other change forgets what was kept.
    static void apply(ChannelTable& table, const ChannelChange& change);
    // What undo() would take back, in the operator's words; nothing when none.
    static std::optional<QString> undoable(ChannelTable& table);
    // Takes the last import or delete back, in one transaction.
    static void undo(ChannelTable& table);
};

} // namespace kiv
