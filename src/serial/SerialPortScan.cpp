#include "SerialPortScan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <utility>

namespace kiv {
namespace {

QString attribute(const QString& dir, const char* name) {
    QFile file(QDir(dir).filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.read(4096)).trimmed();
}

QString linkName(const QString& dir, const char* link) {
    const QString target =
        QFileInfo(QDir(dir).filePath(QString::fromLatin1(link))).canonicalFilePath();
    return target.isEmpty() ? QString() : QFileInfo(target).fileName();
}

// From a device up to the root of the device tree.
QStringList ancestors(const QString& device, const QString& devicesRoot) {
    QStringList out;
    for (QString dir = device; dir.startsWith(devicesRoot + u'/');
         dir = QFileInfo(dir).absolutePath()) {
        out << dir;
    }
    return out;
}

// The driver of the hardware. A port of the serial core hangs below its
// controller on a bus of its own whose drivers ("port", "ctrl") say nothing.
QString driverOf(const QStringList& chain) {
    for (const QString& dir : chain) {
        const QString driver = linkName(dir, "driver");
        if (!driver.isEmpty() && linkName(dir, "subsystem") != u"serial-base") {
            return driver;
        }
    }
    return {};
}

void addUsbFacts(SerialPortInfo& info, const QStringList& chain) {
    for (const QString& dir : chain) {
        const QString vendor = attribute(dir, "idVendor");
        if (vendor.isEmpty()) {
            continue;
        }
        info.vendorId = vendor;
        info.productId = attribute(dir, "idProduct");
        info.manufacturer = attribute(dir, "manufacturer");
        info.product = attribute(dir, "product");
        info.serial = attribute(dir, "serial");
        return;
    }
}

// ttyS2 before ttyS10.
std::pair<QString, int> sortKey(const QString& name) {
    qsizetype digits = name.size();
    while (digits > 0 && name[digits - 1].isDigit()) {
        --digits;
    }
    bool ok = false;
    const int number = name.mid(digits).toInt(&ok);
    return {name.left(digits), ok ? number : -1};
}

} // namespace

SerialPortScan::SerialPortScan(QString sysRoot, QString devRoot)
    : sysRoot_(std::move(sysRoot)), devRoot_(std::move(devRoot)) {}

QList<SerialPortInfo> SerialPortScan::ports() const {
    // Which device each by-id link names.
    const QString devRoot = QDir(devRoot_).absolutePath();
    QMap<QString, QStringList> byId;
    const QDir byIdDir(devRoot + QStringLiteral("/serial/by-id"));
    for (const QFileInfo& link :
         byIdDir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (link.isSymLink()) {
            byId[QDir::cleanPath(link.symLinkTarget())] << link.absoluteFilePath();
        }
    }

    const QString devicesRoot =
        QFileInfo(sysRoot_ + QStringLiteral("/devices")).canonicalFilePath();
    QList<SerialPortInfo> out;
    const QDir classDir(sysRoot_ + QStringLiteral("/class/tty"));
    for (const QString& name :
         classDir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString tty = classDir.filePath(name);
        const QString device = QFileInfo(tty + QStringLiteral("/device")).canonicalFilePath();
        // Virtual consoles and pseudo-terminals have no device; a serial-core
        // port of type 0 has no UART behind it.
        if (device.isEmpty() || devicesRoot.isEmpty() || attribute(tty, "type") == u"0") {
            continue;
        }
        SerialPortInfo info;
        info.name = name;
        // sysfs writes a '/' in a device's name as '!'.
        info.device = QDir::cleanPath(devRoot + u'/' + QString(name).replace(u'!', u'/'));
        info.byIdLinks = byId.value(info.device);
        const QStringList chain = ancestors(device, devicesRoot);
        info.driver = driverOf(chain);
        addUsbFacts(info, chain);
        out << info;
    }
    std::sort(out.begin(), out.end(), [](const SerialPortInfo& a, const SerialPortInfo& b) {
        return sortKey(a.name) < sortKey(b.name);
    });
    return out;
}

} // namespace kiv
