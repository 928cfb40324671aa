#pragma once

#include "serial/CommTypes.h"

#include <optional>

namespace kiv {

// The port choices as the port command reads them, each as the setting it
// stands for; nothing where no valid choice is made.
class PortChoices {
public:
    virtual ~PortChoices() = default;
    virtual std::optional<TComPortNumber> port() const = 0;
    virtual std::optional<TBaudRate> baudRate() const = 0;
    virtual std::optional<TDataBits> dataBits() const = 0;
    virtual std::optional<TStopBits> stopBits() const = 0;
    virtual std::optional<TParity> parity() const = 0;
    virtual THWHandShaking hwHandShaking() const = 0;
    virtual TSWHandShaking swHandShaking() const = 0;
    // The operator's DTR and RTS lines, raised once the port is open.
    virtual bool dtr() const = 0;
    virtual bool rts() const = 0;
};

} // namespace kiv
