#pragma once

#include <cstdlib>

namespace kiv::fuzz {

// A property that failed is a finding: abort, so that libFuzzer keeps the input.
inline void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace kiv::fuzz
