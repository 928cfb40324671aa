/*
 * Turns the user's CommSettings into the plain numbers and line states that a device is set up
 * with, and judges whether a device kept them. serialSettingsFor makes the conversion;
 * firstSettingNotKept compares its result with what was read back and words the first difference
 * for an operator. The same settings can also be packed into a Win32 DCB flags word or turned into
 * the time one character takes. The functions keep no state between calls.
 */
#include "SerialSettings.h"

#include <QCoreApplication>
#include <array>

namespace kiv {

namespace {

// baudRateValue uses the TBaudRate value as the index, so the rates must stay in the order of that
// enum.
constexpr std::array<std::uint32_t, kBaudRateCount> kRates = {
    110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200};

// Members of the Win32 DCB flags word.
constexpr std::uint32_t kBinary = 0x0001;
constexpr std::uint32_t kParity = 0x0002;
constexpr std::uint32_t kOutxCtsFlow = 0x0004;
constexpr std::uint32_t kDtrControlEnable = 0x0010;
constexpr std::uint32_t kOutX = 0x0100;
constexpr std::uint32_t kInX = 0x0200;
constexpr std::uint32_t kRtsControlEnable = 0x1000;
constexpr std::uint32_t kRtsControlHandshake = 0x2000;

bool rateClose(std::uint32_t asked, std::uint32_t got) {
    const auto diff = asked > got ? asked - got : got - asked;
    // Allows 2 percent either way, since a divided clock seldom gives the exact rate. For 9600 a
    // difference of 192 passes, as 192 * 50 is 9600, and 193 does not. Taking the smaller from the
    // larger above keeps the unsigned difference from wrapping.
    return diff * 50 <= asked;
}

QString notTaken(const QString& asked, const QString& kept) {
    return QCoreApplication::translate("SerialSettings",
                                       "the device does not take %1 (it keeps %2)")
        .arg(asked, kept);
}

QString rtsText(bool handshake) {
    return handshake ? QCoreApplication::translate("SerialSettings", "RTS/CTS handshake")
                     : QCoreApplication::translate("SerialSettings", "no RTS/CTS handshake");
}

QString xonText(bool on) {
    return on ? QStringLiteral("XON/XOFF")
              : QCoreApplication::translate("SerialSettings", "no XON/XOFF");
}

} // namespace

std::optional<QString> firstSettingNotKept(const SerialSettings& asked, const SerialSettings& got) {
    // The checks stop at the first difference, so the text names one setting even when several
    // were refused.
    if (!rateClose(asked.baudRate, got.baudRate)) {
        return notTaken(QStringLiteral("%1 bps").arg(asked.baudRate),
                        QStringLiteral("%1 bps").arg(got.baudRate));
    }
    if (got.dataBits != asked.dataBits) {
        return notTaken(describeDataBits(asked.dataBits), describeDataBits(got.dataBits));
    }
    if (got.parity != asked.parity) {
        return notTaken(describeParity(asked.parity), describeParity(got.parity));
    }
    if (got.stopBits != asked.stopBits) {
        return notTaken(describeStopBits(asked.stopBits), describeStopBits(got.stopBits));
    }
    const bool handshake = asked.rts == RtsLine::Handshake;
    // Only handshake or no handshake is compared. RTS held high where low was asked passes, and
    // DTR is not looked at.
    if ((got.rts == RtsLine::Handshake) != handshake) {
        return notTaken(rtsText(handshake), rtsText(!handshake));
    }
    if (got.xonXoff != asked.xonXoff) {
        return notTaken(xonText(asked.xonXoff), xonText(got.xonXoff));
    }
    return std::nullopt;
}

double characterMs(const SerialSettings& s) {
    const double stop = s.stopBits == TStopBits::SB1   ? 1.0
                        : s.stopBits == TStopBits::SB2 ? 2.0
                                                       : 1.5;
    // The leading 1.0 is the start bit. With 8 data bits, no parity and 1 stop bit a character is
    // 10 bits, which at 9600 bps takes 10 * 1000 / 9600, about 1.04 ms. The rate must not be zero.
    const double bits = 1.0 + s.dataBits + (s.parity == TParity::None ? 0.0 : 1.0) + stop;
    return bits * 1000.0 / s.baudRate;
}

std::uint32_t baudRateValue(TBaudRate rate) {
    return kRates.at(static_cast<std::size_t>(rate));
}

SerialSettings serialSettingsFor(const CommSettings& settings) {
    SerialSettings s;
    s.baudRate = baudRateValue(settings.baudRate);
    // The enum counts up from 5 data bits, so its value 3 means 8.
    s.dataBits = static_cast<int>(settings.dataBits) + 5;
    s.parity = settings.parity;
    s.stopBits = settings.stopBits;
    switch (settings.hwHandShaking) {
    case THWHandShaking::hhNone:
        s.rts = RtsLine::Low;
        break;
    case THWHandShaking::hhNoneRTSON:
        s.rts = RtsLine::High;
        break;
    case THWHandShaking::hhRTSCTS:
        s.rts = RtsLine::Handshake;
        break;
    }
    s.xonXoff = settings.swHandShaking == TSWHandShaking::shXonXoff;
    // Every application of the settings lowers DTR, whatever was asked through the line setter.
    s.dtr = false;
    return s;
}

// Parity, RTS/CTS handshake and XON/XOFF together, with DTR low, give 0x0001 | 0x0002 | 0x2000 |
// 0x0004 | 0x0100 | 0x0200, which is 0x2307.
std::uint32_t dcbFlags(const SerialSettings& settings) {
    std::uint32_t flags = kBinary;
    if (settings.parity != TParity::None) {
        flags |= kParity;
    }
    if (settings.dtr) {
        flags |= kDtrControlEnable;
    }
    if (settings.rts == RtsLine::High) {
        flags |= kRtsControlEnable;
    } else if (settings.rts == RtsLine::Handshake) {
        // Handshake works in both directions: RTS holds back the other side, and the CTS bit makes
        // our own output wait. RTS control is one field of the word, so this value takes the place
        // of the enable value and is not added to it.
        flags |= kRtsControlHandshake | kOutxCtsFlow;
    }
    if (settings.xonXoff) {
        flags |= kOutX | kInX;
    }
    return flags;
}

QString describeDataBits(int dataBits) {
    return QCoreApplication::translate("SerialSettings", "%1 data bits").arg(dataBits);
}

QString describeParity(TParity parity) {
    switch (parity) {
    case TParity::None:
        return QCoreApplication::translate("SerialSettings", "no parity");
    case TParity::Odd:
        return QCoreApplication::translate("SerialSettings", "odd parity");
    case TParity::Even:
        return QCoreApplication::translate("SerialSettings", "even parity");
    case TParity::Mark:
        return QCoreApplication::translate("SerialSettings", "mark parity");
    case TParity::Space:
        return QCoreApplication::translate("SerialSettings", "space parity");
    }
    // Reached only by a value outside the enum, which gives an empty text; describeStopBits does
    // the same.
    return {};
}

QString describeStopBits(TStopBits stopBits) {
    switch (stopBits) {
    case TStopBits::SB1:
        return QCoreApplication::translate("SerialSettings", "1 stop bit");
    case TStopBits::SB1_5:
        return QCoreApplication::translate("SerialSettings", "1.5 stop bits");
    case TStopBits::SB2:
        return QCoreApplication::translate("SerialSettings", "2 stop bits");
    }
    return {};
}

} // namespace kiv
