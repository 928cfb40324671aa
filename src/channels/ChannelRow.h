#pragma once

#include "common/FieldKind.h"

#include <QByteArray>

namespace kiv {

// The three start addresses of one channel, trimmed.
struct ChannelAddresses {
    QByteArray nameaddr, unitaddr, puaddr;

    // Where the field starts.
    const QByteArray& of(FieldKind field) const {
        return field == FieldKind::Name ? nameaddr : field == FieldKind::Unit ? unitaddr : puaddr;
    }
};

// One row of the channel table; texts are GB2312 bytes as stored.
struct ChannelRow {
    int td = 0;
    QByteArray nameaddr, unitaddr, puaddr, name, unit;

    bool operator==(const ChannelRow&) const = default;
};

} // namespace kiv
