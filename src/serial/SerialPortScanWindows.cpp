/*
 * Lists the COM ports of a Windows machine in two passes. The registry's map of serial devices
 * decides which ports appear; a walk over the present devices of the ports class then adds
 * product, maker and USB ids to the entries with the same COM name. A port that the second pass
 * does not find stays in the list with those fields empty, and a device that is not in the map
 * adds nothing.
 */
#include "SerialPortScan.h"

#include <QMap>
#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <windows.h>
// After windows.h, which they need.
#include <devguid.h>
#include <setupapi.h>

namespace kiv {
namespace {

// The size is in bytes and may or may not include closing nulls, so they are trimmed. "COM3"
// stored with its null is 10 bytes, or 5 characters, and 4 remain. A null left in would become
// part of the QString and make the lookup by port name fail.
QString registryText(const wchar_t* data, DWORD bytes) {
    qsizetype n = static_cast<qsizetype>(bytes / sizeof(wchar_t));
    while (n > 0 && data[n - 1] == L'\0') {
        --n;
    }
    return QString::fromWCharArray(data, n);
}

// The system's map of serial devices to their COM names: \Device\Serial0 -> COM1.
QMap<QString, QString> serialComm() {
    QMap<QString, QString> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return ports;
    }
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        wchar_t data[256];
        // RegEnumValueW overwrites both lengths, so they are set afresh for each value. The name's
        // length is in characters, the data's in bytes.
        DWORD nameLength = 256;
        DWORD dataBytes = sizeof data;
        DWORD type = 0;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data),
                          &dataBytes) != ERROR_SUCCESS) {
            break;
        }
        if (type == REG_SZ) {
            // The COM name is the data of the value and the device is its name, so the map is
            // keyed by the data.
            ports.insert(registryText(data, dataBytes),
                         QString::fromWCharArray(name, static_cast<qsizetype>(nameLength)));
        }
    }
    RegCloseKey(key);
    return ports;
}

QString deviceProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property) {
    wchar_t data[512];
    DWORD bytes = 0;
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, nullptr,
                                           reinterpret_cast<BYTE*>(data), sizeof data, &bytes)) {
        return {};
    }
    return registryText(data, bytes);
}

// What the device manager tells of each port by its COM name: its friendly
// name, maker and hardware id.
void addDeviceFacts(QMap<QString, SerialPortInfo>& ports) {
    HDEVINFO set = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE) {
        return;
    }
    const QRegularExpression usbId(QStringLiteral("VID_([0-9A-F]{4})&PID_([0-9A-F]{4})"),
                                   QRegularExpression::CaseInsensitiveOption);
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD i = 0; SetupDiEnumDeviceInfo(set, i, &device); ++i) {
        HKEY key = SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE) {
            continue;
        }
        wchar_t name[64];
        DWORD bytes = sizeof name;
        DWORD type = 0;
        const bool named =
            RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(name),
                             &bytes) == ERROR_SUCCESS &&
            type == REG_SZ;
        RegCloseKey(key);
        const auto port = named ? ports.find(registryText(name, bytes)) : ports.end();
        // Skips a device without a readable PortName and one whose name is not in the map, such as
        // a printer port.
        if (port == ports.end()) {
            continue;
        }
        port->product = deviceProperty(set, device, SPDRP_FRIENDLYNAME);
        port->manufacturer = deviceProperty(set, device, SPDRP_MFG);
        // The hardware id can hold several strings, and the first match counts. VID_1A2B&PID_3C4D
        // gives 1a2b and 3c4d, in lower case as sysfs writes them.
        const QRegularExpressionMatch id =
            usbId.match(deviceProperty(set, device, SPDRP_HARDWAREID));
        if (id.hasMatch()) {
            port->vendorId = id.captured(1).toLower();
            port->productId = id.captured(2).toLower();
        }
    }
    SetupDiDestroyDeviceInfoList(set);
}

std::pair<QString, int> sortKey(const QString& name) {
    // COM2 becomes ("COM", 2) and COM10 becomes ("COM", 10), so they sort by number; as plain text
    // COM10 would come first.
    return {name.left(3), name.mid(3).toInt()};
}

} // namespace

SerialPortScan::SerialPortScan(QString sysRoot, QString devRoot)
    : sysRoot_(std::move(sysRoot)), devRoot_(std::move(devRoot)) {}

// The registry's map of serial ports stands for sysfs here; the roots are not used.
QList<SerialPortInfo> SerialPortScan::ports() const {
    QMap<QString, SerialPortInfo> byName;
    const QMap<QString, QString> map = serialComm();
    for (auto it = map.begin(); it != map.end(); ++it) {
        SerialPortInfo info;
        info.name = it.key();
        info.device = it.key();
        info.driver = it.value();
        byName.insert(info.name, info);
    }
    addDeviceFacts(byName);
    QList<SerialPortInfo> out = byName.values();
    std::sort(out.begin(), out.end(), [](const SerialPortInfo& a, const SerialPortInfo& b) {
        return sortKey(a.name) < sortKey(b.name);
    });
    return out;
}

} // namespace kiv
