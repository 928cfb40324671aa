#pragma once

#include <cstdint>

namespace kiv {

constexpr std::int64_t kHanziRecordSize = 32;
constexpr std::int64_t kAsciiRecordSize = 16;

// Record number of a GB2312 code in hzk16: (lead-161)*94 + (trail-161), except
// two codes that read another code's record. May be negative.
std::int64_t hanziRecordNumber(std::uint8_t lead, std::uint8_t trail);

// Byte position read for a code; a negative position is refused by the file
// system and the read starts at 0.
std::int64_t hanziReadPosition(std::uint8_t lead, std::uint8_t trail);

} // namespace kiv
