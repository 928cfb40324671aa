/*
 * XORs the body's bytes into a two-digit check: the body AB (0x41, 0x42) gives @AB03 and CR.
 */
#include "FrameText.h"

#include <cstdint>

namespace kiv::test {

QByteArray framed(const QByteArray& body) {
    std::uint8_t sum = 0;
    for (const char c : body) {
        sum ^= static_cast<std::uint8_t>(c);
    }
    return "@" + body + QByteArray::number(sum, 16).rightJustified(2, '0').toUpper() + "\r";
}

} // namespace kiv::test
