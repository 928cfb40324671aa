#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace kiv::sim {

// The meter's 64 KiB display memory, all unlit (zero) at power-on. It also
// counts how often each byte was written, so that a test can see that a run
// wrote every byte of a field exactly once.
class DisplayMemory {
public:
    static constexpr std::size_t kSize = 0x10000;

    DisplayMemory();

    // Stores the bytes from address on; the address counter wraps at 64 KiB.
    void write(std::uint16_t address, std::span<const std::uint8_t> bytes);

    std::uint8_t at(std::uint16_t address) const { return bytes_[address]; }
    int writeCount(std::uint16_t address) const { return writes_[address]; }

    // length bytes from address; raises KivError when the range passes the end.
    std::span<const std::uint8_t> range(std::size_t address, std::size_t length) const;

    // A hex dump of a range, 16 bytes a line: "0100: 00 FF ...". Raises
    // KivError like range().
    QString hexDump(std::size_t address, std::size_t length) const;

    void clear();

private:
    std::vector<std::uint8_t> bytes_;
    std::vector<int> writes_;
};

} // namespace kiv::sim
