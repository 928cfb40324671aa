#pragma once

#include <QString>
#include <optional>

namespace kiv {

// Whether another program holds a serial device, told without opening it
// where opening would change its lines: the lock that kivmeter takes is read
// from the kernel's list of locks; a pseudo-terminal, which has no lines, is
// also opened to see whether it is held exclusively (TIOCEXCL).
class DeviceHold {
public:
    // "in use by another program (process 1234 holds its lock)"; nothing
    // when the device is free as far as can be told.
    static std::optional<QString> heldBy(const QString& path);
};

} // namespace kiv
