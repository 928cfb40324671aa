/*
 * Declares the port and framing options on a CommandOptions and turns their text into the serial
 * enumerations. addOptions() has to run before the arguments are parsed and the constructor after
 * it. Values with a fixed set of choices go through oneOf(), whose UsageError leaves the
 * constructor, so an object exists only when every choice was accepted. It then answers through
 * the PortChoices getters, with devicePath() beside them for a port named by path.
 */
#include "OptionPortChoices.h"

#include "CommandOptions.h"
#include "serial/PortMap.h"
#include "serial/SerialSettings.h"

#include <QCoreApplication>

namespace kiv {

void OptionPortChoices::addOptions(CommandOptions& o) {
    o.add(QStringLiteral("port"),
          QCoreApplication::translate(
              "OptionPortChoices",
              "the meter's port: COM1 to COM16 (see `kivmeter ports`) or a device path"),
          QStringLiteral("COMn|PATH"));
    // A preset is looked up by oneOf() just like typed text, so it must be one of the choices
    // there: a preset outside the list would refuse each run that leaves the option out.
    o.add(QStringLiteral("baud"),
          QCoreApplication::translate("OptionPortChoices", "line speed (9600)"),
          QStringLiteral("N"), QStringLiteral("9600"));
    addFramingOptions(o);
    o.add(QStringLiteral("flow"),
          QCoreApplication::translate("OptionPortChoices", "none, rtson or rtscts (none)"),
          QStringLiteral("F"), QStringLiteral("none"));
    // These last three have no value name, so they are flags: given or not.
    o.add(QStringLiteral("xonxoff"),
          QCoreApplication::translate("OptionPortChoices", "XON/XOFF flow control"));
    o.add(QStringLiteral("dtr"),
          QCoreApplication::translate("OptionPortChoices", "raise DTR once the port is open"));
    o.add(QStringLiteral("rts"),
          QCoreApplication::translate("OptionPortChoices", "raise RTS once the port is open"));
}

void OptionPortChoices::addFramingOptions(CommandOptions& o) {
    o.add(QStringLiteral("data-bits"),
          QCoreApplication::translate("OptionPortChoices", "5, 6, 7 or 8 (8)"), QStringLiteral("N"),
          QStringLiteral("8"));
    o.add(QStringLiteral("parity"),
          QCoreApplication::translate("OptionPortChoices", "none, odd, even, mark or space (none)"),
          QStringLiteral("P"), QStringLiteral("none"));
    o.add(QStringLiteral("stop-bits"),
          QCoreApplication::translate("OptionPortChoices", "1, 1.5 or 2 (1)"), QStringLiteral("N"),
          QStringLiteral("1"));
}

TDataBits OptionPortChoices::dataBitsOption(const CommandOptions& o) {
    // The type is spelled out because it cannot be deduced from a braced list. Texts must match
    // exactly, so "08" is refused.
    return o.oneOf<TDataBits>(QStringLiteral("data-bits"), {{QStringLiteral("5"), TDataBits::DB5},
                                                            {QStringLiteral("6"), TDataBits::DB6},
                                                            {QStringLiteral("7"), TDataBits::DB7},
                                                            {QStringLiteral("8"), TDataBits::DB8}});
}

TParity OptionPortChoices::parityOption(const CommandOptions& o) {
    return o.oneOf<TParity>(QStringLiteral("parity"), {{QStringLiteral("none"), TParity::None},
                                                       {QStringLiteral("odd"), TParity::Odd},
                                                       {QStringLiteral("even"), TParity::Even},
                                                       {QStringLiteral("mark"), TParity::Mark},
                                                       {QStringLiteral("space"), TParity::Space}});
}

TStopBits OptionPortChoices::stopBitsOption(const CommandOptions& o) {
    // Compared as text, not as a number: "1.5" is accepted, "1.50" and "2.0" are not.
    return o.oneOf<TStopBits>(QStringLiteral("stop-bits"),
                              {{QStringLiteral("1"), TStopBits::SB1},
                               {QStringLiteral("1.5"), TStopBits::SB1_5},
                               {QStringLiteral("2"), TStopBits::SB2}});
}

OptionPortChoices::OptionPortChoices(const CommandOptions& o, bool portRequired) {
    if (portRequired) {
        o.require(QStringLiteral("port"));
    }
    const QString port = o.value(QStringLiteral("port"));
    // A name counts as an entry only when writing the entry back gives the same text, so no other
    // spelling gets through. With a device path port_ keeps COM1, so a caller must look at
    // devicePath() before it relies on port().
    if (!o.isSet(QStringLiteral("port"))) {
        // The entry's default: checked as any other choice, never opened.
    } else if (const auto entry = PortMap::parseEntryName(port);
               entry && port == PortMap::entryName(*entry)) {
        port_ = *entry;
    } else if (port.contains(u'/')) {
        // ./m as well as /dev/ttyUSB0: any name with a folder in it.
        devicePath_ = port;
    } else {
        // A bare name such as ttyUSB0 ends here, as it has no slash; ./ttyUSB0 is taken as a path.
        throw UsageError(
            QCoreApplication::translate("OptionPortChoices",
                                        "--port is COM1 to COM16 or a device path, not %1")
                .arg(o.quoted(QStringLiteral("port"))));
    }
    QList<std::pair<QString, TBaudRate>> rates;
    // Relies on the TBaudRate values running from 0 to kBaudRateCount - 1 without gaps. A refusal
    // lists the rates in this order.
    for (int i = 0; i < kBaudRateCount; ++i) {
        const auto rate = static_cast<TBaudRate>(i);
        rates.append({QString::number(baudRateValue(rate)), rate});
    }
    baud_ = o.oneOf(QStringLiteral("baud"), rates);
    // The first refused option ends the constructor, so of several wrong ones only the earliest in
    // this order is reported.
    dataBits_ = dataBitsOption(o);
    stopBits_ = stopBitsOption(o);
    parity_ = parityOption(o);
    hw_ = o.oneOf<THWHandShaking>(QStringLiteral("flow"),
                                  {{QStringLiteral("none"), THWHandShaking::hhNone},
                                   {QStringLiteral("rtson"), THWHandShaking::hhNoneRTSON},
                                   {QStringLiteral("rtscts"), THWHandShaking::hhRTSCTS}});
    sw_ = o.isSet(QStringLiteral("xonxoff")) ? TSWHandShaking::shXonXoff : TSWHandShaking::shNone;
    dtr_ = o.isSet(QStringLiteral("dtr"));
    rts_ = o.isSet(QStringLiteral("rts"));
}

} // namespace kiv
