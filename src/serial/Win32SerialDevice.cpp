/*
 * Works a serial port through the Win32Comm calls, with one handle held from constructor to
 * destructor. setupQueues comes before any reading or writing, as it sets the time-outs that make
 * reads return at once. The byte counts, the line errors and the hang-up test all go through
 * status(), which gathers errors in pendingErrors_ and notes a failed call in lost_. apply()
 * writes the settings, then reads them back to see what the device kept.
 */
#include "Win32SerialDevice.h"

#include "SerialDeviceError.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstring>

namespace kiv {

namespace {

using Reason = SerialDeviceError::Reason;

// The flags word sits after DCBlength and BaudRate, its first member in the lowest bit.
constexpr std::size_t kFlagsOffset = offsetof(DCB, BaudRate) + sizeof(DWORD);
// Stops the build unless exactly one DWORD of flags lies between BaudRate and wReserved, which
// setFlags relies on.
static_assert(offsetof(DCB, wReserved) == kFlagsOffset + sizeof(DWORD));

// Bit-fields have no address, so the word is copied over as a whole; every flag read from the
// driver before is replaced.
void setFlags(DCB& dcb, std::uint32_t flags) {
    std::memcpy(reinterpret_cast<char*>(&dcb) + kFlagsOffset, &flags, sizeof flags);
}

// In COMMTIMEOUTS a write multiplier and constant that are both zero mean no write time-out.
constexpr DWORD kWaitForever = 0;

class Win32Factory : public SerialDeviceFactory {
public:
    // Only a reference is kept, also by the devices made here, so the calls must outlive them all.
    explicit Win32Factory(Win32Comm& calls) : calls_(calls) {}
    std::unique_ptr<SerialDevice> open(const QString& path) override {
        return std::make_unique<Win32SerialDevice>(path, calls_);
    }

private:
    Win32Comm& calls_;
};

QString systemText(DWORD code) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system stores the address of its own buffer in text, hence the
    // cast. IGNORE_INSERTS is needed as no insert arguments are passed. On failure text stays
    // null, which LocalFree accepts.
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString out = n > 0 ? QString::fromWCharArray(text, static_cast<qsizetype>(n)).trimmed()
                        : QCoreApplication::translate("Win32SerialDevice", "system error");
    LocalFree(text);
    return QCoreApplication::translate("Win32SerialDevice", "%1 (error %2)").arg(out).arg(code);
}

} // namespace

std::unique_ptr<SerialDeviceFactory> SerialDeviceFactory::system() {
    return Win32SerialDevice::factory();
}

std::unique_ptr<SerialDeviceFactory> Win32SerialDevice::factory(Win32Comm& calls) {
    return std::make_unique<Win32Factory>(calls);
}

// COM12 becomes \\.\COM12; a path that already has the prefix is used as it is.
QByteArray Win32SerialDevice::deviceName(const QString& path) {
    const QByteArray name = path.toLocal8Bit();
    // The prefix reaches every port, COM10 and above among them.
    return name.startsWith("\\\\.\\") ? name : QByteArrayLiteral("\\\\.\\") + name;
}

Win32SerialDevice::Win32SerialDevice(const QString& path, Win32Comm& calls)
    : path_(path), calls_(calls) {
    // No sharing: the port is this program's alone while it is open.
    handle_ = calls_.CreateFileA(deviceName(path).constData(), GENERIC_READ | GENERIC_WRITE, 0,
                                 OPEN_EXISTING, 0);
    // Past this test the handle is valid for the object's whole life. If the constructor throws,
    // the destructor does not run, so CloseHandle never gets an invalid handle.
    if (handle_ != INVALID_HANDLE_VALUE) {
        return;
    }
    const DWORD error = calls_.GetLastError();
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        throw SerialDeviceError(Reason::NoDevice, QCoreApplication::translate(
                                                      "Win32SerialDevice",
                                                      "no such port (is the adapter plugged in?)"));
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        throw SerialDeviceError(
            Reason::Busy, QCoreApplication::translate("Win32SerialDevice",
                                                      "the port is in use by another program"));
    default:
        throw SerialDeviceError(Reason::Other, systemText(error));
    }
}

Win32SerialDevice::~Win32SerialDevice() {
    calls_.CloseHandle(handle_);
}

QString Win32SerialDevice::lastErrorText() {
    return systemText(calls_.GetLastError());
}

void Win32SerialDevice::setupQueues(std::size_t input, std::size_t output) {
    if (!calls_.SetupComm(handle_, static_cast<DWORD>(input), static_cast<DWORD>(output))) {
        throw SerialDeviceError(
            Reason::NotSerial,
            QCoreApplication::translate("Win32SerialDevice", "the device is not a serial port: %1")
                .arg(lastErrorText()));
    }
    // A read returns at once with what has come; a write waits until its
    // deadline at most, which each write sets.
    COMMTIMEOUTS timeouts{MAXDWORD, 0, 0, 0, kWaitForever};
    // An interval of MAXDWORD with both read totals at zero is the Win32 setting for reads that do
    // not wait.
    if (!calls_.SetCommTimeouts(handle_, &timeouts)) {
        throw SerialDeviceError(
            Reason::NotSerial,
            QCoreApplication::translate("Win32SerialDevice", "the port takes no time-outs: %1")
                .arg(lastErrorText()));
    }
    // Mirrors what the driver now holds, so that writeByte can tell whether it must set a new
    // value.
    writeTimeoutMs_ = kWaitForever;
}

// SetCommTimeouts replaces the whole structure, so the read values are repeated here. The mirror
// changes only on success; after a failure the next differing write tries again.
bool Win32SerialDevice::setWriteTimeout(DWORD ms) {
    COMMTIMEOUTS timeouts{MAXDWORD, 0, 0, 0, ms};
    if (!calls_.SetCommTimeouts(handle_, &timeouts)) {
        return false;
    }
    writeTimeoutMs_ = ms;
    return true;
}

void Win32SerialDevice::apply(const SerialSettings& s) {
    DCB dcb{};
    // GetCommState needs the length filled in before the call.
    dcb.DCBlength = sizeof dcb;
    if (!calls_.GetCommState(handle_, &dcb)) {
        throw SerialDeviceError(
            Reason::NotSerial, QCoreApplication::translate("Win32SerialDevice",
                                                           "the port's settings cannot be read: %1")
                                   .arg(lastErrorText()));
    }
    // The queue limits and the XON, XOFF, error, end and event characters stay as read.
    dcb.BaudRate = s.baudRate;
    setFlags(dcb, dcbFlags(s));
    dcb.ByteSize = static_cast<BYTE>(s.dataBits);
    // Parity and stop bits are cast without a table, so the enumerators must have the numbers
    // Win32 uses for them.
    dcb.Parity = static_cast<BYTE>(s.parity);
    dcb.StopBits = static_cast<BYTE>(s.stopBits);
    if (!calls_.SetCommState(handle_, &dcb)) {
        throw SerialDeviceError(
            Reason::SettingNotTaken,
            QCoreApplication::translate("Win32SerialDevice",
                                        "the device does not take the line settings: %1")
                .arg(lastErrorText()));
    }
    // A driver can report success and still run differently. A rate of 9615 for 9600 is 0.16 % off
    // and passes the 2 % limit; 8 data bits where 7 were asked throws.
    if (const auto why = firstSettingNotKept(s, readBack())) {
        throw SerialDeviceError(Reason::SettingNotTaken, *why);
    }
}

SerialSettings Win32SerialDevice::readBack() {
    SerialSettings s;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!calls_.GetCommState(handle_, &dcb)) {
        return s;
    }
    s.baudRate = dcb.BaudRate;
    s.dataBits = dcb.ByteSize;
    // A code above Space has no enumerator and is read as None.
    s.parity = dcb.Parity <= static_cast<BYTE>(TParity::Space) ? static_cast<TParity>(dcb.Parity)
                                                               : TParity::None;
    s.stopBits = dcb.StopBits == ONE5STOPBITS  ? TStopBits::SB1_5
                 : dcb.StopBits == TWOSTOPBITS ? TStopBits::SB2
                                               : TStopBits::SB1;
    // Any other RTS control mode, toggling included, counts as Low.
    s.rts = dcb.fRtsControl == RTS_CONTROL_HANDSHAKE ? RtsLine::Handshake
            : dcb.fRtsControl == RTS_CONTROL_ENABLE  ? RtsLine::High
                                                     : RtsLine::Low;
    // XON/XOFF in one direction only is not the set-up that xonXoff means, so it reads as false.
    s.xonXoff = dcb.fOutX && dcb.fInX;
    s.dtr = dcb.fDtrControl == DTR_CONTROL_ENABLE;
    return s;
}

void Win32SerialDevice::discard(SerialQueue queue) {
    // The ABORT flags end reads or writes in progress, the CLEAR flags empty the queue.
    const DWORD input = PURGE_RXABORT | PURGE_RXCLEAR;
    const DWORD output = PURGE_TXABORT | PURGE_TXCLEAR;
    calls_.PurgeComm(handle_, queue == SerialQueue::Input    ? input
                              : queue == SerialQueue::Output ? output
                                                             : input | output);
}

bool Win32SerialDevice::setDtr(bool on) {
    return calls_.EscapeCommFunction(handle_, on ? SETDTR : CLRDTR) != 0;
}

bool Win32SerialDevice::setRts(bool on) {
    return calls_.EscapeCommFunction(handle_, on ? SETRTS : CLRRTS) != 0;
}

std::optional<ModemLines> Win32SerialDevice::modemLines() {
    DWORD lines = 0;
    if (!calls_.GetCommModemStatus(handle_, &lines)) {
        return std::nullopt;
    }
    // The values are given by position and must follow the member order of ModemLines; MS_RLSD_ON
    // is the carrier detect line.
    return ModemLines{(lines & MS_RLSD_ON) != 0, (lines & MS_DSR_ON) != 0,
                      (lines & MS_RING_ON) != 0, (lines & MS_CTS_ON) != 0};
}

// ClearCommError resets the driver's error flags as it reports them, so a mere byte count would
// lose them; they are collected in pendingErrors_ instead. A failure sets lost_, which nothing
// here clears again.
std::optional<COMSTAT> Win32SerialDevice::status() {
    COMSTAT stat{};
    DWORD errors = 0;
    if (!calls_.ClearCommError(handle_, &errors, &stat)) {
        lost_ = true;
        return std::nullopt;
    }
    pendingErrors_ |= errors;
    return stat;
}

// Returns the errors of this query together with those met by earlier counts: an overrun (2) seen
// by bytesWaiting and a framing error (8) seen now give 10. The next call starts from zero.
std::uint32_t Win32SerialDevice::takeLineErrors() {
    status();
    const DWORD errors = pendingErrors_;
    pendingErrors_ = 0;
    return errors;
}

std::optional<std::uint32_t> Win32SerialDevice::bytesWaiting() {
    const std::optional<COMSTAT> stat = status();
    if (!stat) {
        return std::nullopt;
    }
    return stat->cbInQue;
}

std::optional<std::uint32_t> Win32SerialDevice::outputPending() {
    const std::optional<COMSTAT> stat = status();
    if (!stat) {
        return std::nullopt;
    }
    return stat->cbOutQue;
}

// An empty queue gives 0, not an error; -1 means the call failed and the line counts as lost.
std::int64_t Win32SerialDevice::read(std::uint8_t* into, std::size_t max) {
    DWORD got = 0;
    if (!calls_.ReadFile(handle_, into, static_cast<DWORD>(max), &got)) {
        lost_ = true;
        return -1;
    }
    return got;
}

bool Win32SerialDevice::writeByte(std::uint8_t byte, QDeadlineTimer deadline) {
    // The remaining time is 0 once the deadline has passed and negative when it never expires.
    const qint64 left = deadline.remainingTime();
    if (left == 0) {
        return false;
    }
    // In steps of 50 ms, so that the bytes of one frame share one setting.
    const DWORD ms =
        left < 0 ? kWaitForever : static_cast<DWORD>(left < 50 ? left : left / 50 * 50);
    // Rounding down keeps the wait within the deadline: 4987 ms left gives 4950, 30 ms gives 30. A
    // finite deadline never yields 0 here, which would mean waiting forever. Bytes in the same
    // step skip the driver call.
    if (ms != writeTimeoutMs_ && !setWriteTimeout(ms)) {
        return false;
    }
    DWORD written = 0;
    // A write that times out can still report success with nothing written, so the count is
    // checked too.
    return calls_.WriteFile(handle_, &byte, 1, &written) && written == 1;
}

// Once lost_ is set the port is not asked again. Otherwise this queries it, and errors found on
// the way stay pending for takeLineErrors.
bool Win32SerialDevice::hungUp() {
    return lost_ || !status();
}

} // namespace kiv
