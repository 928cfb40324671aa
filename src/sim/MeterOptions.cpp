#include "MeterOptions.h"

#include "common/KivError.h"
#include "common/ShownText.h"

#include <QStringList>

namespace kiv::sim {
namespace {

struct FaultName {
    const char* name;
    FaultMode mode;
    bool takesValue;
};

constexpr FaultName kFaults[] = {
    {"none", FaultMode::None, false},
    {"never", FaultMode::NeverAnswer, false},
    {"one-byte", FaultMode::OneByteReply, false},
    {"silent-after", FaultMode::SilentAfter, true},
    {"late", FaultMode::LateReply, true},
    {"noise", FaultMode::NoiseReply, false},
    {"hang-up-after", FaultMode::HangUpAfter, true},
};

} // namespace

QByteArray MeterOptions::defaultReply(int device) {
    return QByteArray::number(device & 0xFF, 16).rightJustified(2, '0').toUpper() + "OK\r";
}

double MeterOptions::lineCharacterMs() const {
    if (lineBaud == 0) {
        return 0;
    }
    SerialSettings timed = line;
    timed.baudRate = lineBaud;
    return characterMs(timed);
}

void parseFault(const QString& text, MeterOptions& options) {
    const qsizetype colon = text.indexOf(u':');
    const QString name = colon < 0 ? text : text.left(colon);
    for (const FaultName& f : kFaults) {
        if (name != QLatin1String(f.name)) {
            continue;
        }
        int value = 0;
        if (f.takesValue) {
            bool ok = false;
            value = colon < 0 ? -1 : text.mid(colon + 1).toInt(&ok);
            if (!ok || value < 0) {
                throw KivError(QStringLiteral("The fault %1 needs a count: %1:N.").arg(name));
            }
        } else if (colon >= 0) {
            throw KivError(QStringLiteral("The fault %1 takes no count.").arg(name));
        }
        options.fault = f.mode;
        options.faultValue = value;
        return;
    }
    QStringList names;
    for (const FaultName& f : kFaults) {
        names << QString::fromLatin1(f.name) + (f.takesValue ? QStringLiteral(":N") : QString());
    }
    throw KivError(QStringLiteral("Unknown fault %1; the faults are %2.")
                       .arg(ShownText::text(text, u'"'), names.join(QStringLiteral(", "))));
}

QString faultText(const MeterOptions& options) {
    for (const FaultName& f : kFaults) {
        if (f.mode == options.fault) {
            return f.takesValue
                       ? QStringLiteral("%1:%2").arg(QLatin1String(f.name)).arg(options.faultValue)
                       : QString::fromLatin1(f.name);
        }
    }
    return {};
}

} // namespace kiv::sim
