// `kivmeter restore`: every stored name and unit written again, for example
// into a meter that replaced another.
#include "Commands.h"
#include "app/cli/ArgumentText.h"
#include "app/cli/ChannelSelection.h"
#include "app/cli/CommandOptions.h"
#include "app/cli/ExitStatus.h"
#include "app/cli/TerminalRun.h"
#include "common/ErrorGuard.h"
#include "common/ShownText.h"
#include "common/TextRules.h"
#include "run/FieldCheck.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QTextStream>
#include <algorithm>
#include <optional>

namespace kiv {
namespace {

// Why a stored row cannot be written, by the run's own checks: its texts, the
// addresses of the fields it has, their glyphs; and the status that says so.
// Nothing is sent for such a row.
std::optional<std::pair<QString, int>> rowFault(TerminalRun& run, const FixedRunInputs& inputs) {
    // Returns nothing for a row that can be sent. Otherwise only the first fault is told, as one
    // reason with one status, although the list may hold more.
    QList<FieldFault> faults;
    // A false result means that the check itself failed, which is reported as a table error for
    // this row; the caller then goes on to the next row.
    if (!runGuarded(run.dialogs(), [&] {
            faults = run.session().fieldFaults(
                inputs.channel, run.model().value_or(DisplayModel::r_vfd), inputs.texts);
        })) {
        return std::pair{
            QCoreApplication::translate("RestoreCommand", "the channel table could not be read"),
            int{kExitTableError}};
    }
    if (faults.isEmpty()) {
        return std::nullopt;
    }
    const FieldFault& fault = faults.first();
    // Faults other than text faults already carry their wording: a glyph fault gives its reason
    // and kExitFailed, the remaining kinds give their detail and kExitTableError.
    if (fault.kind != FieldFault::Kind::Text) {
        return std::pair{fault.kind == FieldFault::Kind::Glyph ? fault.reason : fault.detail,
                         fault.kind == FieldFault::Kind::Glyph ? int{kExitFailed}
                                                               : int{kExitTableError}};
    }
    // A text fault is expected only for a field that inputs holds a text for, since the result is
    // dereferenced without a test.
    const QByteArray& text = *inputs.texts.of(fault.field);
    QString reason =
        QCoreApplication::translate("RestoreCommand", "the %1 stored (%2): %3")
            .arg(FieldCheck::fieldName(fault.field), ShownText::hex(text), fault.detail);
    // Another tool may have stored the text in UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() works lazily, and storing its result as a QString is what runs it; hasError() below
    // would say nothing about the text otherwise. The Stateless flag makes a sequence cut off at
    // the end count as an error.
    const QString asUtf8 = utf8.decode(text);
    // Plain ASCII is valid UTF-8 as well and reads the same either way, so the hint needs at least
    // one byte from 0x80 up. The cast is needed because char may be signed, and such bytes would
    // then compare as negative.
    const bool wide = std::any_of(text.begin(), text.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (!utf8.hasError() && wide) {
        reason += QCoreApplication::translate("RestoreCommand",
                                              "; read as UTF-8 it is %1: store it as GB2312")
                      .arg(ShownText::text(asUtf8, u'"'));
    }
    return std::pair{reason, int{kExitTableError}};
}

// What restore does with a channel: send the texts stored, or tell why not.
struct Step {
    // To send; the line names the channel and its texts.
    std::optional<FixedRunInputs> inputs;
    // Else the summary's whole line about it, and its status.
    QString line;
    // A step without inputs that keeps kExitOk was skipped, not failed: its line is listed, but
    // the exit status does not change.
    int status = kExitOk;
};

// Where the texts come from: what the record says the device was last
// written, or (--from-table, or a table without any record) the channel table.
struct Source {
    // Once set, stepOf() reads the texts from the row itself and leaves record and device alone.
    bool fromTable = false;
    int device = 0;
    // Keyed by channel number. A channel that is missing here is listed as having no record and is
    // not sent.
    QHash<int, WrittenChannel> record;
};

// The step of a channel's row, by the name addresses of all the channel's rows.
Step stepOf(TerminalRun& run, const ChannelRow& row, const QStringList& several,
            const Source& source) {
    // Tested before any text is looked at, so neither source can get a channel with several rows
    // sent.
    if (several.size() > 1) {
        // Which row the meter's texts belong to cannot be told; a run would
        // send the first row's and store them over every row.
        return {std::nullopt,
                QCoreApplication::translate(
                    "RestoreCommand",
                    "channel %1: %2 rows - FAILED (status %3), nothing sent: the channel table "
                    "holds %2 rows with the channel number %1 (name addresses %4); give each "
                    "channel one row")
                    .arg(QString::number(row.td), QString::number(several.size()),
                         QString::number(kExitTableError), several.join(QStringLiteral(", "))),
                kExitTableError};
    }
    FixedRunInputs inputs;
    inputs.channel = QString::number(row.td);
    QString what;
    if (source.fromTable) {
        // Trimming only decides whether the field counts as stored; the row's own bytes are what
        // goes into inputs. This branch sets no print unit, so a restore from the table sends at
        // most two fields for a channel.
        if (!trimControl(row.name).isEmpty()) {
            inputs.texts.name = row.name;
        }
        if (!trimControl(row.unit).isEmpty()) {
            inputs.texts.unit = row.unit;
        }
        what = QCoreApplication::translate("RestoreCommand", "channel %1: name %2, unit %3")
                   .arg(QString::number(row.td), ShownText::bytes(row.name, u'"'),
                        ShownText::bytes(row.unit, u'"'));
    } else {
        const auto c = source.record.constFind(row.td);
        // The status stays kExitOk here: a channel that the device was not written is no failure
        // of the restore.
        if (c == source.record.cend()) {
            return {std::nullopt,
                    QCoreApplication::translate("RestoreCommand",
                                                "channel %1: no record for device %2 - not sent "
                                                "(--from-table sends the channel table's texts)")
                        .arg(QString::number(row.td), QString::number(source.device))};
        }
        inputs.texts = c->texts;
        // One time stands for the whole record, the latest of the three. They are compared as
        // text, so a field without a time, being empty, sorts before the others and does not win.
        what = QCoreApplication::translate("RestoreCommand", "channel %1: %2 (written %3 UTC)")
                   .arg(QString::number(row.td), TerminalRun::fieldsText(c->texts),
                        std::max({c->nameAt, c->unitAt, c->printUnitAt}));
    }
    // Asked before rowFault(), so a channel with nothing to send is reported as skipped and not as
    // faulty.
    if (!inputs.texts.any()) {
        return {std::nullopt,
                QCoreApplication::translate("RestoreCommand", "%1 - nothing stored, skipped")
                    .arg(what)};
    }
    // The fault's status goes into the step as well; restore() takes the exit status from there.
    if (const auto fault = rowFault(run, inputs)) {
        return {std::nullopt,
                QCoreApplication::translate("RestoreCommand",
                                            "%1 - FAILED (status %2), nothing sent: %3")
                    .arg(what, QString::number(fault->second), fault->first),
                fault->second};
    }
    return {inputs, what};
}

// Works in passes: the rows are gathered by channel, the source of the texts is settled, every
// wanted channel becomes a Step, and only then are the steps sent in table order. The summary is
// printed from the lines collected on the way, and finish() turns the first failure into the exit
// status.
int restore(int argc, char** argv) {
    CommandOptions o(
        QStringLiteral("restore"),
        QCoreApplication::translate(
            "RestoreCommand",
            "--port COMn|PATH --model MODEL --device N [--channels LIST] [options]"),
        QCoreApplication::translate(
            "RestoreCommand",
            "Writes again, for one meter, the display name, display unit and print unit that the "
            "record says device N was last written, for every channel of the table (or the "
            "channels given), for example into a meter that replaced it; a channel without a "
            "record for N is listed and not sent. --from-table writes the name and unit stored in "
            "the channel table instead, as a table without any record does. Each row is checked as "
            "`kivmeter send` checks its options; a row "
            "that cannot be written, or a channel that has several rows, is reported as FAILED "
            "with the reason and nothing is sent for it. Ends with a summary; the exit status is "
            "that of the first failure, as for `kivmeter send`. --dry-run checks every row, "
            "opens no port and shows the frames that would go out."));
    TerminalRun::addOptions(o);
    o.add(QStringLiteral("channels"),
          QCoreApplication::translate(
              "RestoreCommand",
              "only these channels, e.g. 1,2,5-8 (default: every channel of the table)"),
          QStringLiteral("LIST"));
    o.add(QStringLiteral("from-table"),
          QCoreApplication::translate("RestoreCommand",
                                      "write the name and unit stored in the channel table, "
                                      "whatever meter they were written to, instead of the "
                                      "device's own record"));
    if (const auto done = o.parse(commandArguments(argc, argv))) {
        return *done;
    }
    TerminalRun run(o);
    // Stays empty without --channels, which the tests below take as every channel of the table.
    std::optional<ChannelSelection> only;
    if (o.isSet(QStringLiteral("channels"))) {
        only = ChannelSelection::parse(o.value(QStringLiteral("channels")));
    }
    if (const int status = run.start(); status != kExitOk) {
        return status;
    }
    QList<ChannelRow> rows;
    if (!runGuarded(run.dialogs(), [&] { rows = run.session().channelRows(); })) {
        return kExitTableError;
    }
    int firstFailure = kExitOk;
    // Later failures do not replace the first: a row refused with kExitTableError followed by a
    // meter that gives kExitNoReply still ends with kExitTableError.
    const auto failed = [&](int status) {
        if (firstFailure == kExitOk) {
            firstFailure = status;
        }
    };
    int written = 0;
    QStringList lines;
    // Channels that already have a step. A channel with three rows gets one step, and so one line
    // in the summary.
    QSet<int> seen;
    QList<int> inTable;
    // The name addresses of each channel's rows, in table order.
    QHash<int, QStringList> rowsOf;
    // A pass of its own over all rows, because stepOf() must know how many rows a channel has when
    // it meets the first of them.
    for (const ChannelRow& row : rows) {
        inTable << row.td;
        rowsOf[row.td] << QString::fromLatin1(trimControl(row.nameaddr));
    }
    // One number that the table lacks refuses the whole command, even when the other channels
    // given do exist.
    if (only) {
        // Found before the first frame: 2 means that nothing was sent.
        if (const QStringList gaps = only->missing(inTable); !gaps.isEmpty()) {
            QTextStream err(stderr);
            err << "kivmeter restore: "
                << QCoreApplication::translate("RestoreCommand",
                                               "--channels names channels that the channel table "
                                               "lacks, so nothing was sent:")
                << "\n";
            for (const QString& gap : gaps) {
                err << "  "
                    << QCoreApplication::translate("RestoreCommand",
                                                   "%1 - not in the channel table")
                           .arg(gap)
                    << "\n";
            }
            return run.finish(kExitRefused);
        }
    }
    Source source;
    source.device = run.device().value_or(0);
    source.fromTable = o.isSet(QStringLiteral("from-table"));
    bool noRecord = false;
    // With --from-table the record is not read at all and noRecord stays false. The summary relies
    // on this to tell the user's choice from a table that has no record.
    if (!source.fromTable && !runGuarded(run.dialogs(), [&] {
            noRecord = !run.session().hasWrittenRecord();
            for (const WrittenChannel& c : run.session().written(source.device)) {
                source.record.insert(c.channel, c);
            }
        })) {
        return kExitTableError;
    }
    // From here on fromTable is also true for a table without any record, so stepOf() needs to
    // look at one flag only.
    source.fromTable = source.fromTable || noRecord;
    // All rows are checked before the first frame goes out, and the number of frames has to be
    // known in full for planFrames().
    QList<Step> steps;
    for (const ChannelRow& row : rows) {
        if ((only && !only->contains(row.td)) || seen.contains(row.td)) {
            continue;
        }
        seen.insert(row.td);
        steps << stepOf(run, row, rowsOf.value(row.td), source);
    }
    int planned = 0;
    for (const Step& step : std::as_const(steps)) {
        // Steps that are only reported add no frames.
        planned += step.inputs ? step.inputs->frames() : 0;
    }
    run.planFrames(planned);
    for (const Step& step : std::as_const(steps)) {
        if (!step.inputs) {
            lines << step.line;
            // Both skipped and refused channels come through here; only the refused ones carry a
            // status that counts.
            if (step.status != kExitOk) {
                failed(step.status);
            }
            continue;
        }
        const QString& what = step.line;
        const int status = run.runOnce(*step.inputs);
        // Asked before the status is looked at, so a channel during which the run was stopped is
        // reported as failed whatever runOnce() returned.
        if (run.stoppedBy() != 0) {
            lines << QCoreApplication::translate("RestoreCommand", "%1 - FAILED (%2), not stored")
                         .arg(what, run.stopText());
            failed(kExitFailed);
            break;
        }
        lines << (status != kExitOk
                      ? QCoreApplication::translate("RestoreCommand", "%1 - FAILED (status %2)")
                            .arg(what, QString::number(status))
                  : run.dryRun()
                      ? QCoreApplication::translate("RestoreCommand", "%1 - would be written")
                            .arg(what)
                      : QCoreApplication::translate("RestoreCommand", "%1 - written").arg(what));
        // A dry run counts here too, which is why the closing count then says "would be written".
        if (status == kExitOk) {
            ++written;
        } else {
            failed(status);
        }
        if (status == kExitNoReply || status == kExitPortError) {
            break; // the meter is gone: the remaining channels are not tried
        }
    }
    QTextStream out(stdout);
    out << "\n" << QCoreApplication::translate("RestoreCommand", "Restore summary:") << "\n";
    // Where the texts came from.
    out << "  "
        << (noRecord ? QCoreApplication::translate(
                           "RestoreCommand",
                           "texts from the channel table: it holds no record of what each meter "
                           "was written (made by another tool, or before kivmeter kept one)")
            : source.fromTable
                ? QCoreApplication::translate("RestoreCommand",
                                              "texts from the channel table (--from-table)")
                : QCoreApplication::translate(
                      "RestoreCommand", "texts from the record of what device %1 was last written")
                      .arg(source.device))
        << "\n";
    for (const QString& line : lines) {
        out << "  " << line << "\n";
    }
    if (run.stoppedBy() != 0) {
        out << "  "
            << QCoreApplication::translate("RestoreCommand",
                                           "%1: the remaining channels were not tried")
                   .arg(run.stopText())
            << "\n";
    }
    // Whole sentences are chosen, not pieces, so each can be translated with its own singular or
    // plural. QT_TRANSLATE_NOOP only marks them for translation; the lookup happens in translate()
    // below. The second number is the count of lines above, skipped and failed channels included.
    const char* const counts =
        lines.size() == 1
            ? (run.dryRun()
                   ? QT_TRANSLATE_NOOP("RestoreCommand", "%1 of %2 channel would be written")
                   : QT_TRANSLATE_NOOP("RestoreCommand", "%1 of %2 channel written"))
            : (run.dryRun()
                   ? QT_TRANSLATE_NOOP("RestoreCommand", "%1 of %2 channels would be written")
                   : QT_TRANSLATE_NOOP("RestoreCommand", "%1 of %2 channels written"));
    out << QCoreApplication::translate("RestoreCommand", counts)
               .arg(QString::number(written), QString::number(lines.size()))
        << "\n";
    if (const QString retried = run.retriedText(); !retried.isEmpty()) {
        out << retried << "\n";
    }
    // The summary is still in the stream's buffer and has to go out before finish() does its part.
    out.flush();
    return run.finish(firstFailure);
}

} // namespace

// Has no handler of its own: whatever restore() throws is left to CommandOptions::run.
int restoreCommand(int argc, char** argv) {
    return CommandOptions::run(QStringLiteral("restore"), [&] { return restore(argc, argv); });
}

} // namespace kiv
