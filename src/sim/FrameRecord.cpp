/*
 * Turns frame records into text for the log. describeFrame joins the time, the raw bytes through
 * printableBytes and the verdict through verdictName, and adds device and address for some
 * verdicts.
 */
#include "FrameRecord.h"

namespace kiv::sim {

QString verdictName(FrameVerdict verdict) {
    switch (verdict) {
    case FrameVerdict::Accepted:
        return QStringLiteral("accepted");
    case FrameVerdict::OtherDevice:
        return QStringLiteral("other device");
    case FrameVerdict::BadCheck:
        return QStringLiteral("bad check value");
    case FrameVerdict::BadCharacter:
        return QStringLiteral("bad character");
    case FrameVerdict::BadLength:
        return QStringLiteral("bad length");
    case FrameVerdict::Noise:
        return QStringLiteral("noise");
    case FrameVerdict::Lost:
        return QStringLiteral("lost while storing");
    case FrameVerdict::Dropped:
        return QStringLiteral("dropped (fault)");
    }
    // With no default label above, a compiler can warn when an enumerator has no name here.
    return {};
}

QString printableBytes(const QByteArray& bytes) {
    QString out;
    for (char c : bytes) {
        // A plain char may be signed, and a byte such as 0xFF would then be formatted as a
        // negative number.
        const auto b = static_cast<std::uint8_t>(c);
        // A "<" in the data is escaped too, as <3C>, so a "<" in the result can only open an
        // escape.
        if (b == 0x0D) {
            out += QStringLiteral("<CR>");
        } else if (b >= 0x20 && b < 0x7F && b != '<') {
            out += QLatin1Char(c);
        } else {
            out += QStringLiteral("<%1>").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return out;
}

QString describeFrame(const FrameRecord& record) {
    QString line =
        record.time.isValid() ? record.time.toString(Qt::ISODateWithMs) : QStringLiteral("-");
    line += QStringLiteral("  ") + printableBytes(record.raw) + QStringLiteral("  ") +
            verdictName(record.verdict);
    // After BadLength or BadCharacter the fields still hold their defaults, and after BadCheck
    // they may be damaged, so none of these prints them.
    if (record.verdict == FrameVerdict::Accepted || record.verdict == FrameVerdict::OtherDevice ||
        record.verdict == FrameVerdict::Dropped) {
        const QString address =
            QStringLiteral("%1").arg(record.address, 4, 16, QLatin1Char('0')).toUpper();
        line += QStringLiteral(" (device %1, address %2)").arg(record.device).arg(address);
    }
    return line;
}

} // namespace kiv::sim
