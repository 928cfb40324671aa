/*
 * Hands out fake devices for the paths registered with add, which must come before open. Each
 * attempt is logged, failed ones included.
 */
#include "FakeSerialDeviceFactory.h"

#include "serial/SerialDeviceError.h"

namespace kiv::test {

std::shared_ptr<FakeLine> FakeSerialDeviceFactory::add(const QString& path) {
    auto line = std::make_shared<FakeLine>();
    lines_.insert(path, line);
    return line;
}

std::unique_ptr<SerialDevice> FakeSerialDeviceFactory::open(const QString& path) {
    using Reason = SerialDeviceError::Reason;
    openedPaths << path;
    // The exchange empties openError, so it fails one open only. It is checked before the path, so
    // even an unknown path reports it.
    if (openError) {
        const auto error = *std::exchange(openError, std::nullopt);
        throw SerialDeviceError(static_cast<Reason>(error.first), error.second);
    }
    const auto line = lines_.value(path);
    if (!line) {
        throw SerialDeviceError(Reason::NoDevice, QStringLiteral("no such device"));
    }
    if (line->open) {
        throw SerialDeviceError(Reason::Busy, QStringLiteral("in use"));
    }
    return std::make_unique<FakeSerialDevice>(path, line);
}

} // namespace kiv::test
