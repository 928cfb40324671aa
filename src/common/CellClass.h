#pragma once

namespace kiv {

// The class of a field text by which of its first four bytes are high (160
// or more): the five accepted patterns, a text no field takes, an empty text.
enum class CellClass : int {
    Empty = -1,
    Invalid = 0,
    HanziTwoSingle = 1,    // high high low low
    SingleHanziSingle = 2, // low high high low
    TwoSingleHanzi = 3,    // low low high high
    FourSingle = 4,        // low low low low
    TwoHanzi = 5,          // high high high high
};

inline bool isGlyphFieldClass(CellClass cellClass) {
    return static_cast<int>(cellClass) >= 1 && static_cast<int>(cellClass) <= 5;
}

} // namespace kiv
