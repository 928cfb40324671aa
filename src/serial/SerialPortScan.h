#pragma once

#include "SerialPortInfo.h"

#include <QList>
#include <QString>

namespace kiv {

// The serial devices of this machine, as sysfs describes them: every tty with
// a device behind it (USB adapters, ACM modems, on-board and card ports), not
// virtual consoles, pseudo-terminals, or serial ports without a UART. The roots
// are parameters so that a fake tree can stand in for the system's.
class SerialPortScan {
public:
    explicit SerialPortScan(QString sysRoot = QStringLiteral("/sys"),
                            QString devRoot = QStringLiteral("/dev"));

    // In the order of their names, ttyS2 before ttyS10.
    QList<SerialPortInfo> ports() const;

private:
    QString sysRoot_;
    QString devRoot_;
};

} // namespace kiv
