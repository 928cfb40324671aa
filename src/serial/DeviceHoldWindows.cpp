#include "DeviceHold.h"

namespace kiv {

// Windows opens a COM port for one program only: opening it tells, with the
// system's own words, that another holds it.
std::optional<QString> DeviceHold::heldBy(const QString&) {
    return std::nullopt;
}

} // namespace kiv
