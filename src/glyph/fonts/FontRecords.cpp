/*
 * Maps a two-byte code to its record and then to a byte position in the hanzi file, with the two
 * exceptions applied only in the Remapped order.
 */
#include "FontRecords.h"

namespace kiv {

std::optional<std::int64_t> remappedRecordNumber(std::uint8_t lead, std::uint8_t trail) {
    if (lead == 0xC9 && trail == 0xCF) {
        // (0xB2 - 161) * 94 + (0xFD - 161) = 17 * 94 + 92 = 1690.
        return 1690; // the record of B2FD
    }
    if (lead == 0xC8 && trail == 0xF3) {
        // (0xBB - 161) * 94 + (0xD4 - 161) = 26 * 94 + 51 = 2495.
        return 2495; // the record of BBD4
    }
    return std::nullopt;
}

std::int64_t hanziRecordNumber(std::uint8_t lead, std::uint8_t trail, RecordOrder order) {
    if (order == RecordOrder::Remapped) {
        if (const auto record = remappedRecordNumber(lead, trail)) {
            return *record;
        }
    }
    return (std::int64_t{lead} - 161) * 94 + (std::int64_t{trail} - 161);
}

std::int64_t hanziReadPosition(std::uint8_t lead, std::uint8_t trail, RecordOrder order) {
    const std::int64_t position = hanziRecordNumber(lead, trail, order) * kHanziRecordSize;
    return position < 0 ? 0 : position;
}

} // namespace kiv
