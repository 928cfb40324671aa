/*
 * Writes numbers as upper-case hex digit by digit and reads four-character address texts back.
 * Writing fails as a whole when one digit has no character, so no caller gets a partial text.
 */
#include "HexText.h"

#include "common/KivError.h"
#include "common/ShownText.h"

#include <QCoreApplication>

namespace kiv {

// For n = 0x1A3 (419) and k = 2: 419 % 256 = 163, and 163 / 16 = 10, the digit "A". For n = -1 and
// k = 1 the result is -1, which hexDigitChar refuses.
int hexDigitValue(std::int64_t n, int k) {
    const std::int64_t upper = std::int64_t{1} << (4 * k);
    const std::int64_t lower = std::int64_t{1} << (4 * (k - 1));
    return static_cast<int>((n % upper) / lower);
}

std::optional<char> hexDigitChar(int value) {
    if (value < 0 || value > 15) {
        return std::nullopt;
    }
    return static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
}

// Digits above the width are dropped without failure: 0x12345 at width 4 gives "2345".
std::optional<QByteArray> hexDigits(std::int64_t n, int width) {
    QByteArray out;
    for (int k = width; k >= 1; --k) {
        const auto c = hexDigitChar(hexDigitValue(n, k));
        if (!c) {
            return std::nullopt;
        }
        out.append(*c);
    }
    return out;
}

std::optional<QByteArray> hexWordText(std::int32_t value) {
    auto digits = hexDigits(value, 4);
    if (!digits) {
        return std::nullopt;
    }
    return *digits + 'H';
}

void requireAddressText(const QByteArray& addressText) {
    if (addressText.size() < 4) {
        // Only a malformed channel-table entry can be this short; reading past it
        // would send whatever follows in memory, so the run stops here instead.
        throw KivError(QCoreApplication::translate(
                           "HexText", "通道表中的地址%1不足四位，请检查通道设置数据库!")
                           .arg(ShownText::bytes(addressText, u'"')));
    }
}

std::int32_t addressValue(const QByteArray& addressText) {
    requireAddressText(addressText);
    std::int32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const int code = static_cast<unsigned char>(addressText[i]);
        // "C000" gives 12 * 4096 = 49152. No character is refused, so a lower-case "a" (97) counts
        // as 42.
        value = value * 16 + (code >= 0x41 ? code - 55 : code - 48);
    }
    return value;
}

} // namespace kiv
