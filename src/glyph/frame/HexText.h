#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace kiv {

// Digit value k (k = width..1, most significant first) of n by the meter's hex
// digit rule: (n rem 16^k) quot 16^(k-1), truncating toward zero, so a negative
// n can give a negative value, which no hex character stands for.
int hexDigitValue(std::int64_t n, int k);

// "0".."9", "A".."F" for 0..15; nothing for any other value.
std::optional<char> hexDigitChar(int value);

// The hex digits of n with the given width, or nothing when a digit is out of range.
std::optional<QByteArray> hexDigits(std::int64_t n, int width);

// Four hex digits and "H", or nothing when a digit is out of range.
std::optional<QByteArray> hexWordText(std::int32_t value);

// The value of the first four characters of an address text, by the meter's
// lenient rule (a character from "A" on counts as its code minus 55, any other
// as its code minus 48). Raises KivError for a text shorter than four characters.
std::int32_t addressValue(const QByteArray& addressText);

// The same length check, for code that copies the four characters as they stand.
void requireAddressText(const QByteArray& addressText);

} // namespace kiv
