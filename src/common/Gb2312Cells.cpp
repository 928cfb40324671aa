#include "Gb2312Cells.h"

#include <array>

namespace kiv {
namespace {

// The assigned cells of each row of symbols, as runs of trail bytes.
struct Run {
    std::uint8_t lead, first, last;
};

constexpr std::array<Run, 15> kSymbolRuns = {{
    {0xA1, 0xA1, 0xFE}, // punctuation and signs
    {0xA2, 0xB1, 0xE2}, // numbered forms
    {0xA2, 0xE5, 0xEE},
    {0xA2, 0xF1, 0xFC},
    {0xA3, 0xA1, 0xFE}, // full-width ASCII
    {0xA4, 0xA1, 0xF3}, // hiragana
    {0xA5, 0xA1, 0xF6}, // katakana
    {0xA6, 0xA1, 0xB8}, // Greek
    {0xA6, 0xC1, 0xD8},
    {0xA7, 0xA1, 0xC1}, // Cyrillic
    {0xA7, 0xD1, 0xF1},
    {0xA8, 0xA1, 0xBA}, // pinyin
    {0xA8, 0xC5, 0xE9}, // bopomofo
    {0xA9, 0xA4, 0xEF}, // box drawing
    {0xD7, 0xA1, 0xF9}, // the last row of the first level of characters is short
}};

} // namespace

bool Gb2312Cells::assigned(std::uint8_t lead, std::uint8_t trail) {
    if (trail < 0xA1 || trail > 0xFE) {
        return false;
    }
    for (const Run& run : kSymbolRuns) {
        if (run.lead == lead && trail >= run.first && trail <= run.last) {
            return true;
        }
    }
    if (lead == 0xD7 || (lead >= 0xA1 && lead <= 0xA9)) {
        return false;
    }
    // Rows 16 to 87: the characters.
    return lead >= 0xB0 && lead <= 0xF7;
}

} // namespace kiv
