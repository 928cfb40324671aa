#pragma once

#include "run/PortChoices.h"

#include <QString>

namespace kiv {

class CommandOptions;

// The port options of send and restore as the port command reads them.
class OptionPortChoices : public PortChoices {
public:
    static void addOptions(CommandOptions& options);
    // The framing options alone (--data-bits, --parity, --stop-bits), which the
    // simulated meter takes as well, and their values; UsageError for a refused one.
    static void addFramingOptions(CommandOptions& options);
    static TDataBits dataBitsOption(const CommandOptions& options);
    static TParity parityOption(const CommandOptions& options);
    static TStopBits stopBitsOption(const CommandOptions& options);
    // Raises UsageError for a refused option; --port is required unless told
    // otherwise (a dry run opens no port).
    explicit OptionPortChoices(const CommandOptions& options, bool portRequired = true);

    // A device path given in place of an entry COM1 ... COM16; empty otherwise.
    const QString& devicePath() const { return devicePath_; }

    std::optional<TComPortNumber> port() const override { return port_; }
    std::optional<TBaudRate> baudRate() const override { return baud_; }
    std::optional<TDataBits> dataBits() const override { return dataBits_; }
    std::optional<TStopBits> stopBits() const override { return stopBits_; }
    std::optional<TParity> parity() const override { return parity_; }
    THWHandShaking hwHandShaking() const override { return hw_; }
    TSWHandShaking swHandShaking() const override { return sw_; }
    bool dtr() const override { return dtr_; }
    bool rts() const override { return rts_; }

private:
    TComPortNumber port_ = TComPortNumber::pnCOM1;
    QString devicePath_;
    TBaudRate baud_ = TBaudRate::br9600;
    TDataBits dataBits_ = TDataBits::DB8;
    TStopBits stopBits_ = TStopBits::SB1;
    TParity parity_ = TParity::None;
    THWHandShaking hw_ = THWHandShaking::hhNone;
    TSWHandShaking sw_ = TSWHandShaking::shNone;
    bool dtr_ = false;
    bool rts_ = false;
};

} // namespace kiv
