// `kivmeter send`: the window's 执行设置, driven by options through the same code.
#include "Commands.h"
#include "app/cli/ArgumentText.h"
#include "app/cli/CommandOptions.h"
#include "app/cli/ExitStatus.h"
#include "app/cli/TerminalRun.h"
#include "run/FieldCheck.h"

#include <QCoreApplication>
#include <QTextStream>

namespace kiv {
namespace {

// The text of a field option. A text that is no GB2312 or too long is refused
// here, before the table or the port is touched; an empty one or one of a
// class the field does not take is left to the run, which refuses it in its
// own order and with its own message.
std::optional<QByteArray> fieldText(const CommandOptions& o, int argc, char** argv,
                                    const QString& option, FieldKind field) {
    // An absent option comes back as nothing, not as an empty text, so the run can tell a field
    // that is not to be sent from one given as "".
    auto text = textOption(o, argc, argv, option);
    if (!text) {
        return text;
    }
    using Kind = FieldCheck::TextFault::Kind;
    // Only these two kinds are refused here. Adding another kind to the condition would take its
    // message and its place in the order of checks away from the run.
    if (const auto fault = FieldCheck::textFault(field, *text);
        fault && (fault->kind == Kind::NotGb2312 || fault->kind == Kind::TooLong)) {
        // The option's name is put in front because the same check serves three options.
        throw UsageError(QStringLiteral("--%1: %2").arg(option, fault->detail));
    }
    return text;
}

// Gathers the options into one FixedRunInputs and hands it to a single runOnce(). Everything
// refused here as a UsageError is refused before start(), and the status of the run comes back
// through finish().
int send(int argc, char** argv) {
    CommandOptions o(
        QStringLiteral("send"),
        QCoreApplication::translate("SendCommand",
                                    "--port COMn|PATH --model MODEL --device N --channel N "
                                    "[--name TEXT] [--unit TEXT] [--print-unit TEXT] [options]"),
        QCoreApplication::translate(
            "SendCommand",
            "Writes the display name, display unit and print unit of one channel into the meter, "
            "as the window's \"执行设置\" button does: each given field is sent, in the order "
            "name, unit, print unit, and the name and unit are stored in the channel table.\n"
            "Every field, glyph and address is checked before the first frame; --dry-run checks "
            "them, opens no port and shows the frames that would go out.\n"
            "Exit status: 0 all written and stored, 1 a glyph could not be read or the run was "
            "stopped (Ctrl-C, SIGTERM, SIGHUP), 2 an option or text was refused (nothing sent), "
            "3 the port could not be opened or was lost, 4 the meter did not answer, 5 the "
            "channel table could not be read or written, or holds a bad address, or the "
            "channel's row went missing during the run."));
    TerminalRun::addOptions(o);
    o.add(QStringLiteral("channel"),
          QCoreApplication::translate("SendCommand", "the channel number"), QStringLiteral("N"));
    o.add(QStringLiteral("name"),
          QCoreApplication::translate("SendCommand",
                                      "display name to send (at most 4 bytes of GB2312)"),
          QStringLiteral("TEXT"));
    o.add(QStringLiteral("unit"),
          QCoreApplication::translate("SendCommand",
                                      "display unit to send (at most 4 bytes of GB2312)"),
          QStringLiteral("TEXT"));
    o.add(QStringLiteral("print-unit"),
          QCoreApplication::translate("SendCommand",
                                      "print unit to send (four ASCII characters at most)"),
          QStringLiteral("TEXT"));
    o.add(QStringLiteral("text-encoding"),
          QCoreApplication::translate("SendCommand",
                                      "encoding of the texts: the locale's by default; gb2312 "
                                      "takes the bytes as they are"),
          QStringLiteral("ENC"));
    // A value means that parsing has already settled the outcome, and it is the exit status to
    // return.
    if (const auto done = o.parse(commandArguments(argc, argv))) {
        return *done;
    }
    TerminalRun run(o);
    o.require(QStringLiteral("channel"));
    FixedRunInputs inputs;
    // The run takes the channel as text. It is written anew from the number that was read, so the
    // run gets plain decimal digits and not the user's own spelling.
    inputs.channel = QString::number(o.wholeNumber(QStringLiteral("channel"), kChannelNumbers));
    // The texts are read in the order name, unit, print unit, and the first one refused throws, so
    // with several bad texts only that one is reported.
    inputs.texts.name = fieldText(o, argc, argv, QStringLiteral("name"), FieldKind::Name);
    inputs.texts.unit = fieldText(o, argc, argv, QStringLiteral("unit"), FieldKind::Unit);
    inputs.texts.printUnit =
        fieldText(o, argc, argv, QStringLiteral("print-unit"), FieldKind::PrintUnit);
    // Without any field there would be nothing to send, so this is refused as a usage error and
    // the run is not started.
    if (!inputs.texts.any()) {
        throw UsageError(QCoreApplication::translate(
            "SendCommand", "give at least one of --name, --unit and --print-unit"));
    }
    // A start that fails gives the exit status directly; neither runOnce() nor finish() is called
    // then.
    if (const int status = run.start(); status != kExitOk) {
        return status;
    }
    const int status = run.runOnce(inputs);
    // The note on retries is printed for a failed run too. The stream is a temporary that flushes
    // when the statement ends, so the note is out before finish() is called.
    if (const QString retried = run.retriedText(); !retried.isEmpty()) {
        QTextStream(stdout) << retried << "\n";
    }
    return run.finish(status);
}

} // namespace

// Turns the command into a callback for CommandOptions::run, which also receives the UsageErrors
// thrown above.
int sendCommand(int argc, char** argv) {
    return CommandOptions::run(QStringLiteral("send"), [&] { return send(argc, argv); });
}

} // namespace kiv
