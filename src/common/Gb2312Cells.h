#pragma once

#include <cstdint>

namespace kiv {

// Which two-byte codes GB2312 assigns: its 682 symbols and 6763 characters.
// Where a converter serves a larger code page (GBK, code page 936) this is
// what keeps a text to GB2312.
class Gb2312Cells {
public:
    static bool assigned(std::uint8_t lead, std::uint8_t trail);
};

} // namespace kiv
