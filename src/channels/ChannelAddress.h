#pragma once

#include "common/FieldKind.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kiv {

// The rule a field's start address meets before a frame goes to it: four
// upper-case hex digits, optionally followed by "H", and room for the whole
// field below FFFF (the meter wraps a write past FFFF into 0000, over another
// field). The run, restore and the channel-table window all check with it.
class ChannelAddress {
public:
    // The fields of a channel in the order a run sends them.
    static constexpr FieldKind kFields[] = {FieldKind::Name, FieldKind::Unit, FieldKind::PrintUnit};

    // The addresses a field covers from its start: 64 for a name or unit, 4
    // for a print unit.
    static int span(FieldKind field);
    // Why the (trimmed) address cannot take the field's frames; nothing when it can.
    static std::optional<QString> fault(FieldKind field, const QByteArray& address);
    // The start of an address of the right form, room or not.
    static std::optional<int> start(const QByteArray& address);

    // "name", "unit", "print unit".
    static QString fieldName(FieldKind field);
    // 显示名称, 显示单位, 打印单位.
    static QString caption(FieldKind field);
};

} // namespace kiv
