/*
 * Lays out, checks and reads back the write frame, using one set of offsets for both directions.
 * build fills the area, lays device, command, address and data, and computes the check value last,
 * since it covers all of these. read accepts only what matches the layout, in upper-case hex and
 * with the right check value. bytes builds into a local area and gives an empty array when the
 * address or the device has no digits.
 */
#include "WriteFrame.h"

#include "HexText.h"

#include <algorithm>

namespace kiv {
namespace {

constexpr std::size_t kDeviceAt = 1;
constexpr std::size_t kCommandAt = 3;
constexpr std::size_t kAddressAt = 5;
constexpr std::size_t kDataAt = 9;
constexpr std::size_t kCheckAt = 17;
constexpr std::size_t kEndAt = 19;
constexpr char kCommand[] = "W4";

// The value must be 0 to 15, as the optional is used untested; layByte keeps to this by passing
// only half a byte at a time.
std::uint8_t digit(int value) {
    return static_cast<std::uint8_t>(*hexDigitChar(value));
}

void layByte(std::span<std::uint8_t> area, std::size_t at, std::uint8_t value) {
    area[at] = digit(value >> 4);
    area[at + 1] = digit(value & 0x0F);
}

// Covers the characters as sent, not the values they stand for, and leaves out the "@". For device
// 01, address "0000" and four zero data bytes the zeros cancel out, leaving '0' ^ '1' ^ 'W' ^ '4'
// = 0x62, laid as "62".
std::uint8_t checkValue(std::span<const std::uint8_t> frame) {
    std::uint8_t check = 0;
    for (std::size_t i = kDeviceAt; i < kCheckAt; ++i) {
        check ^= frame[i];
    }
    return check;
}

// The value of count upper-case hex digits from at; nothing when one is not.
std::optional<int> readDigits(QByteArrayView bytes, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = bytes[static_cast<qsizetype>(i)];
        int d = 0;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * 16 + d;
    }
    return value;
}

} // namespace

void WriteFrame::start(std::span<std::uint8_t> area) {
    std::fill(area.begin(), area.end(), kFiller);
    area[0] = '@';
}

bool WriteFrame::build(std::span<std::uint8_t> area, int device, const QByteArray& addressText,
                       const std::array<std::uint8_t, 4>& data) {
    // Checked before the area is touched, so a text that is too short leaves the earlier contents
    // in place.
    requireAddressText(addressText);
    start(area);
    for (int k = 2; k >= 1; --k) {
        const auto c = hexDigitChar(hexDigitValue(device, k));
        if (!c) {
            return false;
        }
        // k runs from the high digit down, so k = 2 goes to offset 1 and k = 1 to offset 2. A
        // device above 255 keeps only its low two digits: 256 is laid as "00".
        area[kDeviceAt + static_cast<std::size_t>(2 - k)] = static_cast<std::uint8_t>(*c);
    }
    area[kCommandAt] = kCommand[0];
    area[kCommandAt + 1] = kCommand[1];
    for (std::size_t i = 0; i < 4; ++i) {
        area[kAddressAt + i] = static_cast<std::uint8_t>(addressText[static_cast<qsizetype>(i)]);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        layByte(area, kDataAt + 2 * i, data[i]);
    }
    layByte(area, kCheckAt, checkValue(area));
    area[kEndAt] = 0x0D;
    return true;
}

std::optional<WriteFrame> WriteFrame::read(QByteArrayView bytes) {
    // The length test has to come first, because the index tests after it rely on all 20 bytes
    // being there.
    if (static_cast<std::size_t>(bytes.size()) != kLength || bytes[0] != '@' ||
        bytes[kCommandAt] != kCommand[0] || bytes[kCommandAt + 1] != kCommand[1] ||
        bytes[kEndAt] != '\r') {
        return std::nullopt;
    }
    const auto device = readDigits(bytes, kDeviceAt, 2);
    const auto address = readDigits(bytes, kAddressAt, 4);
    const auto check = readDigits(bytes, kCheckAt, 2);
    if (!device || !address || !check) {
        return std::nullopt;
    }
    WriteFrame frame{*device, *address, {}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto value = readDigits(bytes, kDataAt + 2 * i, 2);
        if (!value) {
            return std::nullopt;
        }
        frame.data[i] = static_cast<std::uint8_t>(*value);
    }
    // The XOR runs over the received characters themselves, so it is compared with the number that
    // the two check digits give.
    const auto raw = std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), kLength);
    if (checkValue(raw) != *check) {
        return std::nullopt;
    }
    return frame;
}

// The address is limited to four digits in the same way as the device to two: higher digits are
// dropped, and a negative digit gives the empty result.
QByteArray WriteFrame::bytes() const {
    const auto addressText = hexDigits(address, 4);
    std::array<std::uint8_t, kLength> area{};
    if (!addressText || !build(area, device, *addressText, data)) {
        return {};
    }
    return QByteArray(reinterpret_cast<const char*>(area.data()), kLength);
}

} // namespace kiv
