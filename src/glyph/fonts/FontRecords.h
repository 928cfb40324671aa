#pragma once

#include <cstdint>
#include <optional>

namespace kiv {

constexpr std::int64_t kHanziRecordSize = 32;
constexpr std::int64_t kAsciiRecordSize = 16;

// How a font folder's hzk16 orders its records. The font files of the old
// installation keep the glyphs of C9CF and C8F3 in the records of B2FD and
// BBD4; a standard font (the generated one) keeps every glyph in its own record.
enum class RecordOrder { Own, Remapped };

// The record that the old font files hold the glyph of a code in, for the two
// codes that they keep elsewhere.
std::optional<std::int64_t> remappedRecordNumber(std::uint8_t lead, std::uint8_t trail);

// Record number of a GB2312 code in hzk16: (lead-161)*94 + (trail-161), except
// for the two remapped codes when the folder is in that order. May be negative.
std::int64_t hanziRecordNumber(std::uint8_t lead, std::uint8_t trail, RecordOrder order);

// Byte position read for a code; a negative position is refused by the file
// system and the read starts at 0.
std::int64_t hanziReadPosition(std::uint8_t lead, std::uint8_t trail, RecordOrder order);

} // namespace kiv
