/*
 * Holds the settings of a serial port in public members and hands them out through the PortChoices
 * interface, so code that opens a port needs no window to ask.
 */
#pragma once

#include "PortChoices.h"

namespace kiv {

// The port choices as plain values, for a port opened without a window:
// COM1 at 9600 8N1 without handshake unless told.
class FixedPortChoices : public PortChoices {
public:
    // The getters read these members at each call, so a change counts from the next call on. An
    // optional that is emptied is passed on empty; no default steps in for it.
    std::optional<TComPortNumber> entry = TComPortNumber::pnCOM1;
    std::optional<TBaudRate> baud = TBaudRate::br9600;
    std::optional<TDataBits> data = TDataBits::DB8;
    std::optional<TStopBits> stop = TStopBits::SB1;
    std::optional<TParity> check = TParity::None;
    // Not optional, unlike the settings above: these always have a value.
    THWHandShaking hardware = THWHandShaking::hhNone;
    TSWHandShaking software = TSWHandShaking::shNone;
    bool dtrLine = false;
    bool rtsLine = false;

    std::optional<TComPortNumber> port() const override { return entry; }
    std::optional<TBaudRate> baudRate() const override { return baud; }
    std::optional<TDataBits> dataBits() const override { return data; }
    std::optional<TStopBits> stopBits() const override { return stop; }
    std::optional<TParity> parity() const override { return check; }
    THWHandShaking hwHandShaking() const override { return hardware; }
    TSWHandShaking swHandShaking() const override { return software; }
    bool dtr() const override { return dtrLine; }
    bool rts() const override { return rtsLine; }
};

} // namespace kiv
