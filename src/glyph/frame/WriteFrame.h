#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace kiv {

// The one message the meter is sent, and the one place its layout is written
// down: "@", the device number in two hex digits, "W4", four address
// characters, the four data bytes in hex, the check value (the XOR of bytes 1
// to 16) in hex, CR. Hex digits are upper case.
struct WriteFrame {
    static constexpr std::size_t kLength = 20;
    // What a build leaves in the area around and behind the frame.
    static constexpr std::uint8_t kFiller = 4;

    int device = 0;
    int address = 0;
    std::array<std::uint8_t, 4> data{};

    // Fills the area with the filler and lays the "@": all that a build leaves
    // when the device number cannot be read.
    static void start(std::span<std::uint8_t> area);
    // Lays a frame from the start of the area (at least kLength bytes), the
    // rest of it filler. The first four characters of the address text go as
    // they stand; a shorter text raises KivError before anything is laid. A
    // device number with a digit out of range (a negative one that is no
    // multiple of 256) stops the build: false, and the area holds "@", the high
    // digit when that one was in range, and the filler.
    static bool build(std::span<std::uint8_t> area, int device, const QByteArray& addressText,
                      const std::array<std::uint8_t, 4>& data);
    // The frame that the bytes are: exactly kLength bytes of the layout above
    // with its check value; nothing for anything else.
    static std::optional<WriteFrame> read(QByteArrayView bytes);

    // The frame's kLength bytes; empty when the device number has no two
    // digits (see build).
    QByteArray bytes() const;

    bool operator==(const WriteFrame&) const = default;
};

} // namespace kiv
