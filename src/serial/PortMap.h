#pragma once

#include "CommTypes.h"

#include <QString>
#include <array>
#include <optional>

namespace kiv {

// Which device each of "COM1" ... "COM16" means, and where each entry came
// from. By default COMn is the n-th built-in port (/dev/ttyS<n-1>; on Windows
// the system's own COMn); the user's settings may set any entry to any device
// (a USB adapter, a /dev/serial/by-id link, another COM port).
class PortMap {
public:
    enum class Source { Default, File, Environment };
    struct Entry {
        QString device;
        Source source = Source::Default;
    };

    // The default map.
    PortMap();

    static QString defaultDevice(TComPortNumber port);
    static QString entryName(TComPortNumber port);
    static QString environmentName(TComPortNumber port);
    // "COM3" or "com3" to pnCOM3; nothing for anything else.
    static std::optional<TComPortNumber> parseEntryName(const QString& name);
    // The variable that overrides the entry for one run: KIVMETER_PORT_COMn.
    // A bare device name such as "ttyUSB0" means the device in /dev.
    static QString normalisedDevice(const QString& device);

    const Entry& entry(TComPortNumber port) const;
    QString device(TComPortNumber port) const { return entry(port).device; }
    void set(TComPortNumber port, const QString& device, Source source = Source::File);

private:
    std::array<Entry, kPortCount> entries_;
};

} // namespace kiv
