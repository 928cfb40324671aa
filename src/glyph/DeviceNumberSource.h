#pragma once

#include <QString>

namespace kiv {

// Where a write frame takes the device number from: the text of the
// device-number box at the moment of the build.
class DeviceNumberSource {
public:
    virtual ~DeviceNumberSource() = default;
    virtual QString deviceNumberText() const = 0;
};

// A fixed device number text, for the command line and tests.
class FixedDeviceNumber : public DeviceNumberSource {
public:
    explicit FixedDeviceNumber(QString text) : text_(std::move(text)) {}
    QString deviceNumberText() const override { return text_; }
    void setText(QString text) { text_ = std::move(text); }

private:
    QString text_;
};

} // namespace kiv
