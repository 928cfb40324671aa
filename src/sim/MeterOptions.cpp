/*
 * Reads the fault text of the command line into MeterOptions, writes it back as text, and derives
 * the timings and replies that depend on several options. parseFault splits the text at commas and
 * hands each piece to parseSplit or parseOneFault; faultText goes the other way through
 * oneFaultText. Both directions use the table kFaults, so a name and the kind of its value are set
 * in one place. Split has its own fields and its own parser because it may stand beside another
 * fault.
 */
#include "MeterOptions.h"

#include "common/KivError.h"
#include "common/ShownText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kiv::sim {
namespace {

struct FaultName {
    const char* name;
    FaultMode mode;
    // What follows the colon: nothing, a count, or a probability.
    enum class Value { None, Count, Probability } value;
};

// A new FaultMode needs a row here: parsing, printing and the list in the error message all walk
// this table.
constexpr FaultName kFaults[] = {
    {"none", FaultMode::None, FaultName::Value::None},
    {"never", FaultMode::NeverAnswer, FaultName::Value::None},
    {"one-byte", FaultMode::OneByteReply, FaultName::Value::None},
    {"silent-after", FaultMode::SilentAfter, FaultName::Value::Count},
    {"late", FaultMode::LateReply, FaultName::Value::Count},
    {"noise", FaultMode::NoiseReply, FaultName::Value::None},
    {"hang-up-after", FaultMode::HangUpAfter, FaultName::Value::Count},
    {"drop", FaultMode::Drop, FaultName::Value::Probability},
    {"drop-every", FaultMode::DropEvery, FaultName::Value::Count},
};

QString placeholder(const FaultName& f) {
    switch (f.value) {
    case FaultName::Value::Count:
        return QStringLiteral(":N");
    case FaultName::Value::Probability:
        return QStringLiteral(":P");
    case FaultName::Value::None:
        break;
    }
    return {};
}

void parseOneFault(const QString& text, MeterOptions& options);
QString oneFaultText(const MeterOptions& options);

} // namespace

// A gap that was set wins; otherwise it is three character times, reckoned at 9600 baud when the
// line has no rate. A character time of 1.04 ms gives 3.12, rounded up to 4 ms; one of 0.1 ms
// gives 1, raised to the least gap of 2 ms.
int MeterOptions::effectiveSplitGapMs() const {
    if (splitGapMs > 0) {
        return splitGapMs;
    }
    SerialSettings timed = line;
    timed.baudRate = lineBaud > 0 ? lineBaud : 9600;
    return std::max(2, static_cast<int>(std::ceil(3 * characterMs(timed))));
}

namespace {

// split:P[:MS], the one fault that goes beside another.
void parseSplit(const QString& text, MeterOptions& options) {
    const QStringList parts = text.split(u':');
    bool ok = parts.size() == 2 || parts.size() == 3;
    const double probability = ok ? parts[1].toDouble(&ok) : 0;
    ok = ok && probability >= 0 && probability <= 1;
    // A gap left at 0 means none was given, and effectiveSplitGapMs then derives it from the line.
    int gap = 0;
    if (ok && parts.size() == 3) {
        gap = parts[2].toInt(&ok);
        ok = ok && gap >= 1 && gap <= 60000;
    }
    if (!ok) {
        throw KivError(QCoreApplication::translate(
            "MeterOptions", "The fault split needs a probability from 0 to 1 and may "
                            "take the gap between the pieces in ms (1 to 60000): "
                            "split:P or split:P:MS, such as split:0.2:10."));
    }
    // Stored only once everything has been checked, so a refused split changes nothing in options.
    options.splitProbability = probability;
    options.splitGapMs = gap;
}

} // namespace

QByteArray MeterOptions::defaultReply(int device) {
    // The mask keeps the number to two digits: device 10 becomes "a", is padded to "0a" and raised
    // to "0A", which gives "0AOK" and CR.
    return QByteArray::number(device & 0xFF, 16).rightJustified(2, '0').toUpper() + "OK\r";
}

double MeterOptions::lineCharacterMs() const {
    // 0 is also what LinePacer takes for a line without time.
    if (lineBaud == 0) {
        return 0;
    }
    SerialSettings timed = line;
    timed.baudRate = lineBaud;
    return characterMs(timed);
}

void parseFault(const QString& text, MeterOptions& options) {
    const QStringList faults = text.split(u',');
    bool other = false;
    // Each fault is stored as it is read, so when a later one throws, those before it are already
    // in options.
    for (const QString& fault : faults) {
        // A bare "split" goes to parseSplit as well, so that its error explains the form instead
        // of calling the fault unknown.
        if (fault.startsWith(QLatin1String("split:")) || fault == QLatin1String("split")) {
            parseSplit(fault, options);
            continue;
        }
        // "none" counts as a fault here too, so "none,late:500" is refused.
        if (other) {
            throw KivError(QCoreApplication::translate(
                               "MeterOptions", "Only one fault besides split can be given: %1.")
                               .arg(ShownText::text(text, u'"')));
        }
        other = true;
        parseOneFault(fault, options);
    }
}

namespace {

void parseOneFault(const QString& text, MeterOptions& options) {
    const qsizetype colon = text.indexOf(u':');
    const QString name = colon < 0 ? text : text.left(colon);
    const QString value = colon < 0 ? QString() : text.mid(colon + 1);
    for (const FaultName& f : kFaults) {
        if (name != QLatin1String(f.name)) {
            continue;
        }
        int count = 0;
        double probability = 0;
        bool ok = false;
        switch (f.value) {
        case FaultName::Value::None:
            if (colon >= 0) {
                throw KivError(
                    QCoreApplication::translate("MeterOptions", "The fault %1 takes no count.")
                        .arg(name));
            }
            break;
        case FaultName::Value::Count:
            // Without a colon toInt is not called and ok stays false, which refuses the fault;
            // "late:" fails as well, since an empty text is no number.
            count = colon < 0 ? -1 : value.toInt(&ok);
            // Every 0th frame means nothing; every frame is what never is for.
            if (!ok || count < (f.mode == FaultMode::DropEvery ? 1 : 0)) {
                throw KivError(
                    QCoreApplication::translate("MeterOptions", "The fault %1 needs a count: %1:N.")
                        .arg(name));
            }
            break;
        case FaultName::Value::Probability:
            probability = colon < 0 ? -1 : value.toDouble(&ok);
            // The negated form also refuses a NaN, for which both comparisons are false.
            if (!ok || !(probability >= 0 && probability <= 1)) {
                throw KivError(QCoreApplication::translate(
                                   "MeterOptions",
                                   "The fault %1 needs a probability from 0 to 1: %1:P, such as "
                                   "%1:0.05.")
                                   .arg(name));
            }
            break;
        }
        // All three fields are set together, so no count or probability of an earlier fault is
        // left behind. The fields of split stay as they are.
        options.fault = f.mode;
        options.faultValue = count;
        options.dropProbability = probability;
        return;
    }
    QStringList names;
    for (const FaultName& f : kFaults) {
        names << QString::fromLatin1(f.name) + placeholder(f);
    }
    names << QStringLiteral("split:P[:MS]");
    throw KivError(
        QCoreApplication::translate("MeterOptions", "Unknown fault %1; the faults are %2.")
            .arg(ShownText::text(text, u'"'), names.join(QStringLiteral(", "))));
}

} // namespace

QString faultText(const MeterOptions& options) {
    // The gap is written as it takes effect: "split:0.2" may come back as "split:0.2:4", and
    // reading that text sets the gap to 4 ms whatever the line's rate.
    const QString split = options.splitProbability > 0 ? QStringLiteral("split:%1:%2")
                                                             .arg(options.splitProbability)
                                                             .arg(options.effectiveSplitGapMs())
                                                       : QString();
    const QString fault = oneFaultText(options);
    if (split.isEmpty()) {
        return fault;
    }
    // "none" is left out beside a split, while a real fault comes first, as in
    // "late:500,split:0.2:10".
    return fault.isEmpty() || options.fault == FaultMode::None ? split : fault + u',' + split;
}

namespace {

QString oneFaultText(const MeterOptions& options) {
    for (const FaultName& f : kFaults) {
        if (f.mode != options.fault) {
            continue;
        }
        switch (f.value) {
        case FaultName::Value::Count:
            return QStringLiteral("%1:%2").arg(QLatin1String(f.name)).arg(options.faultValue);
        case FaultName::Value::Probability:
            return QStringLiteral("%1:%2").arg(QLatin1String(f.name)).arg(options.dropProbability);
        case FaultName::Value::None:
            break;
        }
        return QString::fromLatin1(f.name);
    }
    return {};
}

} // namespace

} // namespace kiv::sim
