/*
 * Holds one fixed block of bytes and hands out fixed-size views into it, so writers through
 * different areas share the same storage. The three areas do not overlap: frame 0 to 40, hanzi 62
 * to 93, ASCII 94 to 109. Bytes 41 to 61, 110 and 111 belong to no area and show only through
 * bytes().
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace kiv {

// The 112-byte work area: zero when made, never cleared as a whole.
class WorkBuffer {
public:
    static constexpr std::size_t kSize = 112;
    static constexpr std::size_t kFrameStart = 0;
    static constexpr std::size_t kFrameSize = 41;
    static constexpr std::size_t kHanziStart = 62;
    static constexpr std::size_t kHanziSize = 32;
    static constexpr std::size_t kAsciiStart = 94;
    static constexpr std::size_t kAsciiSize = 16;

    WorkBuffer() = default;

    std::span<std::uint8_t, kFrameSize> frameArea() {
        return std::span(data_).subspan<kFrameStart, kFrameSize>();
    }
    std::span<std::uint8_t, kHanziSize> hanziArea() {
        return std::span(data_).subspan<kHanziStart, kHanziSize>();
    }
    std::span<std::uint8_t, kAsciiSize> asciiArea() {
        return std::span(data_).subspan<kAsciiStart, kAsciiSize>();
    }
    std::span<const std::uint8_t, kSize> bytes() const { return data_; }

private:
    std::array<std::uint8_t, kSize> data_{};
};

} // namespace kiv
