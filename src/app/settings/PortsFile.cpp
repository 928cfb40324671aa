/*
 * Reads and edits the file that says which device each COM entry means. load lays the file's
 * entries and then the environment's over the default map, while store and erase change one entry
 * in the file and leave the environment alone. Each of them tests the kind of file before
 * QSettings touches it.
 */
#include "PortsFile.h"

#include "common/FileKind.h"
#include "common/KivError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <optional>

namespace kiv {
namespace {

// QSettings would open a FIFO and wait for a writer, for ever, and its save
// would put a plain file in place of a device.
void checkRegular(const QString& iniFile) {
    if (const auto why = FileKind::notRegular(iniFile)) {
        throw KivError(
            QCoreApplication::translate("PortsFile", "端口映射文件不能使用!\n%1").arg(*why));
    }
}

// QSettings delays its writing and cannot report a failure from its destructor, so the write is
// forced here while the status can still be asked.
void checkWritten(QSettings& settings, const QString& iniFile) {
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        throw KivError(
            QCoreApplication::translate("PortsFile", "Cannot write the port map %1").arg(iniFile));
    }
}

} // namespace

PortsFile::PortsFile(QString iniFile) : path_(std::move(iniFile)) {}

PortMap PortsFile::load(const QProcessEnvironment& environment) const {
    PortMap map;
    std::optional<QSettings> file;
    checkRegular(path_);
    if (QFileInfo::exists(path_)) {
        file.emplace(path_, QSettings::IniFormat);
    }
    for (int i = 0; i < kPortCount; ++i) {
        const auto port = static_cast<TComPortNumber>(i);
        // The environment comes second, so its device replaces the file's for the same port. An
        // empty value in either is skipped and leaves what was there: an entry with nothing after
        // the "=" keeps the default device.
        if (file) {
            const QString value = file->value(PortMap::entryName(port)).toString().trimmed();
            if (!value.isEmpty()) {
                map.set(port, PortMap::normalisedDevice(value), PortMap::Source::File);
            }
        }
        const QString value = environment.value(PortMap::environmentName(port)).trimmed();
        if (!value.isEmpty()) {
            map.set(port, PortMap::normalisedDevice(value), PortMap::Source::Environment);
        }
    }
    return map;
}

void PortsFile::store(TComPortNumber port, const QString& device) const {
    checkRegular(path_);
    // On a first run the folder may not exist yet. The result is not tested here; checkWritten
    // reports when the file could not be written.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(PortMap::entryName(port), PortMap::normalisedDevice(device));
    checkWritten(settings, path_);
}

void PortsFile::erase(TComPortNumber port) const {
    if (!QFileInfo::exists(path_)) {
        return;
    }
    checkRegular(path_);
    QSettings settings(path_, QSettings::IniFormat);
    settings.remove(PortMap::entryName(port));
    checkWritten(settings, path_);
}

} // namespace kiv
