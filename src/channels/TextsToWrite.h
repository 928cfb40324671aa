#pragma once

#include "ChannelRow.h"

#include <QByteArray>

namespace kiv {

// The texts the table window is to write into one channel, as GB2312 bytes,
// and whether the channel is ticked for the next batch. An empty text is a
// field that is not sent.
struct TextsToWrite {
    QByteArray name, unit, printUnit;
    bool ticked = false;

    bool hasText() const { return !name.isEmpty() || !unit.isEmpty() || !printUnit.isEmpty(); }
    // Whether writing them would change what the table says the meter shows:
    // a name or unit that, stored as a run stores it (trimmed), is not the
    // one stored. The table keeps no print unit, so what the meter prints
    // cannot be known: a print unit given always differs.
    bool differsFrom(const ChannelRow& stored) const;

    bool operator==(const TextsToWrite&) const = default;
};

} // namespace kiv
