#pragma once

#include "SerialSettings.h"

#include <QDeadlineTimer>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace kiv {

struct ModemLines {
    bool cd = false;
    bool dsr = false;
    bool ri = false;
    bool cts = false;
};

enum class SerialQueue { Input, Output, Both };

// One open serial device, held exclusively from its creation to its
// destruction. Data calls never block past their deadline; failures of the
// line calls are results, not exceptions, because the component ignores them.
class SerialDevice {
public:
    virtual ~SerialDevice() = default;

    virtual QString path() const = 0;

    // Driver queues of the given sizes; throws SerialDeviceError when the device
    // cannot serve as a serial line.
    virtual void setupQueues(std::size_t input, std::size_t output) = 0;
    // Puts the settings into effect and reads them back; throws SerialDeviceError
    // (SettingNotTaken) naming the first setting the driver did not keep.
    virtual void apply(const SerialSettings& settings) = 0;

    virtual void discard(SerialQueue queue) = 0;
    virtual bool setDtr(bool on) = 0;
    virtual bool setRts(bool on) = 0;
    virtual std::optional<ModemLines> modemLines() = 0;
    // Line errors since the last call, as a Win32 CE_ mask; 0 when the driver keeps no count.
    virtual std::uint32_t takeLineErrors() = 0;
    virtual std::optional<std::uint32_t> bytesWaiting() = 0;
    // Bytes written but not yet sent on the line; nothing when the driver cannot tell.
    virtual std::optional<std::uint32_t> outputPending() { return std::nullopt; }
    // A descriptor that polls readable when input arrives or the line goes away;
    // -1 when the device has none and must be asked.
    virtual int readinessHandle() const { return -1; }

    // Up to max bytes of what is waiting, without waiting; -1 on failure.
    virtual std::int64_t read(std::uint8_t* into, std::size_t max) = 0;
    // One byte; waits for room in the output queue until the deadline at most.
    virtual bool writeByte(std::uint8_t byte, QDeadlineTimer deadline) = 0;

    // Whether the line was hung up: the adapter went away or the other end closed.
    virtual bool hungUp() = 0;
};

class SerialDeviceFactory {
public:
    // This system's own serial devices: ttys, or Windows's COM ports.
    static std::unique_ptr<SerialDeviceFactory> system();

    virtual ~SerialDeviceFactory() = default;
    // Throws SerialDeviceError when the device cannot be opened.
    virtual std::unique_ptr<SerialDevice> open(const QString& path) = 0;
};

} // namespace kiv
