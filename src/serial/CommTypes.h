#pragma once

#include <cstdint>

namespace kiv {

// The serial component's choices; each value's ordinal is its place in the list.
enum class TComPortNumber : std::uint8_t {
    pnCOM1,
    pnCOM2,
    pnCOM3,
    pnCOM4,
    pnCOM5,
    pnCOM6,
    pnCOM7,
    pnCOM8,
    pnCOM9,
    pnCOM10,
    pnCOM11,
    pnCOM12,
    pnCOM13,
    pnCOM14,
    pnCOM15,
    pnCOM16
};
enum class TBaudRate : std::uint8_t {
    br110,
    br300,
    br600,
    br1200,
    br2400,
    br4800,
    br9600,
    br14400,
    br19200,
    br38400,
    br56000,
    br57600,
    br115200
};
enum class TDataBits : std::uint8_t { DB5, DB6, DB7, DB8 };
enum class TStopBits : std::uint8_t { SB1, SB1_5, SB2 };
enum class TParity : std::uint8_t { None, Odd, Even, Mark, Space };
enum class THWHandShaking : std::uint8_t { hhNone, hhNoneRTSON, hhRTSCTS };
enum class TSWHandShaking : std::uint8_t { shNone, shXonXoff };

inline constexpr int kPortCount = 16;
inline constexpr int kBaudRateCount = 13;

// The six line settings of the component, as the operator chose them.
struct CommSettings {
    TBaudRate baudRate = TBaudRate::br9600;
    THWHandShaking hwHandShaking = THWHandShaking::hhNone;
    TSWHandShaking swHandShaking = TSWHandShaking::shNone;
    TDataBits dataBits = TDataBits::DB8;
    TParity parity = TParity::None;
    TStopBits stopBits = TStopBits::SB1;

    bool operator==(const CommSettings&) const = default;
};

} // namespace kiv
