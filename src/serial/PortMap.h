#pragma once

#include "CommTypes.h"

#include <QProcessEnvironment>
#include <QString>
#include <array>
#include <optional>

namespace kiv {

// Which device each of "COM1" ... "COM16" means. By default COMn is the n-th
// built-in port (/dev/ttyS<n-1>); the user's file sets any entry to any device
// (a USB adapter, a /dev/serial/by-id link), and KIVMETER_PORT_COMn overrides
// an entry for one run.
class PortMap {
public:
    enum class Source { Default, File, Environment };
    struct Entry {
        QString device;
        Source source = Source::Default;
    };

    // The default map.
    PortMap();

    // The map in force: the user's file, then the environment. Raises
    // KivError when the file is there but is not a regular file.
    static PortMap load(const QString& iniFile, const QProcessEnvironment& environment);

    // ~/.config/kivmeter/ports.ini, or where the platform keeps configuration.
    static QString configFile();
    static QString defaultDevice(TComPortNumber port);
    static QString entryName(TComPortNumber port);
    static QString environmentName(TComPortNumber port);
    // "COM3" or "com3" to pnCOM3; nothing for anything else.
    static std::optional<TComPortNumber> parseEntryName(const QString& name);
    // A bare device name such as "ttyUSB0" means the device in /dev.
    static QString normalisedDevice(const QString& device);

    // Set or remove an entry in the file; throws KivError when the file cannot
    // be written or is not a regular file.
    static void store(const QString& iniFile, TComPortNumber port, const QString& device);
    static void erase(const QString& iniFile, TComPortNumber port);

    const Entry& entry(TComPortNumber port) const;
    QString device(TComPortNumber port) const { return entry(port).device; }
    void set(TComPortNumber port, const QString& device, Source source = Source::File);

private:
    std::array<Entry, kPortCount> entries_;
};

} // namespace kiv
