#pragma once

#include <QString>
#include <QStringList>

namespace kiv {

// What the system tells about one serial device: enough to tell two USB
// adapters apart and to choose a name for it that stays.
struct SerialPortInfo {
    QString name;          // ttyUSB0
    QString device;        // /dev/ttyUSB0
    QStringList byIdLinks; // the /dev/serial/by-id links to it
    QString driver;        // ftdi_sio, cdc_acm, serial, ...
    // Of the USB device behind it; empty for any other.
    QString vendorId, productId, manufacturer, product, serial;

    bool isUsb() const { return !vendorId.isEmpty(); }
};

} // namespace kiv
