/*
 * Refuses both ways of opening a line with the same KivError, so a caller meets it just as it
 * would a failed open.
 */
#include "SimLine.h"

#include "common/KivError.h"

#include <QCoreApplication>

namespace kiv::sim {

namespace {

// The noreturn mark lets functions with a result end here.
[[noreturn]] void unavailable() {
    throw KivError(QCoreApplication::translate(
        "SimLine",
        "The simulated meter needs a pseudo-terminal or a serial device of Linux: run "
        "kivmeter simulate on a Linux machine and reach it through a serial line or Wine's COM "
        "port."));
}

} // namespace

SimLine SimLine::openPty() {
    unavailable();
}

SimLine SimLine::openDevice(const QString&, int, const SerialSettings&) {
    unavailable();
}

} // namespace kiv::sim
