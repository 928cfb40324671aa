#pragma once

#include "FieldKind.h"

#include <QByteArray>
#include <optional>

namespace kiv {

// The texts to write into one channel, GB2312 bytes as they stand (a blank is
// a cell of its own); a field without a text is not sent. The window's run,
// the table window, a sheet and the table's record all carry them so.
struct ChannelTexts {
    std::optional<QByteArray> name, unit, printUnit;

    const std::optional<QByteArray>& of(FieldKind field) const {
        return field == FieldKind::Name ? name : field == FieldKind::Unit ? unit : printUnit;
    }
    std::optional<QByteArray>& of(FieldKind field) {
        return field == FieldKind::Name ? name : field == FieldKind::Unit ? unit : printUnit;
    }
    bool any() const { return name || unit || printUnit; }
    // The frames they take: 16 for a name or a unit, 1 for a print unit.
    int frames() const { return (name ? 16 : 0) + (unit ? 16 : 0) + (printUnit ? 1 : 0); }

    bool operator==(const ChannelTexts&) const = default;
};

} // namespace kiv
