#pragma once

namespace kiv {

// The two glyph fields of a channel: the display name and the display unit.
enum class FieldKind { Name, Unit };

} // namespace kiv
