#pragma once

#include "FakeSerialDevice.h"

#include <QMap>
#include <QStringList>

namespace kiv::test {

// Opens fake lines by path. A path without a line is no such device; an open
// line is busy; openError, when set, is what the next open throws.
class FakeSerialDeviceFactory : public SerialDeviceFactory {
public:
    FakeSerialDeviceFactory() = default;

    std::shared_ptr<FakeLine> add(const QString& path);
    std::unique_ptr<SerialDevice> open(const QString& path) override;

    QStringList openedPaths;
    std::optional<std::pair<int, QString>> openError; // reason, text

private:
    QMap<QString, std::shared_ptr<FakeLine>> lines_;
};

} // namespace kiv::test
