/*
 * Holds the bytes and, in a second vector of the same length, how often each was written; both are
 * indexed by the same address, so whatever changes one must keep the other in step.
 */
#include "DisplayMemory.h"

#include "common/KivError.h"

#include <QCoreApplication>
#include <algorithm>

namespace kiv::sim {

DisplayMemory::DisplayMemory() : bytes_(kSize, 0), writes_(kSize, 0) {}

void DisplayMemory::write(std::uint16_t address, std::span<const std::uint8_t> bytes) {
    for (std::uint8_t b : bytes) {
        bytes_[address] = b;
        ++writes_[address];
        // The 16-bit address wraps by itself: after 0xFFFF comes 0, so neither index can reach
        // kSize.
        ++address;
    }
}

std::span<const std::uint8_t> DisplayMemory::range(std::size_t address, std::size_t length) const {
    // Comparing length with the room left avoids a sum that could overflow. Address kSize with
    // length 0 passes and gives an empty span.
    if (address > kSize || length > kSize - address) {
        throw KivError(
            QCoreApplication::translate("DisplayMemory",
                                        "The range of %1 bytes from %2 passes the end of the "
                                        "display memory.")
                .arg(length)
                .arg(QStringLiteral("%1").arg(address, 4, 16, QLatin1Char('0')).toUpper()));
    }
    return std::span(bytes_).subspan(address, length);
}

QString DisplayMemory::hexDump(std::size_t address, std::size_t length) const {
    const auto bytes = range(address, length);
    QString out;
    for (std::size_t line = 0; line < bytes.size(); line += 16) {
        out += QStringLiteral("%1:").arg(address + line, 4, 16, QLatin1Char('0')).toUpper();
        // The last line may be short: 20 bytes print as 16 and 4.
        for (std::size_t i = line; i < std::min(bytes.size(), line + 16); ++i) {
            out += QStringLiteral(" %1").arg(bytes[i], 2, 16, QLatin1Char('0')).toUpper();
        }
        out += u'\n';
    }
    return out;
}

void DisplayMemory::clear() {
    std::fill(bytes_.begin(), bytes_.end(), 0);
    std::fill(writes_.begin(), writes_.end(), 0);
}

} // namespace kiv::sim
