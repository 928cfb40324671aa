#pragma once

#include "ChannelRow.h"

#include <QtGlobal>

namespace kiv {

// A row of the channel table as read, with its place in the table file (its
// rowid), by which a change finds it again.
struct StoredChannel {
    qint64 id = 0;
    ChannelRow row;

    bool operator==(const StoredChannel&) const = default;
};

} // namespace kiv
