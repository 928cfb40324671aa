/*
 * Runs a simulated panel meter until it is told to stop, then prints what it took in and what its
 * memory holds. The options become one Setup, which goes unchanged through checkOutputs(), serve()
 * and report(), in that order: bad options and unusable files are refused before the meter serves,
 * and the report needs the event loop to have ended. The MeterSimulator is the state shared by the
 * last two steps; serving fills its counters and memories, and reporting reads them. A log that
 * fails while serving does not stop the meter but makes the exit status 1.
 */
#include "Commands.h"
#include "app/cli/ArgumentText.h"
#include "app/cli/CommandOptions.h"
#include "app/cli/OptionPortChoices.h"
#include "app/cli/StopSignals.h"
#include "app/cli/TerminalEncoding.h"
#include "common/FileKind.h"
#include "common/KivError.h"
#include "common/OutputFile.h"
#include "common/WholeNumber.h"
#include "render/FieldRenderer.h"
#include "render/image/BitmapImage.h"
#include "sim/MeterSimulator.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <climits>
#include <csignal>
#include <optional>
#include <random>
#include <tuple>
#include <unistd.h>

namespace kiv {
namespace {

using sim::MeterSimulator;

// An address text: up to four hex digits, optionally followed by "H".
std::optional<std::uint16_t> parseAddress(QString text) {
    // One closing H is cut off before the number is read, so "100H" and "0100" both give 0x0100.
    if (text.endsWith(u'H') || text.endsWith(u'h')) {
        text.chop(1);
    }
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    // At most four characters are left here, so the value cannot exceed 0xFFFF and the cast below
    // loses nothing. A lone "H" is empty by now and is refused.
    if (!ok || text.isEmpty() || text.size() > 4) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// The device a --show or --dump names before a colon; nothing: every device
// of the bus.
std::optional<int> devicePrefix(QStringList& parts, qsizetype plain, const QString& option,
                                const QString& text, const QList<int>& bus) {
    // plain is the number of parts the option has without a device. For --dump it is 2, so
    // "2:0100:16" with its three parts names device 2, while "0100:16" names none. Any other count
    // is left as it is for the caller to refuse.
    if (parts.size() != plain + 1) {
        return std::nullopt;
    }
    // Takes the device off the caller's own list, so the caller finds its remaining parts at the
    // same places with or without a device.
    const auto device = parseWholeNumber(parts.takeFirst(), 0, 255);
    if (!device || !bus.contains(*device)) {
        throw UsageError(QCoreApplication::translate("SimulateCommand",
                                                     "--%1: %2 names no device of the bus (%3)")
                             .arg(option, TerminalEncoding::quote(text), [&] {
                                 QStringList numbers;
                                 for (const int d : bus) {
                                     numbers << QString::number(d);
                                 }
                                 return numbers.join(u',');
                             }()));
    }
    return device;
}

// One --dump option. Without a device, report() prints the range for every device of the bus;
// address and length come from parseDump(), which refuses a range that runs past the end of the
// memory.
struct Dump {
    std::optional<int> device;
    std::uint16_t address;
    int length;
};

// Reads all parts first and judges them in one condition, so any mistake in address or length gets
// the same message. A wrong device is the exception: devicePrefix() throws its own.
Dump parseDump(const QString& text, const QList<int>& bus) {
    QStringList parts = text.split(u':');
    const std::optional<int> device = devicePrefix(parts, 2, QStringLiteral("dump"), text, bus);
    bool ok = false;
    // Base 0 lets the prefix decide: "16" and "0x10" both mean sixteen bytes, and "010" means
    // eight. The address, in contrast, is read as hex with or without a prefix.
    const int length = parts.value(1).toInt(&ok, 0);
    const auto address = parseAddress(parts.value(0));
    // value() gives an empty text for a missing part, so too few parts end up here as well. The
    // range may end exactly at the end of the memory: FFF0:16 is taken, FFF0:17 is refused.
    if (parts.size() != 2 || !address || !ok || length <= 0 ||
        *address + length > static_cast<int>(sim::DisplayMemory::kSize)) {
        throw UsageError(QCoreApplication::translate("SimulateCommand",
                                                     "--dump takes [DEVICE:]ADDR:LEN, a hex "
                                                     "address and a length that stays within the "
                                                     "64 KiB memory, not %1.")
                             .arg(TerminalEncoding::quote(text)));
    }
    return {device, *address, length};
}

// The device numbers of --device: a list or ranges such as 1,2,5-8.
QList<int> parseDevices(const QString& text) {
    // Keeps the order in which the numbers were given, and readSetup() makes the first one the
    // main device. The list returned is never empty, because each part either adds at least one
    // number or throws.
    QList<int> devices;
    // Only builds the exception; the throw stays at the two places that use it.
    const auto refuse = [&] {
        return UsageError(QCoreApplication::translate("SimulateCommand",
                                                      "--device takes device numbers from 0 to 255 "
                                                      "and ranges such as 1,2,5-8, each number "
                                                      "once, not %1")
                              .arg(TerminalEncoding::quote(text)));
    };
    const QStringList parts = text.split(u',');
    for (const QString& part : parts) {
        const QStringList ends = part.split(u'-');
        const auto first = parseWholeNumber(ends[0].trimmed(), 0, 255);
        // A single number is treated as a range that starts and ends with it, so the loop below
        // serves both forms. "1-2-3" also gets first as its end here and is refused by its number
        // of parts on the next line.
        const auto last = ends.size() == 2 ? parseWholeNumber(ends[1].trimmed(), 0, 255) : first;
        if (ends.size() > 2 || !first || !last || *last < *first) {
            throw refuse();
        }
        for (int d = *first; d <= *last; ++d) {
            // Catches repeats across parts too: "1,1-3" is refused at the second 1.
            if (devices.contains(d)) {
                throw refuse();
            }
            devices << d;
        }
    }
    return devices;
}

// The link the operator asked for, removed again when the meter stops, unless
// something else has taken its place meanwhile.
class DeviceLink {
public:
    // Replaces a link that is already there but refuses anything else by that name. If it throws,
    // the destructor does not run, so nothing is removed that this object did not make.
    DeviceLink(QString link, const QString& target) : link_(std::move(link)), target_(target) {
        const QFileInfo info(link_);
        // exists() follows a link and says no when its target is gone, as with a link left over
        // from an earlier pseudo-terminal. isSymLink() finds such a link as well, so that it can
        // be replaced.
        if (info.exists() || info.isSymLink()) {
            if (!info.isSymLink()) {
                throw KivError(QCoreApplication::translate(
                                   "SimulateCommand", "%1 exists and is no link; it is left alone.")
                                   .arg(link_));
            }
            // Removes the link itself, not what it points to.
            QFile::remove(link_);
        }
        if (!QFile::link(target_, link_)) {
            throw KivError(
                QCoreApplication::translate("SimulateCommand", "Cannot make the link %1.")
                    .arg(link_));
        }
    }
    ~DeviceLink() {
        // symLinkTarget() is empty when the path is gone or is no link, and differs when the link
        // now points elsewhere; in both cases the file is left alone. The target is made absolute
        // because symLinkTarget() gives an absolute path.
        if (QFileInfo(link_).symLinkTarget() == QFileInfo(target_).absoluteFilePath()) {
            QFile::remove(link_);
        }
    }
    // A copy would remove the link at the end of its own life while the meter still serves.
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

private:
    QString link_;
    QString target_;
};

// These words do not go through translate(), so the line reads the same in every language.
void printSummary(QTextStream& out, const sim::MeterCounters& c) {
    out << "frames accepted: " << c.accepted << ", refused: " << c.refused() << " (bad check value "
        << c.badCheck << ", bad character " << c.badCharacter << ", bad length " << c.badLength
        << "), for other devices: " << c.otherDevice << ", lost while storing: " << c.lost
        << ", dropped: " << c.dropped << ", noise bytes: " << c.noiseBytes
        << ", replies: " << c.replies << "\n";
}

// What the options ask the meter to be and to show at the end.
struct Setup {
    // Holds the first device apart from the rest: busDevices is empty for a single meter, and
    // report() takes that as the sign to leave device numbers out.
    sim::MeterOptions meter;
    QString path; // a serial device instead of a pseudo-terminal
    // Used to open a device given by --path, and also passed on as the line's baud rate, for a
    // pseudo-terminal too.
    int baud = 9600;
    QString link;
    QString log;
    // Set only by --show; while it is empty, report() draws no fields and writes no pictures.
    std::optional<DisplayModel> model;
    // The device --show names; nothing: every device of the bus.
    std::optional<int> shownDevice;
    // A field without an address is neither shown nor written as a picture.
    std::optional<std::uint16_t> nameAddress, unitAddress;
    // Folder for name.png and unit.png; empty means that no pictures are wanted.
    QString pictures;
    int scale = 8;
    QList<Dump> dumps;
};

// Declares the options that readSetup() reads back by the same names, so a name changed here has
// to change there too.
void addOptions(CommandOptions& o) {
    const auto option = [&](const char* name, const char* help, const char* value = nullptr,
                            const char* preset = nullptr) {
        // The help texts below are only marked by QT_TRANSLATE_NOOP; they are translated here,
        // when the option is added. A null value or preset becomes an empty QString.
        o.add(QString::fromLatin1(name), QCoreApplication::translate("SimulateCommand", help),
              value ? QString::fromLatin1(value) : QString(),
              preset ? QString::fromLatin1(preset) : QString());
    };
    option(
        "device",
        QT_TRANSLATE_NOOP(
            "SimulateCommand",
            "the meter's device number, 0 to 255 (1); a list or ranges such as 1,2,5-8 make a bus "
            "of meters on the one line, each with its own memory, answering only its own frames"),
        "LIST", "1");
    option("link",
           QT_TRANSLATE_NOOP("SimulateCommand",
                             "also make PATH a link to the device, e.g. for a port map entry"),
           "PATH");
    option("path",
           QT_TRANSLATE_NOOP(
               "SimulateCommand",
               "serve on this serial device instead of a pseudo-terminal, in the framing of "
               "--data-bits, --parity and --stop-bits"),
           "DEVICE");
    option("baud", QT_TRANSLATE_NOOP("SimulateCommand", "speed of --path (9600)"), "N", "9600");
    OptionPortChoices::addFramingOptions(o);
    option(
        "line-baud",
        QT_TRANSLATE_NOOP(
            "SimulateCommand",
            "keep the time of a line at N baud: take in and send out each byte no faster than its "
            "character time in the framing of --data-bits, --parity and --stop-bits (none)"),
        "N");
    option("reply-delay-ms",
           QT_TRANSLATE_NOOP("SimulateCommand", "how long the meter takes to answer (0)"), "N",
           "0");
    option(
        "store-ms",
        QT_TRANSLATE_NOOP(
            "SimulateCommand",
            "how long the meter is busy storing after each reply; a frame that comes meanwhile is "
            "lost (0)"),
        "N", "0");
    option(
        "fault",
        QT_TRANSLATE_NOOP(
            "SimulateCommand",
            "misbehave: never, one-byte, noise, silent-after:N, late:MS, hang-up-after:N, drop:P "
            "(lose each frame with the probability P, 0 to 1), drop-every:N (lose every N-th "
            "frame); a lost frame is neither stored nor answered, and the faults count the frames "
            "of the whole bus; beside any one of them, joined by a comma, split:P[:MS] answers "
            "the share P of the frames in two pieces MS ms apart (three characters' time)"),
        "MODE");
    option(
        "seed",
        QT_TRANSLATE_NOOP("SimulateCommand",
                          "where the random losses of --fault drop:P start, for a repeatable run "
                          "(a new one each time)"),
        "N");
    option(
        "log",
        QT_TRANSLATE_NOOP("SimulateCommand",
                          "write a line for every frame received to FILE (- for standard output)"),
        "FILE");
    option(
        "show",
        QT_TRANSLATE_NOOP(
            "SimulateCommand",
            "at the end, show the name and unit fields as this panel lights them: r_vfd or c_vfd, "
            "of the device given before a colon (2:r_vfd) or of every device of the bus"),
        "[DEVICE:]MODEL");
    option("name-addr",
           QT_TRANSLATE_NOOP("SimulateCommand", "start address of the name field for --show (hex)"),
           "ADDR");
    option("unit-addr",
           QT_TRANSLATE_NOOP("SimulateCommand", "start address of the unit field for --show (hex)"),
           "ADDR");
    option("png",
           QT_TRANSLATE_NOOP("SimulateCommand",
                             "with --show, also write name.png and unit.png into DIR"),
           "DIR");
    option("scale", QT_TRANSLATE_NOOP("SimulateCommand", "dot size of the pictures in pixels (8)"),
           "N", "8");
    option(
        "dump",
        QT_TRANSLATE_NOOP(
            "SimulateCommand",
            "at the end, print a hex dump of LEN bytes from ADDR of the device given first, or of "
            "every device of the bus (may be repeated)"),
        "[DEVICE:]ADDR:LEN");
}

// Turns the parsed options into a Setup or throws UsageError; it opens no file or port. The
// devices come first, because --show and --dump are checked against the bus.
Setup readSetup(const CommandOptions& o) {
    Setup setup;
    const QList<int> bus = parseDevices(o.value(QStringLiteral("device")));
    // parseDevices() returns at least one number, so first() is valid. For "1,2,5-8" device is 1
    // and busDevices holds 2, 5, 6, 7 and 8.
    setup.meter.device = bus.first();
    setup.meter.busDevices = bus.mid(1);
    if (o.isSet(QStringLiteral("seed"))) {
        setup.meter.seed =
            static_cast<std::uint32_t>(o.wholeNumber(QStringLiteral("seed"), 0, INT_MAX));
    } else {
        setup.meter.seed = std::random_device()();
    }
    setup.meter.replyDelayMs = o.wholeNumber(QStringLiteral("reply-delay-ms"), 0, 3600000);
    setup.meter.storeMs = o.wholeNumber(QStringLiteral("store-ms"), 0, 3600000);
    if (o.isSet(QStringLiteral("fault"))) {
        try {
            // A fault mode that cannot be read is the user's mistake, so the KivError is turned
            // into a UsageError.
            sim::parseFault(o.value(QStringLiteral("fault")), setup.meter);
        } catch (const KivError& e) {
            throw UsageError(e.message());
        }
    }
    if (o.isSet(QStringLiteral("show"))) {
        const QString text = o.value(QStringLiteral("show"));
        QStringList parts = text.split(u':');
        setup.shownDevice = devicePrefix(parts, 1, QStringLiteral("show"), text, bus);
        // After devicePrefix() exactly one part must be left, the model. Anything else, and any
        // model that is not a VFD, falls into the one message below.
        setup.model = parts.size() == 1 ? modelFromCode(parts.first().toLatin1()) : std::nullopt;
        if (!setup.model || !isVfd(*setup.model)) {
            throw UsageError(QCoreApplication::translate("SimulateCommand",
                                                         "--show takes r_vfd or c_vfd, after a "
                                                         "device number and a colon for one "
                                                         "device of a bus."));
        }
    }
    // The pairs hold pointers into setup, so the loop stores each address where it belongs while
    // both options share one check.
    for (const auto& [name, target] :
         {std::pair{"name-addr", &setup.nameAddress}, std::pair{"unit-addr", &setup.unitAddress}}) {
        const QString key = QString::fromLatin1(name);
        if (o.isSet(key)) {
            *target = parseAddress(o.value(key));
            // report() reads 64 bytes from the address, so the last one allowed is 0xFFFF - 63 =
            // 0xFFC0, whose field ends exactly at 0xFFFF.
            if (!*target || *target > 0xFFFF - 63) {
                throw UsageError(QCoreApplication::translate(
                                     "SimulateCommand", "--%1 takes a hex address such as 0100.")
                                     .arg(key));
            }
        }
    }
    if (setup.model && !setup.nameAddress && !setup.unitAddress) {
        throw UsageError(QCoreApplication::translate("SimulateCommand",
                                                     "--show needs --name-addr or --unit-addr."));
    }
    setup.scale = o.wholeNumber(QStringLiteral("scale"), 1, 64);
    for (const QString& d : o.values(QStringLiteral("dump"))) {
        setup.dumps << parseDump(d, bus);
    }
    // --baud is read and checked only beside --path; for a pseudo-terminal the default of 9600
    // stays.
    if (o.isSet(QStringLiteral("path"))) {
        setup.path = o.value(QStringLiteral("path"));
        setup.baud = o.wholeNumber(QStringLiteral("baud"), 1, 4000000);
    }
    setup.meter.line.baudRate = static_cast<std::uint32_t>(setup.baud);
    // The option comes back as an enumerator that counts up from five data bits, so value 3 stands
    // for 8 bits.
    setup.meter.line.dataBits = static_cast<int>(OptionPortChoices::dataBitsOption(o)) + 5;
    setup.meter.line.parity = OptionPortChoices::parityOption(o);
    setup.meter.line.stopBits = OptionPortChoices::stopBitsOption(o);
    if (o.isSet(QStringLiteral("line-baud"))) {
        setup.meter.lineBaud =
            static_cast<std::uint32_t>(o.wholeNumber(QStringLiteral("line-baud"), 1, 4000000));
    }
    setup.link = o.value(QStringLiteral("link"));
    for (const auto& [name, value] :
         {std::pair{"log", &setup.log}, std::pair{"png", &setup.pictures}}) {
        // An option that was not given leaves its text empty, which the later steps read as no log
        // or no pictures.
        if (o.isSet(QString::fromLatin1(name))) {
            *value = o.fileName(QString::fromLatin1(name));
        }
    }
    return setup;
}

// The devices whose fields --show shows.
QList<int> shownDevices(const Setup& setup) {
    return setup.shownDevice ? QList<int>{*setup.shownDevice} : setup.meter.devices();
}

// The pictures that report() writes, by field name; a field of one device of
// several is named after its device too.
QString picturePath(const Setup& setup, const char* name, int device) {
    // What counts is how many devices are shown, not how many are on the bus. Showing devices 1
    // and 2 gives name-1.png and name-2.png; --show 2:r_vfd on the same bus gives plain name.png.
    // checkOutputs() and report() both get the path here, so the file checked is the file written.
    const QString base = shownDevices(setup).size() > 1
                             ? QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(device)
                             : QString::fromLatin1(name);
    return QDir(setup.pictures).filePath(base + QStringLiteral(".png"));
}

// Files that cannot take the log or the pictures are refused before the meter serves.
void checkOutputs(const Setup& setup) {
    // A standard stream needs no check of a file, so "-" passes straight through.
    if (!setup.log.isEmpty() && !OutputFile::standardStream(setup.log)) {
        if (const auto why = FileKind::notRegular(setup.log)) {
            throw KivError(QCoreApplication::translate("SimulateCommand",
                                                       "无法写入日志文件!\n%1: it is left as it is")
                               .arg(*why));
        }
    }
    // Pictures are written only together with --show and only for fields with an address, so just
    // those paths are checked.
    if (setup.model && !setup.pictures.isEmpty()) {
        for (const int device : shownDevices(setup)) {
            for (const auto& [name, address] :
                 {std::pair{"name", setup.nameAddress}, std::pair{"unit", setup.unitAddress}}) {
                if (address) {
                    OutputFile::checkTarget(picturePath(setup, name, device));
                }
            }
        }
    }
}

// Serves until Ctrl-C, SIGTERM, SIGHUP or a hang-up. False when the log could
// not be written (the meter served on without it).
bool serve(const Setup& setup, MeterSimulator& meter, QTextStream& out) {
    // The device has to be open first, since a pseudo-terminal has no path before that, and the
    // link needs the path.
    if (!setup.path.isEmpty()) {
        meter.openDevice(setup.path, setup.baud);
    } else {
        meter.openPty();
    }
    // Lives until serve() returns or throws, so the link is gone before report() prints anything.
    std::optional<DeviceLink> link;
    if (!setup.link.isEmpty()) {
        link.emplace(setup.link, meter.devicePath());
    }
    // Printed only after the link is made, so whoever waits for this line can use either path at
    // once. Qt::endl also flushes; without that the line could sit in the buffer while the meter
    // serves.
    out << meter.devicePath() << Qt::endl;

    // Declared before the stream that writes into it, so that the stream is destroyed first.
    std::unique_ptr<QFile> logFile;
    std::unique_ptr<QTextStream> log;
    bool logWhole = true;
    if (!setup.log.isEmpty()) {
        logFile = std::make_unique<QFile>(setup.log);
        const auto stream = OutputFile::standardStream(setup.log);
        // The middle case asks whether there is a stream at all, so a standard stream other than
        // output goes to stderr. A plain file is opened for appending, and lines from earlier runs
        // stay in it.
        const bool opened = stream == STDOUT_FILENO ? logFile->open(stdout, QIODevice::WriteOnly)
                            : stream                ? logFile->open(stderr, QIODevice::WriteOnly)
                                     : logFile->open(QIODevice::WriteOnly | QIODevice::Append);
        if (!opened) {
            throw KivError(
                QCoreApplication::translate("SimulateCommand", "Cannot write the log %1.")
                    .arg(setup.log));
        }
        log = std::make_unique<QTextStream>(logFile.get());
        QObject::connect(&meter, &MeterSimulator::frameReceived, [&](const sim::FrameRecord& r) {
            *log << sim::describeFrame(r) << Qt::endl;
            // The line above ends in Qt::endl, which flushes, so a failed write shows at the frame
            // that caused it. logWhole also guards the message: once false, it stays false and
            // nothing more is said.
            if (logWhole &&
                (log->status() != QTextStream::Ok || logFile->error() != QFileDevice::NoError)) {
                // Said once; a meter that vanished would fail the run it serves.
                logWhole = false;
                QTextStream(stderr)
                    << "kivmeter simulate: "
                    << QCoreApplication::translate(
                           "SimulateCommand",
                           "日志文件写入失败!\nthe log %1 cannot be written: %2; the "
                           "meter serves on without it")
                           .arg(setup.log, logFile->errorString())
                    << Qt::endl;
            }
        });
    }

    StopSignals stop;
    QObject::connect(&stop, &StopSignals::stopRequested, qApp, &QCoreApplication::quit);
    // A hang-up ends the event loop in the same way as a stop signal does, so the report follows
    // in both cases.
    QObject::connect(&meter, &MeterSimulator::hungUp, qApp, [&] {
        out << QCoreApplication::translate("SimulateCommand", "the meter hung up the line")
            << Qt::endl;
        QCoreApplication::quit();
    });
    // The meter serves inside this call, which returns only after quit().
    QCoreApplication::exec();
    return logWhole;
}

// What the meter took in, and what its fields and memory now show.
void report(const Setup& setup, const MeterSimulator& meter, QTextStream& out) {
    // Runs after serving has ended, so the counters and memories it prints no longer change.
    printSummary(out, meter.counters());
    // With a single meter the output carries no device numbers; with a bus each field and each
    // dump names its device.
    const bool bus = !setup.meter.busDevices.isEmpty();
    const auto deviceText = [&](int device) {
        return bus ? QCoreApplication::translate("SimulateCommand", "device %1, ").arg(device)
                   : QString();
    };
    // Each field by its name, the heading of what it shows and its address.
    const std::tuple<const char*, const char*, FieldKind, std::optional<std::uint16_t>> fields[] = {
        {"name", QT_TRANSLATE_NOOP("SimulateCommand", "name at %1 on %2:"), FieldKind::Name,
         setup.nameAddress},
        {"unit", QT_TRANSLATE_NOOP("SimulateCommand", "unit at %1 on %2:"), FieldKind::Unit,
         setup.unitAddress}};
    // Without --show the list is empty and no field is drawn; the dumps below are printed
    // regardless.
    for (const int device : setup.model ? shownDevices(setup) : QList<int>()) {
        for (const auto& [name, heading, kind, address] : fields) {
            if (!address) {
                continue;
            }
            // The 64 bytes stay inside the memory because readSetup() refuses an address above
            // 0xFFC0.
            const Bitmap shown = renderField(meter.memory(device).range(*address, 64).first<64>(),
                                             *setup.model, kind);
            // The address is padded to four hex digits, so 0x1F is printed as 001F. toUpper() is
            // applied to the number alone, before it goes into the heading.
            out << deviceText(device)
                << QCoreApplication::translate("SimulateCommand", heading)
                       .arg(QStringLiteral("%1").arg(*address, 4, 16, QLatin1Char('0')).toUpper(),
                            QString::fromLatin1(modelCode(*setup.model)))
                << "\n"
                << shown.toText();
            if (!setup.pictures.isEmpty()) {
                const QString file = picturePath(setup, name, device);
                QByteArray png;
                QBuffer buffer(&png);
                // Encodes into memory first; if that fails, the picture file is not touched.
                if (!buffer.open(QIODevice::WriteOnly) ||
                    !BitmapImage::of(shown, setup.scale).save(&buffer, "PNG")) {
                    throw KivError(QCoreApplication::translate("SimulateCommand",
                                                               "Cannot make the picture %1.")
                                       .arg(file));
                }
                OutputFile::write(file, png);
                out << QCoreApplication::translate("SimulateCommand", "picture: %1").arg(file)
                    << "\n";
            }
        }
    }
    for (const Dump& d : setup.dumps) {
        // A dump that names no device is repeated for the whole bus, in the order the meter
        // options list it.
        for (const int device : d.device ? QList<int>{*d.device} : setup.meter.devices()) {
            if (bus) {
                out << QCoreApplication::translate("SimulateCommand", "device %1:").arg(device)
                    << "\n";
            }
            out << meter.memory(device).hexDump(d.address, static_cast<std::size_t>(d.length));
        }
    }
    out.flush();
}

int simulate(int argc, char** argv) {
    CommandOptions o(
        QStringLiteral("simulate"), QCoreApplication::translate("SimulateCommand", "[options]"),
        QCoreApplication::translate("SimulateCommand",
                                    "Serves as a panel meter on a pseudo-terminal (or a serial "
                                    "device) until stopped with Ctrl-C, SIGTERM or SIGHUP. The "
                                    "first line of output is the device path to open."));
    addOptions(o);
    if (const auto done = o.parse(commandArguments(argc, argv))) {
        return *done;
    }
    // From here on the setup is constant: what checkOutputs() has checked is what serve() and
    // report() use.
    const Setup setup = readSetup(o);
    checkOutputs(setup);
    // Must outlive serve(), because report() still reads its counters and memories.
    MeterSimulator meter(setup.meter);
    QTextStream out(stdout);
    const bool logWhole = serve(setup, meter, out);
    report(setup, meter, out);
    // The report is printed even when the log broke off; only the exit status tells a caller that
    // the log is incomplete.
    return logWhole ? 0 : 1;
}

} // namespace

int simulateCommand(int argc, char** argv) {
#ifndef _WIN32
    // A reader that goes away must not keep the link from being removed.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // UsageError is passed on untouched for CommandOptions::run to handle. Any other KivError,
    // such as a link that cannot be made or a log that cannot be opened, is printed to standard
    // error and gives status 1.
    return CommandOptions::run(QStringLiteral("simulate"), [&] {
        try {
            return simulate(argc, argv);
        } catch (const UsageError&) {
            throw;
        } catch (const KivError& e) {
            QTextStream(stderr) << "kivmeter simulate: " << e.message() << Qt::endl;
            return 1;
        }
    });
}

} // namespace kiv
