/*
 * Runs a simulated panel meter on a pseudo-terminal or serial device until a stop signal or a
 * hang-up ends the event loop, then prints counters, rendered fields and memory dumps. run()
 * checks the addresses, dump ranges and picture scale before it opens the meter, so a mistake in
 * them shows at once and not after a long session. The meter, the link, the streams and the signal
 * watcher are locals of run(), and their reverse destruction takes the link away while the meter
 * still exists. Errors travel as KivError to simulateCommand(), which turns them into exit status
 * 1.
 */
#include "ArgumentText.h"
#include "Commands.h"
#include "FieldRenderer.h"
#include "KivError.h"
#include "MeterSimulator.h"
#include "StopSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <csignal>
#include <optional>

namespace kiv {
namespace {

using sim::FieldKind;
using sim::MeterSimulator;

// An address text: up to four hex digits, optionally followed by "H".
std::optional<std::uint16_t> parseAddress(QString text) {
    // The suffix goes first, so that it counts neither as a digit nor towards the limit of four
    // characters: "0100H" and "0100" both give 256.
    if (text.endsWith(u'H') || text.endsWith(u'h')) {
        text.chop(1);
    }
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    // Four hex digits reach at most FFFF, 65535, so the cast below drops nothing.
    if (!ok || text.isEmpty() || text.size() > 4) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// Both bounds are allowed values. An option that was not given yields its preset from the option
// table in run(), and that passes through the same check, so a preset has to lie within the range
// too.
int wholeNumber(const QCommandLineParser& parser, const QString& name, int low, int high) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high) {
        throw KivError(QStringLiteral("--%1 takes a whole number from %2 to %3.")
                           .arg(name)
                           .arg(low)
                           .arg(high));
    }
    return value;
}

// One checked --dump request. parseDump() has tested address and length together, and run() hands
// both to hexDump() without a further test.
struct Dump {
    std::uint16_t address;
    int length;
};

Dump parseDump(const QString& text) {
    const QStringList parts = text.split(u':');
    bool ok = false;
    // value() yields an empty text for a part that is absent, so "0100" without a colon fails in
    // toInt() instead of reading past the list. Base 0 lets the length be decimal or, with 0x in
    // front, hex: "0100:64" and "0100:0x40" both mean 64 bytes from address 256.
    const int length = parts.value(1).toInt(&ok, 0);
    const auto address = parseAddress(parts.value(0));
    // The test of address has to stand before its use in the sum; the chain stops at the first
    // condition that holds. With 64 KiB of memory FFF0:16 just fits, 65520 + 16 = 65536, while
    // FFF0:17 is refused.
    if (parts.size() != 2 || !address || !ok || length <= 0 ||
        *address + length > static_cast<int>(sim::DisplayMemory::kSize)) {
        throw KivError(QStringLiteral("--dump takes ADDR:LEN, a hex address and a length that "
                                      "stays within the 64 KiB memory, not \"%1\".")
                           .arg(text));
    }
    return {*address, length};
}

// The link the operator asked for, removed again when the meter stops, unless
// something else has taken its place meanwhile.
class DeviceLink {
public:
    // When this throws, no object exists and the destructor does not run, so a file that already
    // stood at the path stays.
    DeviceLink(QString link, const QString& target) : link_(std::move(link)), target_(target) {
        const QFileInfo info(link_);
        // exists() follows links and is false for one whose target is gone, so isSymLink() is
        // asked as well. Such a leftover link is removed and made anew.
        if (info.exists() || info.isSymLink()) {
            if (!info.isSymLink()) {
                throw KivError(
                    QStringLiteral("%1 exists and is no link; it is left alone.").arg(link_));
            }
            QFile::remove(link_);
        }
        if (!QFile::link(target_, link_)) {
            throw KivError(QStringLiteral("Cannot make the link %1.").arg(link_));
        }
    }
    ~DeviceLink() {
        // symLinkTarget() gives an absolute path, so the target is made absolute for the
        // comparison. A plain file, or a link that now points elsewhere, does not match and stays.
        if (QFileInfo(link_).symLinkTarget() == QFileInfo(target_).absoluteFilePath()) {
            QFile::remove(link_);
        }
    }
    // A copy would own the same path and remove the link as soon as either of the two ended.
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

private:
    QString link_;
    QString target_;
};

void printSummary(QTextStream& out, const sim::MeterCounters& c) {
    out << "frames accepted: " << c.accepted << ", refused: " << c.refused() << " (bad check value "
        << c.badCheck << ", bad character " << c.badCharacter << ", bad length " << c.badLength
        << "), for other devices: " << c.otherDevice << ", noise bytes: " << c.noiseBytes
        << ", replies: " << c.replies << "\n";
}

// Returns 0 after an ordinary end and throws KivError for a refused option or a failed output
// file. The QCoreApplication must exist already, since the event loop and the connections below
// use it.
int run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Serves as a panel meter on a pseudo-terminal (or a serial device) until stopped with "
        "Ctrl-C or SIGTERM. The first line of output is the device path to open."));
    parser.addHelpOption();
    // Without a preset an option reads as an empty text when it is not given; the handling of
    // --show below relies on that.
    const auto option = [&](const char* name, const char* help, const char* value = nullptr,
                            const char* preset = nullptr) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(help),
                                            value ? QString::fromLatin1(value) : QString(),
                                            preset ? QString::fromLatin1(preset) : QString()));
    };
    option("device", "the meter's device number, 0 to 255 (1)", "N", "1");
    option("link", "also make PATH a link to the device, e.g. for a port map entry", "PATH");
    option("path", "serve on this serial device instead of a pseudo-terminal", "DEVICE");
    option("baud", "speed of --path (9600)", "N", "9600");
    option("reply-delay-ms", "how long the meter takes to answer (0)", "N", "0");
    option("fault", "misbehave: never, one-byte, noise, silent-after:N, late:MS, hang-up-after:N",
           "MODE");
    option("log", "write a line for every frame received to FILE (- for standard output)", "FILE");
    option("show",
           "at the end, show the name and unit fields as this panel lights them: r_vfd or c_vfd",
           "MODEL");
    option("name-addr", "start address of the name field for --show (hex)", "ADDR");
    option("unit-addr", "start address of the unit field for --show (hex)", "ADDR");
    option("png", "with --show, also write name.png and unit.png into DIR", "DIR");
    option("scale", "dot size of the pictures in pixels (8)", "N", "8");
    option("dump", "at the end, print a hex dump of LEN bytes from ADDR (may be repeated)",
           "ADDR:LEN");
    // process() ends the program itself on --help or an unknown option. Such an exit destroys no
    // locals, so this has to come before the link is made, or the link would remain.
    parser.process(arguments);
    if (!parser.positionalArguments().isEmpty()) {
        throw KivError(QStringLiteral("simulate takes no arguments besides its options."));
    }

    sim::MeterOptions options;
    options.device = wholeNumber(parser, QStringLiteral("device"), 0, 255);
    options.replyDelayMs = wholeNumber(parser, QStringLiteral("reply-delay-ms"), 0, 3600000);
    if (parser.isSet(QStringLiteral("fault"))) {
        sim::parseFault(parser.value(QStringLiteral("fault")), options);
    }
    const QByteArray model = parser.value(QStringLiteral("show")).toLatin1();
    if (!model.isEmpty() && model != "r_vfd" && model != "c_vfd") {
        throw KivError(QStringLiteral("--show takes r_vfd or c_vfd."));
    }
    std::optional<std::uint16_t> nameAddress;
    std::optional<std::uint16_t> unitAddress;
    // Each pair points at one of the two optionals above, so the loop fills them in place.
    for (const auto& [name, target] :
         {std::pair{"name-addr", &nameAddress}, std::pair{"unit-addr", &unitAddress}}) {
        const QString key = QString::fromLatin1(name);
        if (parser.isSet(key)) {
            *target = parseAddress(parser.value(key));
            // A field is read as 64 bytes, so the last start allowed is 0xFFFF - 63 = FFC0, whose
            // final byte is FFFF. FFC1 would run one byte past the end.
            if (!*target || *target > 0xFFFF - 63) {
                throw KivError(QStringLiteral("--%1 takes a hex address such as 0100.").arg(key));
            }
        }
    }
    if (!model.isEmpty() && !nameAddress && !unitAddress) {
        throw KivError(QStringLiteral("--show needs --name-addr or --unit-addr."));
    }
    const int scale = wholeNumber(parser, QStringLiteral("scale"), 1, 64);
    QList<Dump> dumps;
    for (const QString& d : parser.values(QStringLiteral("dump"))) {
        dumps << parseDump(d);
    }

    MeterSimulator meter(options);
    if (parser.isSet(QStringLiteral("path"))) {
        meter.openDevice(parser.value(QStringLiteral("path")),
                         wholeNumber(parser, QStringLiteral("baud"), 1, 4000000));
    } else {
        meter.openPty();
    }
    // The device path comes from the opened meter, so the link cannot be made earlier. emplace()
    // builds it in place, as the type cannot be copied.
    std::optional<DeviceLink> link;
    if (parser.isSet(QStringLiteral("link"))) {
        link.emplace(parser.value(QStringLiteral("link")), meter.devicePath());
    }

    QTextStream out(stdout);
    // Qt::endl flushes; without that, a program reading through a pipe could wait for the path
    // until the run ends. A link that was asked for already stands by now.
    out << meter.devicePath() << Qt::endl;

    // The file is declared before the stream, so the stream is destroyed first and can still flush
    // into it.
    std::unique_ptr<QFile> logFile;
    std::unique_ptr<QTextStream> log;
    if (parser.isSet(QStringLiteral("log"))) {
        const QString logPath = parser.value(QStringLiteral("log"));
        logFile = std::make_unique<QFile>(logPath);
        // With "-" the log shares standard output with out; both flush at the end of each line
        // while the meter runs, which keeps their lines whole and in order. A named file is
        // appended to, so earlier logs stay.
        const bool opened = logPath == u'-'
                                ? logFile->open(stdout, QIODevice::WriteOnly)
                                : logFile->open(QIODevice::WriteOnly | QIODevice::Append);
        if (!opened) {
            throw KivError(QStringLiteral("Cannot write the log %1.").arg(logPath));
        }
        log = std::make_unique<QTextStream>(logFile.get());
        QObject::connect(&meter, &MeterSimulator::frameReceived, [&](const sim::FrameRecord& r) {
            *log << sim::describeFrame(r) << Qt::endl;
        });
    }

    StopSignals stop;
    QObject::connect(&stop, &StopSignals::stopRequested, qApp, &QCoreApplication::quit);
    // A hang-up and a stop signal both end in quit(), so exec() returns and the report below is
    // printed either way.
    QObject::connect(&meter, &MeterSimulator::hungUp, qApp, [&] {
        out << "the meter hung up the line" << Qt::endl;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();

    printSummary(out, meter.counters());
    const std::pair<const char*, std::optional<std::uint16_t>> fields[] = {{"name", nameAddress},
                                                                           {"unit", unitAddress}};
    for (const auto& [name, address] : fields) {
        if (model.isEmpty() || !address) {
            continue;
        }
        // strcmp compares the characters; == on two const char* would compare pointers.
        const FieldKind kind = std::strcmp(name, "name") == 0 ? FieldKind::Name : FieldKind::Unit;
        // first<64>() turns the range into a span of fixed size. The length of 64 belongs with the
        // limit in the address check above; change both together.
        const sim::Bitmap shown =
            sim::renderField(meter.memory().range(*address, 64).first<64>(), model, kind);
        // Four digits padded with zeros: address 256 is shown as 0100.
        out << name << " at "
            << QStringLiteral("%1").arg(*address, 4, 16, QLatin1Char('0')).toUpper() << " on "
            << model << ":\n"
            << shown.toText();
        if (parser.isSet(QStringLiteral("png"))) {
            const QString file = QDir(parser.value(QStringLiteral("png")))
                                     .filePath(QLatin1String(name) + QStringLiteral(".png"));
            if (!shown.toImage(scale).save(file, "PNG")) {
                throw KivError(QStringLiteral("Cannot write the picture %1.").arg(file));
            }
            out << "picture: " << file << "\n";
        }
    }
    for (const Dump& d : dumps) {
        out << meter.memory().hexDump(d.address, static_cast<std::size_t>(d.length));
    }
    out.flush();
    return 0;
}

} // namespace

// The parameters go unused because commandArguments() supplies the words of the command line.
int simulateCommand(int /*argc*/, char** /*argv*/) {
    // A reader that goes away must not keep the link from being removed.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        return run(commandArguments());
    } catch (const KivError& e) {
        QTextStream(stderr) << "kivmeter simulate: " << e.message() << Qt::endl;
        return 1;
    }
}

} // namespace kiv
