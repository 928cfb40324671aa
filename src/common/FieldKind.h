#pragma once

namespace kiv {

// The fields of a channel that a run writes: the display name and the display
// unit, drawn as glyphs, and the print unit, four characters for the printer.
enum class FieldKind { Name, Unit, PrintUnit };

} // namespace kiv
