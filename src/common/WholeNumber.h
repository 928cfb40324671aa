#pragma once

#include <QString>
#include <optional>

namespace kiv {

// A whole decimal number from low to high, or nothing: an optional sign and
// up to ten digits, nothing around them.
std::optional<int> parseWholeNumber(const QString& text, int low, int high);

// The range a whole-number setting takes, whichever source gives it.
struct WholeRange {
    int low = 0;
    int high = 0;

    std::optional<int> parse(const QString& text) const {
        return parseWholeNumber(text, low, high);
    }
    bool contains(int value) const { return value >= low && value <= high; }
};

// The channel numbers a run is given.
inline constexpr WholeRange kChannelNumbers{0, 1 << 30};

} // namespace kiv
