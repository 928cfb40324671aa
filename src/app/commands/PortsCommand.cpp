/*
 * Shows which serial device each COM entry means and in what state it is, and changes single
 * entries of the user's port map. Without an action, or with "list", it prints the whole map with
 * the state of each device, then the devices a scan finds. "set" and "reset" write the ports file
 * first and then read the map anew, so that the answer shows what the entry means now and not just
 * what was asked for. Wrong arguments are thrown as usage errors, while a KivError from the
 * settings or the file is printed and gives status 1.
 */
#include "Commands.h"
#include "app/cli/ArgumentText.h"
#include "app/cli/CommandOptions.h"
#include "app/cli/TerminalEncoding.h"
#include "app/cli/TextColumns.h"
#include "app/settings/AppSettings.h"
#include "app/settings/PortsFile.h"
#include "app/settings/UserFiles.h"
#include "common/KivError.h"
#include "serial/DeviceHold.h"
#include "serial/PortMap.h"
#include "serial/SerialPortScan.h"
#ifndef _WIN32
#include "serial/AccessHint.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTextStream>
#include <cstring>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kiv {
namespace {

// The macro only marks the text for translation, as no lookup is possible in a constant. ports()
// translates it at run time and must use the same context, "PortsCommand", to find it.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "PortsCommand",
    "Shows the port entries COM1 to COM16, the device each means and its state, and the\n"
    "serial devices this computer has; or sets one entry.\n"
    "\n"
    "  (nothing) or list      the port map and the devices present\n"
    "  set COMn DEVICE        let COMn mean DEVICE (/dev/ttyUSB0, ttyACM0, a\n"
    "                         /dev/serial/by-id/... link)\n"
    "  reset COMn             let COMn mean its built-in port again\n"
    "\n"
    "The map is kept in the user's own file; the environment variable\n"
    "KIVMETER_PORT_COMn overrides an entry for one run.");

// For an environment entry the variable's own name is shown instead of a general word, so the user
// sees what to unset.
QString sourceText(TComPortNumber port, PortMap::Source source) {
    switch (source) {
    case PortMap::Source::Default:
        return QCoreApplication::translate("PortsCommand", "default");
    case PortMap::Source::File:
        return QCoreApplication::translate("PortsCommand", "file");
    case PortMap::Source::Environment:
        return PortMap::environmentName(port);
    }
    return {};
}

// Whether the device is there, free, and this user may open it, and when it
// is not, what to do about it; no serial port is opened, because opening one
// changes its lines.
struct DeviceState {
    QString state;
    // Empty when there is nothing to advise; the printing code tests for that.
    QString advice;
};

// The checks run from coarse to fine and the first that fails names the state, so access is judged
// only for a character device and a holder is looked for only when access is granted.
DeviceState deviceState(const QString& device) {
#ifdef Q_OS_WIN
    // Whether this user may open a port shows only when it is opened.
    for (const SerialPortInfo& port : SerialPortScan().ports()) {
        // Case is ignored, so an entry "com3" matches a port reported as "COM3".
        if (port.device.compare(device, Qt::CaseInsensitive) == 0) {
            return {QCoreApplication::translate("PortsCommand", "present"), {}};
        }
    }
    return {QCoreApplication::translate("PortsCommand", "missing"), {}};
#else
    const QByteArray name = QFile::encodeName(device);
    struct stat st {};
    // stat follows symbolic links, so a by-id link is judged by the device it points to, and a
    // link whose target is gone counts as missing. Any other failure of stat is reported as
    // missing too.
    if (::stat(name.constData(), &st) != 0) {
        return {QCoreApplication::translate("PortsCommand", "missing"), {}};
    }
    if (!S_ISCHR(st.st_mode)) {
        return {QCoreApplication::translate("PortsCommand", "present, not a serial device"), {}};
    }
    // Both reading and writing must be allowed. access answers from the permissions without
    // opening the port.
    if (::access(name.constData(), R_OK | W_OK) != 0) {
        return {QCoreApplication::translate("PortsCommand", "present, no access"),
                AccessHint::forDevice(name)};
    }
    if (const auto held = DeviceHold::heldBy(device)) {
        return {QCoreApplication::translate("PortsCommand", "present, %1").arg(*held), {}};
    }
    return {QCoreApplication::translate("PortsCommand", "present, usable"), {}};
#endif
}

// Joins both parts on one line for the answer to set and reset; the listing puts the advice in a
// note instead.
QString stateText(const DeviceState& state) {
    return state.advice.isEmpty() ? state.state : state.state + QStringLiteral(". ") + state.advice;
}

// Shows a link together with its final target, as in "/dev/serial/by-id/x -> /dev/ttyUSB0"; a
// plain path comes back unchanged.
QString withTarget(const QString& device) {
    const QFileInfo info(device);
    if (info.isSymLink()) {
        return device + QStringLiteral(" -> ") + info.canonicalFilePath();
    }
    return device;
}

// The driver, and for a USB adapter its vendor and product ids, names and
// serial number: what tells two adapters apart.
QString description(const SerialPortInfo& port) {
    // Empty fields are left out, so no stray commas appear. A USB adapter with driver d, ids
    // 1111:2222 and product P, but no maker or serial, reads "driver d, USB 1111:2222 P, serial
    // number none".
    QStringList parts;
    if (!port.driver.isEmpty()) {
        parts << QCoreApplication::translate("PortsCommand", "driver %1").arg(port.driver);
    }
    if (port.isUsb()) {
        QString usb = QStringLiteral("USB %1:%2").arg(port.vendorId, port.productId);
        for (const QString& name : {port.manufacturer, port.product}) {
            if (!name.isEmpty()) {
                usb += u' ' + name;
            }
        }
        parts << usb;
        // A missing serial number is stated, not skipped, since it tells the user that this
        // adapter cannot be known by one.
        parts << QCoreApplication::translate("PortsCommand", "serial number %1")
                     .arg(port.serial.isEmpty()
                              ? QCoreApplication::translate("PortsCommand", "none")
                              : port.serial);
    } else if (!port.product.isEmpty()) {
        parts << port.product;
    }
    return parts.join(QStringLiteral(", "));
}

// May throw a KivError, which ports() catches.
int list(QTextStream& out) {
    const QString file = UserFiles::portsFile();
    // Read before the first line is printed, so a failure here leaves no half-finished listing.
    const PortMap map = AppSettings().portMap();
    out << (QFileInfo::exists(file)
                ? QCoreApplication::translate("PortsCommand", "Port map file: %1")
                : QCoreApplication::translate("PortsCommand",
                                              "Port map file: %1 (not written yet)"))
               .arg(file)
        << "\n\n";
    // The columns of known width first and the device last, so that a long
    // path pushes nothing out of line; advice on a line of its own.
    using Align = TextColumns::Align;
    TextColumns entries({Align::Left, Align::Left, Align::Left, Align::Left});
    // The cast relies on the port numbers running from 0 to kPortCount - 1 without a gap.
    for (int i = 0; i < kPortCount; ++i) {
        const auto port = static_cast<TComPortNumber>(i);
        const PortMap::Entry& e = map.entry(port);
        const DeviceState state = deviceState(e.device);
        entries.addRow({PortMap::entryName(port), sourceText(port, e.source), state.state,
                        withTarget(e.device)});
        if (!state.advice.isEmpty()) {
            entries.addNote(1, state.advice);
        }
    }
    out << entries.text();
    // The scan does not depend on the map, so a device that no entry means is listed as well.
    const QList<SerialPortInfo> present = SerialPortScan().ports();
    out << "\n"
        << (present.isEmpty()
                ? QCoreApplication::translate("PortsCommand",
                                              "Serial devices on this machine: none")
                : QCoreApplication::translate("PortsCommand", "Serial devices on this machine:"))
        << "\n";
    TextColumns devices({Align::Left, Align::Left});
    for (const SerialPortInfo& port : present) {
        devices.addRow({port.device, description(port)});
        // Further rows with an empty first cell, so that each link stands under the description of
        // its device.
        for (const QString& link : port.byIdLinks) {
            devices.addRow({QString(), link});
        }
    }
    out << devices.text(2);
    if (!present.isEmpty()) {
#ifdef Q_OS_WIN
        out << QCoreApplication::translate("PortsCommand",
                                           "Use one with: kivmeter ports set COMn PORT (COM1 ... "
                                           "COM16 are the entries of the same ports unless set)")
            << "\n";
#else
        out << QCoreApplication::translate("PortsCommand",
                                           "Use one with: kivmeter ports set COMn DEVICE (a "
                                           "/dev/serial/by-id link keeps its name when plugged in "
                                           "elsewhere)")
            << "\n";
#endif
    }
    return 0;
}

int ports(int argc, char** argv) {
    CommandOptions o(
        QStringLiteral("ports"),
        QCoreApplication::translate("PortsCommand", "[list] | set COMn DEVICE | reset COMn"),
        QCoreApplication::translate("PortsCommand", kDescription));
    o.addPositional(QStringLiteral("ACTION"),
                    QCoreApplication::translate("PortsCommand", "list, set or reset"));
    if (const auto done = o.parse(commandArguments(argc, argv))) {
        return *done;
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = o.positionals();
    // With exactly no argument or the single word "list" the map is only read.
    if (args.isEmpty() || args == QStringList{QStringLiteral("list")}) {
        try {
            return list(out);
        } catch (const KivError& e) {
            // Sends out what the listing has buffered so far, so that it comes before the error
            // message.
            out.flush();
            err << "kivmeter ports: " << e.message() << "\n";
            return 1;
        }
    }
    const QString& verb = args[0];
    // The counts include the action itself: "set COM3 /dev/ttyUSB0" has three arguments, "reset
    // COM3" two. A known action with another count gets a message about its own arguments.
    const bool set = verb == QLatin1String("set") && args.size() == 3;
    const bool reset = verb == QLatin1String("reset") && args.size() == 2;
    if (!set && !reset) {
        throw UsageError(
            verb == QLatin1String("set")
                ? QCoreApplication::translate("PortsCommand", "set takes COMn and DEVICE")
            : verb == QLatin1String("reset")
                ? QCoreApplication::translate("PortsCommand", "reset takes COMn")
                : QCoreApplication::translate("PortsCommand", "unknown action %1")
                      .arg(TerminalEncoding::quote(verb)));
    }
    // The entry name is checked before the file is touched, so a mistyped one changes nothing.
    const auto port = PortMap::parseEntryName(args[1]);
    if (!port) {
        throw UsageError(
            QCoreApplication::translate("PortsCommand", "%1 is no entry; use COM1 ... COM16")
                .arg(TerminalEncoding::quote(args[1])));
    }
    const QString file = UserFiles::portsFile();
    try {
        if (set) {
            PortsFile(file).store(*port, args[2]);
        } else {
            PortsFile(file).erase(*port);
        }
        // Read back after the write, because the environment can still override the file. With
        // KIVMETER_PORT_COM3 set, "set COM3 /dev/ttyUSB0" stores the device but reports the
        // variable's one, and the note below explains why.
        const PortMap map = AppSettings().portMap();
        const QString device = map.device(*port);
        out << QCoreApplication::translate("PortsCommand", "%1 means %2 (%3)")
                   .arg(PortMap::entryName(*port), withTarget(device),
                        stateText(deviceState(device)))
            << "\n";
        if (map.entry(*port).source == PortMap::Source::Environment) {
            out << QCoreApplication::translate(
                       "PortsCommand", "Note: %1 is set and overrides the file for this shell.")
                       .arg(PortMap::environmentName(*port))
                << "\n";
        }
    } catch (const KivError& e) {
        // Covers the reading back as well as the write, so status 1 does not prove that the file
        // is unchanged.
        err << "kivmeter ports: " << e.message() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

// Hands the body to CommandOptions::run, where a UsageError thrown by ports() arrives first.
int portsCommand(int argc, char** argv) {
    return CommandOptions::run(QStringLiteral("ports"), [&] { return ports(argc, argv); });
}

} // namespace kiv
