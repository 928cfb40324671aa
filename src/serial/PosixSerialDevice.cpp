/*
 * Opens a Linux tty for exclusive use and drives it through ioctl, read, write and poll on one
 * non-blocking descriptor. The constructor opens and locks the device, setupQueues checks that it
 * answers terminal requests, and apply writes the line settings and compares them with what
 * readBack finds. These steps report failure by throwing SerialDeviceError, while the later data
 * and line calls report through their return values. The counts_ member carries the driver's error
 * counters from one takeLineErrors call to the next.
 */
#include "PosixSerialDevice.h"

#include "AccessHint.h"
#include "SerialDeviceError.h"
#include "common/SystemErrorText.h"

#include <QCoreApplication>
#include <QFile>

// termios2 comes from the kernel's headers, which cannot be mixed with <termios.h>.
#include <asm/termbits.h>
#include <linux/serial.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>

namespace kiv {

namespace {

using Reason = SerialDeviceError::Reason;

QString systemText(int error) {
    return SystemErrorText::of(error);
}

// The error number comes in as an argument, so the translation and path calls made here cannot
// change it by overwriting errno.
[[noreturn]] void throwOpenError(int error, const QString& path) {
    switch (error) {
    case EACCES:
    case EPERM:
        throw SerialDeviceError(
            Reason::PermissionDenied,
            QCoreApplication::translate("PosixSerialDevice", "permission denied. %1")
                .arg(AccessHint::forDevice(QFile::encodeName(path))));
    case ENOENT:
    case ENXIO:
    case ENODEV:
        throw SerialDeviceError(
            Reason::NoDevice,
            QCoreApplication::translate("PosixSerialDevice",
                                        "no such device (is the adapter plugged in?)"));
    case EBUSY:
    case EWOULDBLOCK:
        throw SerialDeviceError(
            Reason::Busy, QCoreApplication::translate("PosixSerialDevice",
                                                      "the device is in use by another program"));
    default:
        throw SerialDeviceError(Reason::Other, systemText(error));
    }
}

int dataBitsOf(tcflag_t cflag) {
    // CSIZE masks a two-bit field with four values, so the default branch stands for CS8.
    switch (cflag & CSIZE) {
    case CS5:
        return 5;
    case CS6:
        return 6;
    case CS7:
        return 7;
    default:
        return 8;
    }
}

tcflag_t sizeFlag(int dataBits) {
    switch (dataBits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

TParity parityOf(tcflag_t cflag) {
    if (!(cflag & PARENB)) {
        return TParity::None;
    }
    // CMSPAR changes what PARODD means, from odd or even to mark or space, so it has to be tested
    // first. PARENB with CMSPAR and PARODD is Mark; without PARODD it is Space. parityFlags is the
    // inverse of this function, and the two must change together, or apply would reject a parity
    // that the driver did keep.
    if (cflag & CMSPAR) {
        return (cflag & PARODD) ? TParity::Mark : TParity::Space;
    }
    return (cflag & PARODD) ? TParity::Odd : TParity::Even;
}

tcflag_t parityFlags(TParity parity) {
    switch (parity) {
    case TParity::None:
        return 0;
    case TParity::Odd:
        return PARENB | PARODD;
    case TParity::Even:
        return PARENB;
    case TParity::Mark:
        return PARENB | CMSPAR | PARODD;
    case TParity::Space:
        return PARENB | CMSPAR;
    }
    return 0;
}

// On this platform the stop-bit flag means 1.5 stop bits with 5 data bits and 2 otherwise.
TStopBits stopBitsOf(tcflag_t cflag) {
    if (!(cflag & CSTOPB)) {
        return TStopBits::SB1;
    }
    return dataBitsOf(cflag) == 5 ? TStopBits::SB1_5 : TStopBits::SB2;
}

class PosixFactory : public SerialDeviceFactory {
public:
    std::unique_ptr<SerialDevice> open(const QString& path) override {
        return std::make_unique<PosixSerialDevice>(path);
    }
};

} // namespace

PosixSerialDevice::PosixSerialDevice(const QString& path) : path_(path) {
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking: a port without carrier must not hold up the open, and a
    // write must never wait past its deadline.
    fd_.reset(::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd_.valid()) {
        throwOpenError(errno, path);
    }
    // The lock keeps out every program that locks too, whoever runs it;
    // TIOCEXCL keeps out the rest unless they are privileged.
    if (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
        // Throwing here leaves the object unconstructed, so the destructor does not run and its
        // TIOCNXCL cannot clear the exclusive flag of the program that holds the device.
        throwOpenError(errno == EWOULDBLOCK ? EBUSY : errno, path);
    }
    ::ioctl(fd_.get(), TIOCEXCL);
}

PosixSerialDevice::~PosixSerialDevice() {
    // The exclusive flag outlives this descriptor on a tty whose other side stays open.
    if (fd_.valid()) {
        ::ioctl(fd_.get(), TIOCNXCL);
    }
}

std::unique_ptr<SerialDeviceFactory> PosixSerialDevice::factory() {
    return std::make_unique<PosixFactory>();
}

std::unique_ptr<SerialDeviceFactory> SerialDeviceFactory::system() {
    return PosixSerialDevice::factory();
}

void PosixSerialDevice::setupQueues(std::size_t, std::size_t) {
    // The kernel sizes a tty's queues itself; what can fail here is that the
    // file is no serial line at all.
    struct termios2 t {};
    if (::ioctl(fd_.get(), TCGETS2, &t) != 0) {
        throw SerialDeviceError(
            Reason::NotSerial,
            QCoreApplication::translate("PosixSerialDevice", "the device is not a serial line"));
    }
}

void PosixSerialDevice::apply(const SerialSettings& s) {
    // CSTOPB is a single bit whose meaning follows the data size: 1.5 stop bits with 8 data bits
    // would go out as 2, and 2 stop bits with 5 data bits as 1.5. Both pairs are refused before
    // anything is written to the device.
    if (s.stopBits == TStopBits::SB1_5 && s.dataBits != 5) {
        throw SerialDeviceError(
            Reason::SettingNotTaken,
            QCoreApplication::translate("PosixSerialDevice",
                                        "1.5 stop bits are possible only with 5 data bits"));
    }
    if (s.stopBits == TStopBits::SB2 && s.dataBits == 5) {
        throw SerialDeviceError(
            Reason::SettingNotTaken,
            QCoreApplication::translate("PosixSerialDevice",
                                        "2 stop bits are not possible with 5 data bits"));
    }
    // The current settings are the starting point, so members not assigned below, such as the line
    // discipline, go back unchanged.
    struct termios2 t {};
    if (::ioctl(fd_.get(), TCGETS2, &t) != 0) {
        throw SerialDeviceError(
            Reason::NotSerial,
            QCoreApplication::translate("PosixSerialDevice", "the device is not a serial line"));
    }
    // Raw bytes both ways; the control characters (XON, XOFF among them) stay as read.
    t.c_iflag = s.xonXoff ? (IXON | IXOFF) : 0;
    // With parity in use, a byte that fails the check is read as 0, because neither IGNPAR nor
    // PARMRK is set.
    if (s.parity != TParity::None) {
        t.c_iflag |= INPCK;
    } else {
        t.c_iflag |= IGNPAR;
    }
    t.c_oflag = 0;
    t.c_lflag = 0;
    // BOTHER makes the driver take the rates as plain numbers from c_ispeed and c_ospeed; shifted
    // by IBSHIFT it says the same for input. Rates without a constant of their own, such as 14400,
    // can thus be asked for. CLOCAL keeps a missing carrier from counting as a hang-up. The word
    // is assigned whole, which clears flags left by an earlier user, CRTSCTS and HUPCL among them.
    t.c_cflag = CREAD | CLOCAL | sizeFlag(s.dataBits) | parityFlags(s.parity) | BOTHER |
                (BOTHER << IBSHIFT);
    if (s.stopBits != TStopBits::SB1) {
        t.c_cflag |= CSTOPB;
    }
    if (s.rts == RtsLine::Handshake) {
        t.c_cflag |= CRTSCTS;
    }
    t.c_ispeed = s.baudRate;
    t.c_ospeed = s.baudRate;
    // With both values at zero a read returns at once, and an empty queue gives 0. That 0 does not
    // tell a quiet line from one that is gone, which is what hungUp is for.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    // A driver may accept this call and still adjust single settings, so success is no proof that
    // they were kept; the comparison at the end gives that.
    if (::ioctl(fd_.get(), TCSETS2, &t) != 0) {
        throw SerialDeviceError(
            Reason::SettingNotTaken,
            QCoreApplication::translate("PosixSerialDevice",
                                        "the device does not take the line settings: %1")
                .arg(systemText(errno)));
    }
    // The results are dropped on purpose: firstSettingNotKept compares neither DTR nor whether RTS
    // is high or low, so a device without modem lines can still pass.
    setDtr(s.dtr);
    setRts(s.rts != RtsLine::Low);

    if (const auto why = firstSettingNotKept(s, readBack())) {
        throw SerialDeviceError(Reason::SettingNotTaken, *why);
    }
}

SerialSettings PosixSerialDevice::readBack() const {
    SerialSettings s;
    struct termios2 t {};
    if (::ioctl(fd_.get(), TCGETS2, &t) != 0) {
        // A failed read gives default settings and no error, so a caller cannot tell the two
        // apart.
        return s;
    }
    s.baudRate = t.c_ospeed;
    s.dataBits = dataBitsOf(t.c_cflag);
    s.parity = parityOf(t.c_cflag);
    s.stopBits = stopBitsOf(t.c_cflag);
    // Under IXANY any received byte restarts the output. apply does not set it, so a line that has
    // it is not reported as plain XON/XOFF.
    s.xonXoff = (t.c_iflag & IXON) && (t.c_iflag & IXOFF) && !(t.c_iflag & IXANY);
    int lines = 0;
    const bool haveLines = ::ioctl(fd_.get(), TIOCMGET, &lines) == 0;
    if (t.c_cflag & CRTSCTS) {
        s.rts = RtsLine::Handshake;
    } else {
        // Lines that cannot be read are reported as low, here and for DTR below.
        s.rts = haveLines && (lines & TIOCM_RTS) ? RtsLine::High : RtsLine::Low;
    }
    s.dtr = haveLines && (lines & TIOCM_DTR);
    return s;
}

void PosixSerialDevice::discard(SerialQueue queue) {
    const int which = queue == SerialQueue::Input    ? TCIFLUSH
                      : queue == SerialQueue::Output ? TCOFLUSH
                                                     : TCIOFLUSH;
    ::ioctl(fd_.get(), TCFLSH, which);
}

bool PosixSerialDevice::setModemBit(int bit, bool on) {
    // These requests change only the bits in the mask, so setting DTR leaves RTS as it is, without
    // first reading the state of both.
    return ::ioctl(fd_.get(), on ? TIOCMBIS : TIOCMBIC, &bit) == 0;
}

bool PosixSerialDevice::setDtr(bool on) {
    return setModemBit(TIOCM_DTR, on);
}

bool PosixSerialDevice::setRts(bool on) {
    return setModemBit(TIOCM_RTS, on);
}

std::optional<ModemLines> PosixSerialDevice::modemLines() {
    int lines = 0;
    if (::ioctl(fd_.get(), TIOCMGET, &lines) != 0) {
        return std::nullopt;
    }
    return ModemLines{(lines & TIOCM_CD) != 0, (lines & TIOCM_DSR) != 0, (lines & TIOCM_RI) != 0,
                      (lines & TIOCM_CTS) != 0};
}

std::uint32_t PosixSerialDevice::takeLineErrors() {
    struct serial_icounter_struct c {};
    if (::ioctl(fd_.get(), TIOCGICOUNT, &c) != 0) {
        return 0;
    }
    // Win32 CE_ bits, so that CommError means what it meant to the meter's software.
    std::uint32_t mask = 0;
    // A counter that differs from the last look means at least one new error of that kind. If
    // frame goes from 2 to 5, the mask gets the single bit 0x0008, so the number of errors is not
    // passed on. Testing for a difference, not for a larger value, also holds when a counter
    // wraps.
    if (c.buf_overrun != counts_.bufOverrun) {
        mask |= 0x0001; // CE_RXOVER
    }
    if (c.overrun != counts_.overrun) {
        mask |= 0x0002; // CE_OVERRUN
    }
    if (c.parity != counts_.parity) {
        mask |= 0x0004; // CE_RXPARITY
    }
    if (c.frame != counts_.frame) {
        mask |= 0x0008; // CE_FRAME
    }
    if (c.brk != counts_.brk) {
        mask |= 0x0010; // CE_BREAK
    }
    // The order must follow the members of Counts. All are int, so a swapped pair would compile
    // and report the wrong errors.
    counts_ = {c.frame, c.overrun, c.parity, c.brk, c.buf_overrun};
    return mask;
}

std::optional<std::uint32_t> PosixSerialDevice::bytesWaiting() {
    int n = 0;
    if (::ioctl(fd_.get(), FIONREAD, &n) != 0 || n < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(n);
}

std::optional<std::uint32_t> PosixSerialDevice::outputPending() {
    int n = 0;
    if (::ioctl(fd_.get(), TIOCOUTQ, &n) != 0 || n < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(n);
}

std::int64_t PosixSerialDevice::read(std::uint8_t* into, std::size_t max) {
    for (;;) {
        const ssize_t n = ::read(fd_.get(), into, max);
        if (n >= 0) {
            return n;
        }
        // A signal that arrives before any data only repeats the call. EAGAIN means that nothing
        // is waiting and counts as 0 bytes; other errors give -1.
        if (errno == EINTR) {
            continue;
        }
        return errno == EAGAIN ? 0 : -1;
    }
}

bool PosixSerialDevice::writeByte(std::uint8_t byte, QDeadlineTimer deadline) {
    for (;;) {
        // The write comes before any look at the deadline, so a byte still goes out after the
        // deadline has passed if the queue has room.
        const ssize_t n = ::write(fd_.get(), &byte, 1);
        if (n == 1) {
            return true;
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno != EAGAIN) {
            return false;
        }
        // The output queue is full: a line held by flow control. Wait for room,
        // but only until the deadline.
        const qint64 left = deadline.remainingTime();
        if (left == 0) {
            return false;
        }
        pollfd p{fd_.get(), POLLOUT, 0};
        // A deadline that never expires has -1 left, which becomes poll's endless wait. Longer
        // waits are cut to 60000 ms so that they fit poll's int: with 150000 ms left and no room,
        // it waits 60000, 60000 and 30000, and tries the write again after each.
        const int r = ::poll(&p, 1, left < 0 ? -1 : static_cast<int>(qMin<qint64>(left, 60000)));
        if (r == 0 && deadline.hasExpired()) {
            return false;
        }
        if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
            return false;
        }
    }
}

bool PosixSerialDevice::hungUp() {
    pollfd p{fd_.get(), POLLIN, 0};
    // poll reports these three conditions whether or not they are asked for, and the zero timeout
    // makes this a look without a wait. Waiting input alone sets POLLIN and does not count as a
    // hang-up.
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

} // namespace kiv
