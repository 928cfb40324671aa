#pragma once

#include "common/KivError.h"

namespace kiv {

// A device that cannot be opened or set up. The text says why in words an
// operator can act on; the component puts its own first words before it.
class SerialDeviceError : public KivError {
public:
    enum class Reason { NoDevice, PermissionDenied, Busy, NotSerial, SettingNotTaken, Other };

    SerialDeviceError(Reason reason, QString message)
        : KivError(std::move(message)), reason_(reason) {}

    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

} // namespace kiv
