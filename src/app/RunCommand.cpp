// `kivmeter send` and `kivmeter restore`: the display-setting run of the window,
// driven by options through the same code.
#include "ArgumentText.h"
#include "ChannelTable.h"
#include "Commands.h"
#include "DeviceNumberSource.h"
#include "DisplaySettingRun.h"
#include "ErrorGuard.h"
#include "FontFolder.h"
#include "FrameTrace.h"
#include "Gb2312.h"
#include "GlyphTransfer.h"
#include "KivError.h"
#include "PortChoices.h"
#include "PortCommand.h"
#include "RunInputs.h"
#include "RunSettings.h"
#include "TComm1.h"
#include "TerminalDialogs.h"
#include "TerminalRunView.h"
#include "TextRules.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>
#include <memory>
#include <optional>

namespace kiv {
namespace {

// Exit statuses, shared by send and restore.
enum Status {
    // Also returned when a run ends with nothing chosen; see the switch in Session::runOnce.
    kOk = 0,
    kFailed = 1,     // a glyph could not be read, or the run was stopped
    kRefused = 2,    // an option or a text was refused
    kPortError = 3,  // the port could not be opened or set up
    kNoReply = 4,    // the meter did not answer
    kTableError = 5, // the channel table could not be read or written
};

// Thrown for a bad option or text from the helpers, OptionPortChoices and Session alike.
// sendCommand and restoreCommand catch it by this type and turn it into one line on stderr and
// kRefused.
class UsageError : public KivError {
public:
    using KivError::KivError;
};

// Defines the options both commands share; withTexts is true for send, which takes one channel and
// its texts, and false for restore, which takes a channel list. Values are not checked here but
// where Session, OptionPortChoices and the commands read them.
void addRunOptions(QCommandLineParser& p, bool withTexts) {
    p.addHelpOption();
    p.addOption(
        {QStringLiteral("port"),
         QStringLiteral("the meter's port: COM1 to COM16 (see `kivmeter ports`) or a device path"),
         QStringLiteral("COMn|PATH")});
    // The line settings carry defaults, so p.value() yields a usable text even when the option is
    // absent, and OptionPortChoices reads them without asking isSet(). A default must therefore be
    // one of the words its indexOf list accepts.
    p.addOption({QStringLiteral("baud"), QStringLiteral("line speed (9600)"), QStringLiteral("N"),
                 QStringLiteral("9600")});
    p.addOption({QStringLiteral("data-bits"), QStringLiteral("5, 6, 7 or 8 (8)"),
                 QStringLiteral("N"), QStringLiteral("8")});
    p.addOption({QStringLiteral("parity"), QStringLiteral("none, odd, even, mark or space (none)"),
                 QStringLiteral("P"), QStringLiteral("none")});
    p.addOption({QStringLiteral("stop-bits"), QStringLiteral("1, 1.5 or 2 (1)"),
                 QStringLiteral("N"), QStringLiteral("1")});
    p.addOption({QStringLiteral("flow"), QStringLiteral("none, rtson or rtscts (none)"),
                 QStringLiteral("F"), QStringLiteral("none")});
    p.addOption({QStringLiteral("xonxoff"), QStringLiteral("XON/XOFF flow control")});
    p.addOption({QStringLiteral("dtr"), QStringLiteral("raise DTR once the port is open")});
    p.addOption({QStringLiteral("rts"), QStringLiteral("raise RTS once the port is open")});
    p.addOption({QStringLiteral("model"),
                 QStringLiteral("panel model: r_vfd, c_vfd, r_lcd or c_lcd"),
                 QStringLiteral("MODEL")});
    p.addOption({QStringLiteral("device"), QStringLiteral("the meter's device number, 0 to 255"),
                 QStringLiteral("N")});
    if (withTexts) {
        p.addOption(
            {QStringLiteral("channel"), QStringLiteral("the channel number"), QStringLiteral("N")});
        p.addOption({QStringLiteral("name"),
                     QStringLiteral("display name to send (at most 4 bytes of GB2312)"),
                     QStringLiteral("TEXT")});
        p.addOption({QStringLiteral("unit"),
                     QStringLiteral("display unit to send (at most 4 bytes of GB2312)"),
                     QStringLiteral("TEXT")});
        p.addOption({QStringLiteral("print-unit"),
                     QStringLiteral("print unit to send (four ASCII characters at most)"),
                     QStringLiteral("TEXT")});
        p.addOption({QStringLiteral("text-encoding"),
                     QStringLiteral("encoding of the texts: the locale's by default; gb2312 takes "
                                    "the bytes as they are"),
                     QStringLiteral("ENC")});
    } else {
        p.addOption({QStringLiteral("channels"),
                     QStringLiteral(
                         "only these channels, e.g. 1,2,5-8 (default: every channel of the table)"),
                     QStringLiteral("LIST")});
    }
    p.addOption({QStringLiteral("db-folder"),
                 QStringLiteral("folder holding Kiv_ChanDisplay.db (default: %1)")
                     .arg(ChannelTable::defaultFolder()),
                 QStringLiteral("DIR")});
    p.addOption({QStringLiteral("font-dir"), QStringLiteral("folder holding hzk16 and asc16"),
                 QStringLiteral("DIR")});
    // No default is registered for the pacing options: Session asks isSet() and otherwise keeps
    // what RunSettings::pacing() returned. The number in the help text is for display only.
    p.addOption({QStringLiteral("frame-wait-ms"),
                 QStringLiteral("wait after every frame before its reply is looked at (%1)")
                     .arg(RunSettings::frameWaitMs()),
                 QStringLiteral("MS")});
    p.addOption({QStringLiteral("pace"),
                 QStringLiteral("fixed: wait the frame wait after every frame, the meter's pace; "
                                "reply: go on as soon as the meter's reply is complete, with the "
                                "frame wait as the ceiling (fixed)"),
                 QStringLiteral("PACE")});
    p.addOption({QStringLiteral("min-gap-ms"),
                 QStringLiteral("at least this long from a reply to the next frame, for meters "
                                "that store slowly (0)"),
                 QStringLiteral("MS")});
    p.addOption({QStringLiteral("trace"), QStringLiteral("show every frame and reply on stderr")});
}

// Returns the position of value in values, which callers use as a list index, so the order of the
// words they pass matters as much as the words. The comparison is exact and case-sensitive: "None"
// is refused where "none" is listed.
int indexOf(const QStringList& values, const QString& value, const QString& option) {
    const int index = static_cast<int>(values.indexOf(value));
    if (index < 0) {
        throw UsageError(QStringLiteral("--%1 must be one of %2, not '%3'")
                             .arg(option, values.join(QStringLiteral(", ")), value));
    }
    return index;
}

// Both bounds are inclusive. Text that is not a whole decimal number, an empty value or one too
// large for int leaves ok false and is refused like a value out of range.
int numberOption(const QCommandLineParser& p, const QString& option, int low, int high) {
    bool ok = false;
    const int value = p.value(option).toInt(&ok);
    if (!ok || value < low || value > high) {
        // The user's text is put in by the last arg() call, so a "%1" typed by the user is not
        // replaced by a later one.
        throw UsageError(QStringLiteral("--%1 takes a whole number from %2 to %3, not '%4'")
                             .arg(option)
                             .arg(low)
                             .arg(high)
                             .arg(p.value(option)));
    }
    return value;
}

// Needed for options without a default, where p.value() would quietly return an empty string.
void require(const QCommandLineParser& p, const QString& option) {
    if (!p.isSet(option)) {
        throw UsageError(QStringLiteral("--%1 is required").arg(option));
    }
}

// The port options as the window's port controls would hold them.
class OptionPortChoices : public PortChoices {
public:
    // Turns every port option into the index or tick the getters report, or throws UsageError, so
    // a finished object holds only accepted values. It also has a side effect: a device path is
    // stored in comm, which is why it must be built before the port is opened.
    OptionPortChoices(const QCommandLineParser& p, TComm& comm) {
        require(p, QStringLiteral("port"));
        const QString port = p.value(QStringLiteral("port"));
        const auto entry = QRegularExpression(QStringLiteral("^COM([0-9]{1,2})$")).match(port);
        // The pattern allows one or two digits, so the range test is still needed: COM0 and COM17
        // match it but fall through to the error, as neither starts with a slash. Lower-case
        // "com1" does not match at all.
        if (entry.hasMatch() && entry.captured(1).toInt() >= 1 && entry.captured(1).toInt() <= 16) {
            // Indexes count from zero, so COM3 becomes 2.
            port_ = entry.captured(1).toInt() - 1;
        } else if (port.startsWith(u'/')) {
            // A path has no COM number, so the index is 0, the same as for COM1, and the path
            // itself goes straight to comm.
            port_ = 0;
            comm.setPortPath(port);
        } else {
            throw UsageError(
                QStringLiteral("--port is COM1 to COM16 or a device path, not '%1'").arg(port));
        }
        // The list is in ascending speed and its order is the meaning of the result: the default
        // 9600 gives index 6. Inserting a speed in the middle would shift every index after it.
        baud_ = indexOf({QStringLiteral("110"), QStringLiteral("300"), QStringLiteral("600"),
                         QStringLiteral("1200"), QStringLiteral("2400"), QStringLiteral("4800"),
                         QStringLiteral("9600"), QStringLiteral("14400"), QStringLiteral("19200"),
                         QStringLiteral("38400"), QStringLiteral("56000"), QStringLiteral("57600"),
                         QStringLiteral("115200")},
                        p.value(QStringLiteral("baud")), QStringLiteral("baud"));
        dataBits_ = indexOf(
            {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")},
            p.value(QStringLiteral("data-bits")), QStringLiteral("data-bits"));
        stopBits_ = indexOf({QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")},
                            p.value(QStringLiteral("stop-bits")), QStringLiteral("stop-bits"));
        // The window's list holds space before mark.
        parity_ = indexOf({QStringLiteral("none"), QStringLiteral("odd"), QStringLiteral("even"),
                           QStringLiteral("space"), QStringLiteral("mark")},
                          p.value(QStringLiteral("parity")), QStringLiteral("parity"));
        // One is subtracted because no hardware handshake is reported as -1: none gives -1, rtson
        // 0 and rtscts 1.
        hw_ = indexOf({QStringLiteral("none"), QStringLiteral("rtson"), QStringLiteral("rtscts")},
                      p.value(QStringLiteral("flow")), QStringLiteral("flow")) -
              1;
        sw_ = p.isSet(QStringLiteral("xonxoff"));
        dtr_ = p.isSet(QStringLiteral("dtr"));
        rts_ = p.isSet(QStringLiteral("rts"));
    }
    int portIndex() const override { return port_; }
    int baudIndex() const override { return baud_; }
    int dataBitsIndex() const override { return dataBits_; }
    int stopBitsIndex() const override { return stopBits_; }
    int parityIndex() const override { return parity_; }
    int hwHandIndex() const override { return hw_; }
    bool swHandTicked() const override { return sw_; }
    bool dtrTicked() const override { return dtr_; }
    bool rtsTicked() const override { return rts_; }

private:
    // The -1 values are only starting values, as the constructor sets each index or throws. In hw_
    // alone, -1 is also a valid final value.
    int port_ = -1, baud_ = -1, dataBits_ = -1, stopBits_ = -1, parity_ = -1, hw_ = -1;
    bool sw_ = false, dtr_ = false, rts_ = false;
};

// Holds the answers for one run in plain fields, in place of the window's controls. The caller
// fills in the channel and texts; Session::runOnce fills in model and device.
class FixedInputs : public RunInputs {
public:
    int model = -1;
    QString channel;
    QString device;
    // An unset value means the field is not ticked and not sent. That differs from a set but empty
    // value, which still counts as ticked.
    std::optional<QByteArray> name, unit, printUnit;

    int modelIndex() const override { return model; }
    bool nameTicked() const override { return name.has_value(); }
    bool unitTicked() const override { return unit.has_value(); }
    bool printUnitTicked() const override { return printUnit.has_value(); }
    QString channelText() const override { return channel; }
    QString deviceNumberText() const override { return device; }
    // An unticked field reads as empty text, so callers must use the ticked getters to tell it
    // from a field that is set to nothing.
    QByteArray nameText() const override { return name.value_or(QByteArray()); }
    QByteArray unitText() const override { return unit.value_or(QByteArray()); }
    QByteArray printUnitText() const override { return printUnit.value_or(QByteArray()); }

    // The number of frames the run is expected to take, given to the progress view: 16 for a name,
    // 16 for a unit and one for a print unit, so all three make 33.
    int frames() const { return (name ? 16 : 0) + (unit ? 16 : 0) + (printUnit ? 1 : 0); }
};

// Everything a command-line run needs, set up from the options in the order
// the window would: the table first, then the port.
class Session {
public:
    // Checks and stores the options but neither connects the table nor opens the port; that is
    // left to start(). A bad option throws UsageError out of the constructor, so no
    // half-configured session can be used.
    explicit Session(const QCommandLineParser& p)
        : device_(QString()),
          transfer_(dialogs_, device_, FontFolder::locate(p.value(QStringLiteral("font-dir")))),
          comm_(dialogs_), run_(dialogs_, comm_, table_, transfer_),
          trace_(p.isSet(QStringLiteral("trace"))) {
        require(p, QStringLiteral("model"));
        model_ = indexOf({QStringLiteral("r_vfd"), QStringLiteral("c_vfd"), QStringLiteral("r_lcd"),
                          QStringLiteral("c_lcd")},
                         p.value(QStringLiteral("model")), QStringLiteral("model"));
        require(p, QStringLiteral("device"));
        // The number is converted and written back as text, so "007" is handed on as "7".
        device_.setText(QString::number(numberOption(p, QStringLiteral("device"), 0, 255)));
        // The saved settings come first and each pacing option given replaces just its own part.
        // The result must be complete before setPacing below; runOnce later gives the same pacing_
        // to the view.
        pacing_ = RunSettings::pacing();
        if (p.isSet(QStringLiteral("frame-wait-ms"))) {
            pacing_.frameWaitMs = numberOption(p, QStringLiteral("frame-wait-ms"), 0, 600000);
        }
        if (p.isSet(QStringLiteral("pace"))) {
            const auto pace = paceFromName(p.value(QStringLiteral("pace")));
            if (!pace) {
                throw UsageError(QStringLiteral("--pace is fixed or reply, not '%1'")
                                     .arg(p.value(QStringLiteral("pace"))));
            }
            pacing_.pace = *pace;
        }
        if (p.isSet(QStringLiteral("min-gap-ms"))) {
            pacing_.minGapMs = numberOption(p, QStringLiteral("min-gap-ms"), 0, 60000);
        }
        transfer_.setPacing(pacing_);
        // On the command line the program ends by its exit status: the run
        // returns NoReply after the message.
        transfer_.setExitFunction([] {});
        // Built here rather than in start(), so that wrong port options are refused before the
        // table is touched.
        ports_ = std::make_unique<OptionPortChoices>(p, comm_);
        if (p.isSet(QStringLiteral("db-folder"))) {
            // Has to come before table_.connect() in start(), which is when the folder is put to
            // use.
            table_.setFolder(p.value(QStringLiteral("db-folder")));
        }
    }

    // Connects the table and opens the port; the status to end with on failure.
    std::optional<int> start() {
        // Empty means no failure recorded so far. The lambda sets it as it goes, so that an early
        // return and an exception both leave the right status behind.
        std::optional<int> status;
        const bool ok = runGuarded(dialogs_, [&] {
            try {
                table_.connect();
                // A false result is a table failure without an exception, so the status is set by
                // hand and the port is left alone.
                if (!table_.ConnectChannelTable(dialogs_)) {
                    status = kTableError;
                    return;
                }
            } catch (const KivError&) {
                // Records that the table was at fault, then passes the error on so that runGuarded
                // still deals with it.
                status = kTableError;
                throw;
            }
            PortCommand command(dialogs_, comm_);
            // Set before the attempt, so both the return below and an exception from opening the
            // port end as kPortError. Only reaching reset() at the end clears it.
            status = kPortError;
            // BtnopencomClick reports through the button caption it returns: any caption other
            // than the one for an open port means it did not open. A port that is already open is
            // left as it is.
            if (!comm_.PortOpen() &&
                command.BtnopencomClick(*ports_) != PortCommand::captionFor(true)) {
                return;
            }
            status.reset();
        });
        // Covers an error that escaped while no status was set, such as an exception from the
        // table step that is not a KivError.
        if (!ok && !status) {
            status = kFailed;
        }
        return status;
    }

    // Runs one channel and returns a Status. Needs a successful start() first. It can be called
    // again on the same session, as restoreCommand does for each row, since the table and port
    // stay open between calls.
    int runOnce(FixedInputs& inputs) {
        // Model and device belong to the session, so whatever the caller put in these two fields
        // is overwritten.
        inputs.model = model_;
        inputs.device = device_.deviceNumberText();
        // Sized from the ticked fields, so the name, unit and print unit must be filled in before
        // this call.
        TerminalRunView view(inputs.frames(), pacing_);
        QTextStream err(stderr);
        // Installed anew for each run because it reports to this call's own view. Every exchange
        // advances the progress, while the trace lines appear only with --trace.
        run_.framePort().setOnExchange([&](const FrameExchange& e) {
            view.frameDone();
            if (trace_) {
                err << u'\n' << frameTraceLines(e).join(u'\n') << Qt::endl;
            }
        });
        // Stays in force for any error that is neither a DatabaseError nor an ECommError.
        int status = kFailed;
        // An error that escapes the run is shown as the window shows it; the
        // status says which kind it was.
        runGuarded(dialogs_, [&] {
            try {
                switch (run_.btnpopClick(inputs, view)) {
                case DisplaySettingRun::Outcome::Done:
                // Nothing to send is not a failure. Both commands normally rule it out beforehand:
                // send demands at least one text and restore skips rows with nothing stored.
                case DisplaySettingRun::Outcome::NothingChosen:
                    status = kOk;
                    break;
                case DisplaySettingRun::Outcome::Refused:
                case DisplaySettingRun::Outcome::Unsupported:
                    status = kRefused;
                    break;
                case DisplaySettingRun::Outcome::PortClosed:
                    status = kPortError;
                    break;
                case DisplaySettingRun::Outcome::NoReply:
                    status = kNoReply;
                    break;
                case DisplaySettingRun::Outcome::Stopped:
                case DisplaySettingRun::Outcome::Busy:
                    status = kFailed;
                    break;
                }
            } catch (const DatabaseError&) {
                // The status is noted before rethrowing, because runGuarded handles the error
                // outside this block and its result is not looked at here.
                status = kTableError;
                throw;
            } catch (const ECommError&) {
                status = kPortError;
                throw;
            }
        });
        return status;
    }

    ChannelTable& table() { return table_; }
    TerminalDialogs& dialogs() { return dialogs_; }

private:
    // Members are constructed in this order, whatever the order of the constructor's initialiser
    // list. transfer_ is given dialogs_ and device_, and run_ is given dialogs_, comm_, table_ and
    // transfer_, so those must stay above the members that use them. Destruction runs in reverse,
    // so run_ goes before the objects it was given.
    TerminalDialogs dialogs_;
    FixedDeviceNumber device_;
    GlyphTransfer transfer_;
    ChannelTable table_;
    TComm comm_;
    DisplaySettingRun run_;
    // A pointer because OptionPortChoices has no default constructor and is built in the
    // constructor body, after the model, device and pacing checks.
    std::unique_ptr<OptionPortChoices> ports_;
    int model_ = -1;
    FramePacing pacing_;
    bool trace_ = false;
};

// Returns nothing when the option is absent, which leaves the field unticked, and the GB2312 bytes
// when it is given. A text that cannot be converted or is too long throws UsageError.
std::optional<QByteArray> fieldText(const QCommandLineParser& p, int argc, char** argv,
                                    const QString& option) {
    if (!p.isSet(option)) {
        return std::nullopt;
    }
    // Starts from argc and argv instead of the parsed value, since a QString has already been
    // decoded and may no longer hold the bytes typed.
    const QByteArray bytes = rawOptionValue(argc, argv, option, p.value(option).toLocal8Bit());
    QString error;
    auto text =
        argumentToGb2312(bytes.constData(), p.value(QStringLiteral("text-encoding")), error);
    if (!text) {
        throw UsageError(QStringLiteral("--%1: %2").arg(option, error));
    }
    // The limit counts bytes after conversion, not characters: "温度" takes 4 bytes and fits, while
    // "温度C" takes 5 and is refused.
    if (text->size() > 4) {
        throw UsageError(QStringLiteral("--%1 holds %2 bytes in GB2312; a field takes at most 4 "
                                        "(two Chinese characters, four ASCII characters or a mix)")
                             .arg(option)
                             .arg(text->size()));
    }
    return text;
}

// Prints the message under the command's name and hands back kRefused, so a catch block can return
// it directly.
int usage(const QString& command, const QString& text) {
    QTextStream(stderr) << "kivmeter " << command << ": " << text << "\n";
    return kRefused;
}

} // namespace

// Sends the given fields of one channel in a single run. All options are turned into a Session and
// a FixedInputs first; only then are the table and port opened and runOnce called, whose status
// becomes the exit status.
int sendCommand(int argc, char** argv) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Writes the display name, display unit and print unit of one channel into the meter, as "
        "the "
        "window's \"执行设置\" button does: each given field is sent, in the order name, unit, "
        "print "
        "unit, and the name and unit are stored in the channel table.\n"
        "Exit status: 0 all written and stored, 1 a glyph could not be read, 2 an option or text "
        "was "
        "refused, 3 port error, 4 the meter did not answer, 5 channel table error."));
    addRunOptions(p, true);
    p.process(commandArguments());
    try {
        Session session(p);
        require(p, QStringLiteral("channel"));
        FixedInputs inputs;
        // The upper bound, 1 << 30 or 1073741824, still fits in an int, which numberOption works
        // with.
        inputs.channel = QString::number(numberOption(p, QStringLiteral("channel"), 0, 1 << 30));
        inputs.name = fieldText(p, argc, argv, QStringLiteral("name"));
        inputs.unit = fieldText(p, argc, argv, QStringLiteral("unit"));
        inputs.printUnit = fieldText(p, argc, argv, QStringLiteral("print-unit"));
        if (!inputs.name && !inputs.unit && !inputs.printUnit) {
            throw UsageError(
                QStringLiteral("give at least one of --name, --unit and --print-unit"));
        }
        // Comes after the channel and all texts have been checked, so a refused option ends the
        // command before the table is connected or the port opened.
        if (const auto status = session.start()) {
            return *status;
        }
        return session.runOnce(inputs);
    } catch (const UsageError& e) {
        return usage(QStringLiteral("send"), e.message());
    }
}

// Uses one Session for all rows, so the table and port are opened once and runOnce is called for
// each channel in table order. Print units are not written, since only the name and unit are taken
// from a row. The first failing status is kept and returned after the summary.
int restoreCommand(int argc, char** argv) {
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Writes again, for one meter, the display name and display unit stored in the channel "
        "table for "
        "every channel (or the channels given), for example into a meter that replaced another. "
        "Ends "
        "with a summary; the exit status is that of the first failure, as for `kivmeter send`."));
    addRunOptions(p, false);
    p.process(commandArguments());
    QTextStream out(stdout);
    try {
        Session session(p);
        if (const auto status = session.start()) {
            return *status;
        }
        // No value means every channel. Once --channels is given, only numbers in this list are
        // written.
        std::optional<QList<int>> only;
        if (p.isSet(QStringLiteral("channels"))) {
            only = QList<int>();
            // Empty parts are dropped, so "1,,2" reads as 1 and 2.
            for (const QString& part :
                 p.value(QStringLiteral("channels")).split(u',', Qt::SkipEmptyParts)) {
                const QStringList range = part.split(u'-');
                bool ok1 = false, ok2 = false;
                const int first = range[0].trimmed().toInt(&ok1);
                const int last = range.size() == 2 ? range[1].trimmed().toInt(&ok2) : first;
                // Refuses anything but a number or a rising pair: "8-5" has its ends reversed,
                // "1-2-3" splits into three parts, and "-3" splits into an empty text and "3", so
                // the first conversion fails. A negative number thus cannot be given.
                if (!ok1 || (range.size() == 2 && !ok2) || range.size() > 2 || last < first) {
                    throw UsageError(
                        QStringLiteral(
                            "--channels takes numbers and ranges such as 1,2,5-8, not '%1'")
                            .arg(p.value(QStringLiteral("channels"))));
                }
                // Both ends belong to the range, so "1,2,5-8" gives 1, 2, 5, 6, 7 and 8.
                for (int c = first; c <= last; ++c) {
                    only->append(c);
                }
            }
        }
        QList<ChannelRow> rows;
        // The rows are read in full before the first frame is sent, so a failed read ends the
        // command with nothing written to the meter.
        if (!runGuarded(session.dialogs(), [&] { rows = session.table().rows(); })) {
            return kTableError;
        }
        int firstFailure = kOk;
        int written = 0;
        QStringList lines;
        QList<int> seen;
        for (const ChannelRow& row : rows) {
            // Skips channels that were not asked for, and repeated rows for one channel number, of
            // which only the first is written.
            if ((only && !only->contains(row.td)) || seen.contains(row.td)) {
                continue;
            }
            seen << row.td;
            FixedInputs inputs;
            inputs.channel = QString::number(row.td);
            // trimControl decides only whether anything is stored; the untrimmed bytes are what is
            // sent. Leaving the field unset keeps an empty name from being written to the meter.
            if (!trimControl(row.name).isEmpty()) {
                inputs.name = row.name;
            }
            if (!trimControl(row.unit).isEmpty()) {
                inputs.unit = row.unit;
            }
            // The two texts go into one arg() call, which replaces both places in a single pass.
            // With separate calls, a stored name containing "%3" would be filled with the unit.
            const QString what = QStringLiteral("channel %1: name \"%2\", unit \"%3\"")
                                     .arg(row.td)
                                     .arg(Gb2312::decode(row.name), Gb2312::decode(row.unit));
            if (!inputs.name && !inputs.unit) {
                lines << what + QStringLiteral(" - nothing stored, skipped");
                continue;
            }
            const int status = session.runOnce(inputs);
            lines << what + (status == kOk ? QStringLiteral(" - written")
                                           : QStringLiteral(" - FAILED (status %1)").arg(status));
            if (status == kOk) {
                ++written;
            } else if (firstFailure == kOk) {
                firstFailure = status;
            }
            // Other failures, such as a refused text or an unreadable glyph, concern one channel,
            // so the loop goes on to the next.
            if (status == kNoReply || status == kPortError) {
                break; // the meter is gone: the remaining channels are not tried
            }
        }
        if (only) {
            for (int c : *only) {
                if (!seen.contains(c)) {
                    lines << QStringLiteral("channel %1 - not in the channel table").arg(c);
                    if (firstFailure == kOk) {
                        firstFailure = kRefused;
                    }
                }
            }
        }
        out << "\nRestore summary:\n";
        for (const QString& line : lines) {
            out << "  " << line << "\n";
        }
        // The second number is the count of summary lines, which includes skipped channels: three
        // written and one skipped reads "3 of 4".
        out << written << " of " << lines.size() << " channels written\n";
        return firstFailure;
    } catch (const UsageError& e) {
        return usage(QStringLiteral("restore"), e.message());
    }
}

} // namespace kiv
