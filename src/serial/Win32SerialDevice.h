#pragma once

#include "SerialDevice.h"
#include "Win32Comm.h"

#include <memory>

namespace kiv {

// A COM port of Windows through the calls the meter's software used: opened
// exclusively and synchronously, reads that return at once with what has come,
// writes bounded by their deadline, the settings read back after each change.
// A failing ClearCommError or a failed read is the hang-up (an adapter
// unplugged).
class Win32SerialDevice : public SerialDevice {
public:
    // Throws SerialDeviceError when the port cannot be opened or is in use.
    // "COM3" and "\\.\COM3" name the same port.
    Win32SerialDevice(const QString& path, Win32Comm& calls);
    ~Win32SerialDevice() override;

    // Devices through the calls given (the system's, or a test's).
    static std::unique_ptr<SerialDeviceFactory> factory(Win32Comm& calls = Win32Comm::system());

    // The set-up as the driver holds it now.
    SerialSettings readBack();
    // The name the port is opened by: "\\.\COM3".
    static QByteArray deviceName(const QString& path);

    QString path() const override { return path_; }
    void setupQueues(std::size_t input, std::size_t output) override;
    void apply(const SerialSettings& settings) override;
    void discard(SerialQueue queue) override;
    bool setDtr(bool on) override;
    bool setRts(bool on) override;
    std::optional<ModemLines> modemLines() override;
    std::uint32_t takeLineErrors() override;
    std::optional<std::uint32_t> bytesWaiting() override;
    std::optional<std::uint32_t> outputPending() override;
    std::int64_t read(std::uint8_t* into, std::size_t max) override;
    bool writeByte(std::uint8_t byte, QDeadlineTimer deadline) override;
    bool hungUp() override;

private:
    // ClearCommError; its errors are kept for takeLineErrors, whoever asked.
    std::optional<COMSTAT> status();
    bool setWriteTimeout(DWORD ms);
    QString lastErrorText();

    QString path_;
    Win32Comm& calls_;
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    DWORD pendingErrors_ = 0;
    DWORD writeTimeoutMs_ = 0;
    bool lost_ = false;
};

} // namespace kiv
