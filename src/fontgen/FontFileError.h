#pragma once

#include "common/KivError.h"

namespace kiv {

// A font file that cannot be read or does not hold what it should.
class FontFileError : public KivError {
public:
    using KivError::KivError;
};

} // namespace kiv
