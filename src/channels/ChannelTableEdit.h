#pragma once

#include "ChannelChange.h"
#include "StoredChannel.h"

#include <QList>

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
    // table is left as it was.
    static void apply(ChannelTable& table, const ChannelChange& change);
};

} // namespace kiv
