#pragma once

#include "ChannelRow.h"
#include "StoredChannel.h"

#include <QList>
#include <QString>

namespace kiv {

// One change to the channel table, written as one transaction: all of it or
// nothing. A row that is edited or removed must still be as it was read (its
// channel number and addresses), else another program changed it meanwhile
// and nothing is written.
struct ChannelChange {
    struct Edit {
        qint64 id = 0;
        ChannelRow before;
        // Its channel number and addresses are written; the stored texts stay.
        ChannelRow after;
    };

    // Every row goes first (an import replaces the table).
    bool replaceAll = false;
    // The rows added are those of a table of an older installation, taken as
    // they are: a channel on several rows stays so.
    bool addedAsRead = false;
    QList<StoredChannel> removed;
    QList<Edit> edits;
    QList<ChannelRow> added;
    // An import or a delete can be taken back; this says what it was, in
    // the operator's words ("删除通道 3").
    QString what;

    bool isEmpty() const {
        return !replaceAll && removed.isEmpty() && edits.isEmpty() && added.isEmpty();
    }
};

} // namespace kiv
