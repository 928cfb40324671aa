// `kivmeter restore`: every stored name and unit written again, for example
// into a meter that replaced another.
#include "ArgumentText.h"
#include "ChannelSelection.h"
#include "CommandOptions.h"
#include "Commands.h"
#include "ErrorGuard.h"
#include "ExitStatus.h"
#include "Gb2312.h"
#include "TerminalRun.h"
#include "TextRules.h"

#include <QSet>
#include <QTextStream>
#include <optional>

namespace kiv {
namespace {

// Reads all rows of the channel table and sends the stored name and unit of each selected channel
// through one TerminalRun, so the table and port are set up once. Options are parsed first, then
// run.start() must succeed before the table is read or runOnce is called. Each channel handled
// adds a line to a summary printed at the end, and the first status other than kExitOk becomes the
// exit status.
int restore() {
    CommandOptions o(
        QStringLiteral("restore"),
        QStringLiteral("--port COMn|PATH --model MODEL --device N [--channels LIST] [options]"),
        QStringLiteral(
            "Writes again, for one meter, the display name and display unit stored in the channel "
            "table for every channel (or the channels given), for example into a meter that "
            "replaced another. Ends with a summary; the exit status is that of the first "
            "failure, as for `kivmeter send`."));
    TerminalRun::addOptions(o);
    o.add(QStringLiteral("channels"),
          QStringLiteral("only these channels, e.g. 1,2,5-8 (default: every channel of the table)"),
          QStringLiteral("LIST"));
    if (const auto done = o.parse(commandArguments())) {
        return *done;
    }
    TerminalRun run(o);
    std::optional<ChannelSelection> only;
    if (o.isSet(QStringLiteral("channels"))) {
        // Parsed ahead of run.start(); while only stays empty, the filter in the loop lets every
        // row through.
        only = ChannelSelection::parse(o.value(QStringLiteral("channels")));
    }
    if (const auto status = run.start()) {
        return *status;
    }
    QList<ChannelRow> rows;
    if (!runGuarded(run.dialogs(), [&] { rows = run.session().table().rows(); })) {
        return kExitTableError;
    }
    int firstFailure = kExitOk;
    int written = 0;
    QStringList lines;
    QSet<int> seen;
    QList<int> inTable;
    for (const ChannelRow& row : rows) {
        inTable << row.td;
        // When the table holds a channel number twice, the first row wins and later ones are
        // passed over without a summary line.
        if ((only && !only->contains(row.td)) || seen.contains(row.td)) {
            continue;
        }
        seen.insert(row.td);
        FixedRunInputs inputs;
        inputs.channel = QString::number(row.td);
        // The trimmed text serves only for the test; the stored bytes are sent as they are. A
        // field left unset is not part of the run.
        if (!trimControl(row.name).isEmpty()) {
            inputs.name = row.name;
        }
        if (!trimControl(row.unit).isEmpty()) {
            inputs.unit = row.unit;
        }
        const QString what = QStringLiteral("channel %1: name \"%2\", unit \"%3\"")
                                 .arg(row.td)
                                 .arg(Gb2312::decode(row.name), Gb2312::decode(row.unit));
        if (!inputs.name && !inputs.unit) {
            lines << what + QStringLiteral(" - nothing stored, skipped");
            continue;
        }
        const int status = run.runOnce(inputs);
        lines << what + (status == kExitOk ? QStringLiteral(" - written")
                                           : QStringLiteral(" - FAILED (status %1)").arg(status));
        if (status == kExitOk) {
            ++written;
        } else if (firstFailure == kExitOk) {
            firstFailure = status;
        }
        if (status == kExitNoReply || status == kExitPortError) {
            break; // the meter is gone: the remaining channels are not tried
        }
    }
    if (only) {
        for (const QString& gap : only->missing(inTable)) {
            lines << gap + QStringLiteral(" - not in the channel table");
            if (firstFailure == kExitOk) {
                firstFailure = kExitRefused;
            }
        }
    }
    QTextStream out(stdout);
    out << "\nRestore summary:\n";
    for (const QString& line : lines) {
        out << "  " << line << "\n";
    }
    // The total counts summary lines, so skipped channels are in it: three written and one skipped
    // gives "3 of 4".
    out << written << " of " << lines.size() << " channels written\n";
    return firstFailure;
}

} // namespace

// The parameters go unused because restore() takes its arguments from commandArguments().
int restoreCommand(int /*argc*/, char** /*argv*/) {
    return CommandOptions::run(QStringLiteral("restore"), [] { return restore(); });
}

} // namespace kiv
