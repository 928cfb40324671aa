/*
 * Keeps a table from COM number to device path and converts between the zero-based port number,
 * the COM name a user sees and the path to open. The constructor gives every entry its default,
 * and set replaces one entry together with its source. Device strings are stored as given, so a
 * caller that wants a bare name resolved runs normalisedDevice first.
 */
#include "PortMap.h"

namespace kiv {

namespace {

std::size_t indexOf(TComPortNumber port) {
    return static_cast<std::size_t>(port);
}

TComPortNumber portAt(int index) {
    return static_cast<TComPortNumber>(index);
}

} // namespace

PortMap::PortMap() {
    for (int i = 0; i < kPortCount; ++i) {
        entries_[static_cast<std::size_t>(i)] = {defaultDevice(portAt(i)), Source::Default};
    }
}

QString PortMap::defaultDevice(TComPortNumber port) {
#ifdef Q_OS_WIN
    // Windows's own ports.
    return entryName(port);
#else
    return QStringLiteral("/dev/ttyS%1").arg(static_cast<int>(port));
#endif
}

QString PortMap::entryName(TComPortNumber port) {
    return QStringLiteral("COM%1").arg(static_cast<int>(port) + 1);
}

QString PortMap::environmentName(TComPortNumber port) {
    return QStringLiteral("KIVMETER_PORT_") + entryName(port);
}

std::optional<TComPortNumber> PortMap::parseEntryName(const QString& name) {
    const QString upper = name.trimmed().toUpper();
    if (!upper.startsWith(QLatin1String("COM"))) {
        return std::nullopt;
    }
    bool ok = false;
    const QString digits = upper.mid(3);
    const int n = digits.toInt(&ok);
    // The round trip through QString::number refuses spellings that toInt accepts: the digits "03"
    // give 3, which prints as "3" and differs, so COM03 is no entry name.
    if (!ok || n < 1 || n > kPortCount || digits != QString::number(n)) {
        return std::nullopt;
    }
    return portAt(n - 1);
}

QString PortMap::normalisedDevice(const QString& device) {
#ifdef Q_OS_WIN
    // "com12" is the port COM12; a device path (\\.\...) stays as it is.
    if (parseEntryName(device)) {
        return device.trimmed().toUpper();
    }
    return device;
#else
    if (device.contains(u'/')) {
        return device;
    }
    return QStringLiteral("/dev/") + device;
#endif
}

const PortMap::Entry& PortMap::entry(TComPortNumber port) const {
    // at() throws std::out_of_range for a port number cast from outside the table.
    return entries_.at(indexOf(port));
}

void PortMap::set(TComPortNumber port, const QString& device, Source source) {
    entries_.at(indexOf(port)) = {device, source};
}

} // namespace kiv
