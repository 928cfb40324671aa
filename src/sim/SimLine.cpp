/*
 * Opens the meter's end of a line, either a fresh pseudo-terminal or a serial device, and hands
 * the descriptors and the path back together. Both ways check each system call as they go and
 * finish in makeRaw, which puts the terminal into raw mode with the framing asked for. A failure
 * leaves as a KivError, with the system's error text where a system call was the cause.
 */
#include "SimLine.h"

#include "common/KivError.h"
#include "common/SystemErrorText.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace kiv::sim {
namespace {

QString systemError(const QString& what) {
    return QStringLiteral("%1: %2").arg(what, SystemErrorText::of(errno));
}

// Builds only the bits to set, so the caller clears the old ones first. A size other than 5, 6 or
// 7 falls to CS8; 7 data bits with even parity and one stop bit give CS7 | PARENB.
tcflag_t framingFlags(const SerialSettings& line) {
    tcflag_t flags = line.dataBits == 5   ? CS5
                     : line.dataBits == 6 ? CS6
                     : line.dataBits == 7 ? CS7
                                          : CS8;
    switch (line.parity) {
    case TParity::None:
        break;
    case TParity::Odd:
        flags |= PARENB | PARODD;
        break;
    case TParity::Even:
        flags |= PARENB;
        break;
    // CMSPAR makes the parity bit constant: 1 with PARODD, 0 without it.
    case TParity::Mark:
        flags |= PARENB | PARODD | CMSPAR;
        break;
    case TParity::Space:
        flags |= PARENB | CMSPAR;
        break;
    }
    if (line.stopBits != TStopBits::SB1) {
        flags |= CSTOPB;
    }
    return flags;
}

// Raw in the line's framing; a pseudo-terminal keeps 8 bits without parity
// whatever it is told, which serves as well.
void makeRaw(int fd, const QString& path, speed_t speed, const SerialSettings& line) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        throw KivError(systemError(
            QCoreApplication::translate("SimLine", "Cannot read the settings of %1").arg(path)));
    }
    ::cfmakeraw(&t);
    // cfmakeraw leaves CS8 set, and CS7 put on top of CS8 would still read as CS8, so the size
    // field has to be emptied first.
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
    // CLOCAL keeps the modem control lines out of play, and CREAD turns the receiver on.
    t.c_cflag |= CLOCAL | CREAD | framingFlags(line);
    // With VMIN at 0 a read on an idle serial device could return 0, which
    // MeterSimulator::readAvailable takes for the end of the line.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    // B0 means here that the speed stays as it is, as openPty wants; set on a real line it would
    // ask for a hang-up.
    if (speed != B0) {
        ::cfsetspeed(&t, speed);
    }
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        throw KivError(systemError(
            QCoreApplication::translate("SimLine", "Cannot set %1 to raw mode").arg(path)));
    }
}

speed_t speedFor(int baudRate) {
    switch (baudRate) {
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    default:
        return B0;
    }
}

} // namespace

SimLine SimLine::openPty() {
    UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!master.valid()) {
        throw KivError(
            systemError(QCoreApplication::translate("SimLine", "Cannot open a pseudo-terminal")));
    }
    // The slave side cannot be opened until it is unlocked, so this comes before the open below.
    if (::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0) {
        throw KivError(systemError(
            QCoreApplication::translate("SimLine", "Cannot unlock the pseudo-terminal")));
    }
    char name[128];
    if (::ptsname_r(master.get(), name, sizeof name) != 0) {
        throw KivError(
            systemError(QCoreApplication::translate("SimLine", "Cannot name the pseudo-terminal")));
    }
    const QString path = QString::fromLocal8Bit(name);
    // While no one has the slave open, reading the master fails on Linux, and readAvailable would
    // hang up before the first client came.
    UniqueFd holder(::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!holder.valid()) {
        throw KivError(
            systemError(QCoreApplication::translate("SimLine", "Cannot open %1").arg(path)));
    }
    // Raw on both ends: CR must reach us as CR, and nothing may echo back.
    makeRaw(holder.get(), path, B0, SerialSettings{});
    return {std::move(master), std::move(holder), path};
}

SimLine SimLine::openDevice(const QString& path, int baudRate, const SerialSettings& line) {
    // Checked before the open, so a refused speed leaves the device untouched.
    const speed_t speed = speedFor(baudRate);
    if (speed == B0) {
        throw KivError(
            QCoreApplication::translate("SimLine", "The simulated meter does not run at %1 baud.")
                .arg(baudRate));
    }
    UniqueFd fd(
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        throw KivError(
            systemError(QCoreApplication::translate("SimLine", "Cannot open %1").arg(path)));
    }
    makeRaw(fd.get(), path, speed, line);
    return {std::move(fd), UniqueFd(), path};
}

} // namespace kiv::sim
