#pragma once

#include "CommTypes.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kiv {

// What the RTS line does while the settings are in force.
enum class RtsLine : std::uint8_t { Low, High, Handshake };

// A line set-up as a device takes it: the rate in bits per second and the
// framing, flow control and DTR level. Handshake means RTS/CTS in both
// directions; xonXoff means XON/XOFF in both directions, nothing else resumes.
// Input is checked for parity whenever there is a parity bit.
struct SerialSettings {
    std::uint32_t baudRate = 9600;
    int dataBits = 8;
    TParity parity = TParity::None;
    TStopBits stopBits = TStopBits::SB1;
    RtsLine rts = RtsLine::Low;
    bool xonXoff = false;
    bool dtr = false;

    bool operator==(const SerialSettings&) const = default;
};

// The one place where the component's settings become a device set-up.
SerialSettings serialSettingsFor(const CommSettings& settings);

// The same set-up as the flags word of a Win32 device control block, the form in
// which the meter's original software described it.
std::uint32_t dcbFlags(const SerialSettings& settings);

std::uint32_t baudRateValue(TBaudRate rate);

// The time one byte takes on the line in milliseconds: its start bit, data
// bits, parity bit and stop bits at the rate.
double characterMs(const SerialSettings& settings);

// What a device that was given asked and holds got does not keep, the
// first such setting named: "the device does not take even parity (it keeps
// no parity)". A rate within 2 % of the one asked is kept, as a driver may
// round it to what its clock divides into; the RTS and DTR levels are not
// compared, only whether RTS is a handshake.
std::optional<QString> firstSettingNotKept(const SerialSettings& asked, const SerialSettings& got);

// Short operator texts for each setting: "7 data bits", "even parity", ...
QString describeDataBits(int dataBits);
QString describeParity(TParity parity);
QString describeStopBits(TStopBits stopBits);

} // namespace kiv
