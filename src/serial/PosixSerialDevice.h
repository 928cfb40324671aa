#pragma once

#include "SerialDevice.h"
#include "common/UniqueFd.h"

#include <memory>

namespace kiv {

// A serial device of this system: a tty opened without becoming the controlling
// terminal, held exclusively (TIOCEXCL and an advisory lock), set up through
// termios2 so that every rate is exact, in raw mode and non-blocking.
class PosixSerialDevice : public SerialDevice {
public:
    // Throws SerialDeviceError when the device cannot be opened or is in use.
    explicit PosixSerialDevice(const QString& path);
    ~PosixSerialDevice() override;

    static std::unique_ptr<SerialDeviceFactory> factory();

    // The set-up as the driver holds it now.
    SerialSettings readBack() const;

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
    int readinessHandle() const override { return fd_.get(); }
    std::int64_t read(std::uint8_t* into, std::size_t max) override;
    bool writeByte(std::uint8_t byte, QDeadlineTimer deadline) override;
    bool hungUp() override;

private:
    bool setModemBit(int bit, bool on);

    QString path_;
    UniqueFd fd_;
    // Error counts of the driver at the last look, for takeLineErrors.
    struct Counts {
        int frame = 0, overrun = 0, parity = 0, brk = 0, bufOverrun = 0;
    } counts_;
};

} // namespace kiv
