#pragma once

#include "common/KivError.h"

namespace kiv {

// The serial component's errors: its own text ("Error opening serial port"),
// and as the detail the port and the reason.
class ECommError : public KivError {
public:
    using KivError::KivError;
};

} // namespace kiv
