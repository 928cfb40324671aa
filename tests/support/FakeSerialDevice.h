#pragma once

#include "serial/SerialDevice.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

namespace kiv::test {

// What a fake line holds and records; shared between the test and the device
// that the component owns, so the test can look at it and steer it.
struct FakeLine {
    bool open = false;
    int opens = 0;
    QByteArray incoming;
    QByteArray written;
    QList<SerialSettings> applied;
    std::optional<ModemLines> lines = ModemLines{};
    std::uint32_t lineErrors = 0;
    bool dtr = false;
    bool rts = false;
    int inputDiscards = 0;
    bool hungUp = false;
    bool failSetup = false;
    // What the output queue still holds, asked each time; empty means it drains at once.
    std::function<std::optional<std::uint32_t>()> outputPending;
    // Returns a reason for a set-up the driver would not keep.
    std::function<std::optional<QString>(const SerialSettings&)> rejects;
    // Called after each read that took bytes (say, to hang the line up right after a reply).
    std::function<void()> afterRead;
    // Called after each CR written, the end of a frame: a meter's answer to it.
    std::function<void()> afterFrame;
};

class FakeSerialDevice : public SerialDevice {
public:
    FakeSerialDevice(QString path, std::shared_ptr<FakeLine> line);
    ~FakeSerialDevice() override;

    QString path() const override { return path_; }
    void setupQueues(std::size_t input, std::size_t output) override;
    void apply(const SerialSettings& settings) override;
    void discard(SerialQueue queue) override;
    bool setDtr(bool on) override;
    bool setRts(bool on) override;
    std::optional<ModemLines> modemLines() override { return line_->lines; }
    std::uint32_t takeLineErrors() override;
    std::optional<std::uint32_t> bytesWaiting() override;
    std::optional<std::uint32_t> outputPending() override;
    std::int64_t read(std::uint8_t* into, std::size_t max) override;
    bool writeByte(std::uint8_t byte, QDeadlineTimer deadline) override;
    bool hungUp() override { return line_->hungUp; }

private:
    QString path_;
    std::shared_ptr<FakeLine> line_;
};

} // namespace kiv::test
