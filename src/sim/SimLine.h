#pragma once

#include "common/UniqueFd.h"
#include "serial/SerialSettings.h"

#include <QString>

namespace kiv::sim {

// The meter's end of a line, raw and non-blocking: a fresh pseudo-terminal
// or a real serial device. Each open raises KivError on failure.
struct SimLine {
    UniqueFd line;   // the pty master or the device
    UniqueFd holder; // our own hold on the pty slave, so a peer's close is no hang-up
    QString path;    // what the program opens

    static SimLine openPty();
    // In the framing of line at the given speed.
    static SimLine openDevice(const QString& path, int baudRate, const SerialSettings& line);
};

} // namespace kiv::sim
