/*
 * Plays a serial port in memory. The line's state sits in the shared FakeLine, so a test can queue
 * input, set failures and look at the written bytes while a component owns the device, and still
 * afterwards. The hooks run inside read and writeByte, which lets a test answer a frame without a
 * second thread.
 */
#include "FakeSerialDevice.h"

#include "serial/SerialDeviceError.h"

#include <algorithm>
#include <cstring>

namespace kiv::test {

FakeSerialDevice::FakeSerialDevice(QString path, std::shared_ptr<FakeLine> line)
    : path_(std::move(path)), line_(std::move(line)) {
    line_->open = true;
    ++line_->opens;
}

// Frees the path again: the factory refuses a line that is still marked open.
FakeSerialDevice::~FakeSerialDevice() {
    line_->open = false;
}

void FakeSerialDevice::setupQueues(std::size_t, std::size_t) {
    if (line_->failSetup) {
        throw SerialDeviceError(SerialDeviceError::Reason::NotSerial,
                                QStringLiteral("queues refused"));
    }
}

void FakeSerialDevice::apply(const SerialSettings& settings) {
    // A refused set-up throws before anything is recorded, so applied, dtr and rts keep their
    // former state.
    if (line_->rejects) {
        if (const auto reason = line_->rejects(settings)) {
            throw SerialDeviceError(SerialDeviceError::Reason::SettingNotTaken, *reason);
        }
    }
    line_->applied.append(settings);
    line_->dtr = settings.dtr;
    line_->rts = settings.rts != RtsLine::Low;
}

void FakeSerialDevice::discard(SerialQueue queue) {
    // The written bytes are the test's record, so discarding output leaves them alone.
    if (queue != SerialQueue::Output) {
        line_->incoming.clear();
        ++line_->inputDiscards;
    }
}

bool FakeSerialDevice::setDtr(bool on) {
    line_->dtr = on;
    return true;
}

bool FakeSerialDevice::setRts(bool on) {
    line_->rts = on;
    return true;
}

std::uint32_t FakeSerialDevice::takeLineErrors() {
    return std::exchange(line_->lineErrors, 0);
}

std::optional<std::uint32_t> FakeSerialDevice::bytesWaiting() {
    return static_cast<std::uint32_t>(line_->incoming.size());
}

std::optional<std::uint32_t> FakeSerialDevice::outputPending() {
    return line_->outputPending ? line_->outputPending() : std::optional<std::uint32_t>(0);
}

std::int64_t FakeSerialDevice::read(std::uint8_t* into, std::size_t max) {
    // With 10 bytes waiting and max 4, this takes 4 and leaves 6; with none waiting it returns 0
    // at once.
    const auto n = std::min<qsizetype>(static_cast<qsizetype>(max), line_->incoming.size());
    std::memcpy(into, line_->incoming.constData(), static_cast<std::size_t>(n));
    line_->incoming.remove(0, n);
    if (n > 0 && line_->afterRead) {
        line_->afterRead();
    }
    return n;
}

bool FakeSerialDevice::writeByte(std::uint8_t byte, QDeadlineTimer) {
    line_->written.append(static_cast<char>(byte));
    if (byte == '\r' && line_->afterFrame) {
        line_->afterFrame();
    }
    return true;
}

} // namespace kiv::test
