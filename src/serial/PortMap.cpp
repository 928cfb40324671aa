#include "PortMap.h"

#include "FileKind.h"
#include "KivError.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kiv {

namespace {

std::size_t indexOf(TComPortNumber port) {
    return static_cast<std::size_t>(port);
}

TComPortNumber portAt(int index) {
    return static_cast<TComPortNumber>(index);
}

// QSettings would open a FIFO and wait for a writer, for ever, and its save
// would put a plain file in place of a device.
void checkRegular(const QString& iniFile) {
    if (const auto why = FileKind::notRegular(iniFile)) {
        throw KivError(QStringLiteral("端口映射文件不能使用!\n%1").arg(*why));
    }
}

void checkWritten(QSettings& settings, const QString& iniFile) {
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw KivError(QStringLiteral("Cannot write the port map %1").arg(iniFile));
    }
}

} // namespace

PortMap::PortMap() {
    for (int i = 0; i < kPortCount; ++i) {
        entries_[static_cast<std::size_t>(i)] = {defaultDevice(portAt(i)), Source::Default};
    }
}

PortMap PortMap::load(const QString& iniFile, const QProcessEnvironment& environment) {
    PortMap map;
    std::optional<QSettings> file;
    checkRegular(iniFile);
    if (QFileInfo::exists(iniFile)) {
        file.emplace(iniFile, QSettings::IniFormat);
    }
    for (int i = 0; i < kPortCount; ++i) {
        const TComPortNumber port = portAt(i);
        if (file) {
            const QString value = file->value(entryName(port)).toString().trimmed();
            if (!value.isEmpty()) {
                map.set(port, normalisedDevice(value), Source::File);
            }
        }
        const QString value = environment.value(environmentName(port)).trimmed();
        if (!value.isEmpty()) {
            map.set(port, normalisedDevice(value), Source::Environment);
        }
    }
    return map;
}

QString PortMap::configFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("kivmeter/ports.ini"));
}

QString PortMap::defaultDevice(TComPortNumber port) {
    return QStringLiteral("/dev/ttyS%1").arg(static_cast<int>(port));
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
    if (!ok || n < 1 || n > kPortCount || digits != QString::number(n)) {
        return std::nullopt;
    }
    return portAt(n - 1);
}

QString PortMap::normalisedDevice(const QString& device) {
    if (device.contains(u'/')) {
        return device;
    }
    return QStringLiteral("/dev/") + device;
}

void PortMap::store(const QString& iniFile, TComPortNumber port, const QString& device) {
    checkRegular(iniFile);
    QDir().mkpath(QFileInfo(iniFile).absolutePath());
    QSettings settings(iniFile, QSettings::IniFormat);
    settings.setValue(entryName(port), normalisedDevice(device));
    checkWritten(settings, iniFile);
}

void PortMap::erase(const QString& iniFile, TComPortNumber port) {
    if (!QFileInfo::exists(iniFile)) {
        return;
    }
    checkRegular(iniFile);
    QSettings settings(iniFile, QSettings::IniFormat);
    settings.remove(entryName(port));
    checkWritten(settings, iniFile);
}

const PortMap::Entry& PortMap::entry(TComPortNumber port) const {
    return entries_.at(indexOf(port));
}

void PortMap::set(TComPortNumber port, const QString& device, Source source) {
    entries_.at(indexOf(port)) = {device, source};
}

} // namespace kiv
