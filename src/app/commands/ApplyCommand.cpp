// `kivmeter apply`: a sheet of channels, of one meter or of several on one
// line, written in one go.
#include "Commands.h"
#include "app/cli/ArgumentText.h"
#include "app/cli/CommandOptions.h"
#include "app/cli/ExitStatus.h"
#include "app/cli/TerminalRun.h"
#include "app/cli/TextColumns.h"
#include "channels/CsvText.h"
#include "channels/DatabaseError.h"
#include "common/ErrorGuard.h"
#include "common/Gb2312.h"
#include "common/InputFile.h"
#include "common/KivError.h"
#include "common/OutputFile.h"
#include "common/ShownText.h"
#include "common/TextRules.h"
#include "run/BatchSheet.h"
#include "run/FieldCheck.h"

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <map>

namespace kiv {
namespace {

using Status = BatchItemResult::Status;

// Only marked for translation here; apply() translates it when it builds the options, since a
// constant is set up before a translator can be installed.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "ApplyCommand",
    "Writes the channels of a sheet into the meters on one line, one channel of one meter a row, "
    "as `kivmeter send` writes one: JOB.csv has a header naming its columns, in any order, "
    "from device, channel, name, unit, print_unit and model (--device and --model give the "
    "defaults of a row that leaves them empty), in UTF-8 or GB18030 as a spreadsheet saves it. "
    "An empty text is not sent. The whole sheet is checked before the first frame, as send "
    "checks its options (the texts, the channel and its addresses, the glyphs, the table): "
    "when any row is refused, every refused row is listed and nothing is sent. The rows then go "
    "out in order; a row's name and unit are stored once all its frames were answered. A meter "
    "that does not answer ends the job; with --keep-going the rows of other devices go on and "
    "the later rows of the silent device are not tried. Ends with a summary table (and --report "
    "FILE as CSV).\n"
    "Exit status: 0 every row written, else that of the first row that failed, as for "
    "`kivmeter send`: 1 a glyph could not be read or the job was stopped (Ctrl-C, SIGTERM, "
    "SIGHUP), 2 the sheet or an option was refused (nothing sent), 3 the port could not be "
    "opened or was lost, 4 a meter did not answer, 5 the channel table could not be read or "
    "written, or holds a bad address.");

// The exit status of a row that the checks refused, where TerminalRun::statusOf gives that of a
// row that was sent and failed. The switch has no default, so a compiler that warns of unhandled
// enumerators points out a kind added later; until it has a case, such a kind counts as refused.
int statusOf(BatchFault::Kind kind) {
    switch (kind) {
    case BatchFault::Kind::Refused:
        break;
    case BatchFault::Kind::Table:
        return kExitTableError;
    case BatchFault::Kind::Glyph:
        return kExitFailed;
    }
    return kExitRefused;
}

// A row's texts as the summary shows them: name "温度", unit "℃".
QString fieldsText(const BatchItem& item) {
    return TerminalRun::fieldsText(item.texts);
}

// The reason inside "FAILED: ..." in the summary. Where a field was sent or begun but not
// recorded, the text says so, because the meter and the channel table may then differ. An outcome
// without words of its own falls through to the plain "failed".
QString failureText(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::NoReply:
        return QCoreApplication::translate("ApplyCommand", "the meter did not answer");
    case RunOutcome::PortClosed:
        return QCoreApplication::translate("ApplyCommand", "the port was lost");
    case RunOutcome::NotStored:
        return QCoreApplication::translate("ApplyCommand",
                                           "sent, but not stored in the channel table");
    case RunOutcome::Stopped:
        return QCoreApplication::translate("ApplyCommand", "stopped, not stored");
    case RunOutcome::GlyphFailed:
        return QCoreApplication::translate("ApplyCommand", "a glyph could not be read, not stored");
    default:
        break;
    }
    return QCoreApplication::translate("ApplyCommand", "failed");
}

// The sheet as read and the batch it makes, with the line of each item.
struct Job {
    BatchSheet sheet;
    Batch batch;
};

// Takes a sheet from its checks to its summary. Two numberings run through it: positions in the
// sheet's rows, and positions in sent_, which leaves out unchanged rows. chooseRows builds sent_
// and the map rowOf_ between the two; checkBatch and runBatch answer in positions of sent_, and
// refuse and byRow turn these back into rows. With rows 0, 1, 2 and row 1 unchanged, rowOf_ is {0,
// 2}, so item 1 of sent_ is row 2.
class Apply {
public:
    // Reads the options here and keeps no reference to them, but does keep one to run, which has
    // to outlive this object.
    Apply(const CommandOptions& o, TerminalRun& run, Job job)
        : run_(run), job_(std::move(job)), report_(o.value(QStringLiteral("report"))),
          changedOnly_(o.isSet(QStringLiteral("changed-only"))) {}

    // The job, and a word when its report was asked for and not written.
    int run() {
        // The report is written at the end of summarise, so a return from execute before that
        // point (a refused sheet, a port that does not open, a stop before the first frame) leaves
        // reportWritten_ false and earns the message below.
        const int status = execute();
        if (!report_.isEmpty() && !reportWritten_) {
            // Whatever the file held, it holds still.
            QTextStream(stderr) << QCoreApplication::translate(
                                       "ApplyCommand",
                                       "--report %1: nothing was written, since no row went out "
                                       "(status %2)")
                                       .arg(OutputFile::shownName(report_), QString::number(status))
                                << Qt::endl;
        }
        return status;
    }

private:
    // The whole job: the table, the checks of every row, the port, the rows.
    int execute() {
        // The port only once the whole sheet has passed: a refused one needs no line.
        if (const int status = run_.start(false); status != kExitOk) {
            return status;
        }
        QList<BatchFault> faults;
        int status = kExitOk;
        // Both steps read the user's data and can throw, so they share one guard: chooseRows has
        // to come first, since it fills the sent_ that checkBatch examines. The guard answers
        // false when an error ended them early, and then faults is not to be relied on.
        const bool checked = runGuarded(run_.dialogs(), [&] {
            try {
                chooseRows();
                faults = run_.session().checkBatch(sent_);
            } catch (const DatabaseError&) {
                // Notes the status and throws on, so that the guard still handles the error while
                // the cause is kept for the status returned below.
                status = kExitTableError;
                throw;
            }
        });
        if (!checked) {
            // An error that is not the table's leaves status at 0, which max raises to 1; a table
            // error keeps its 5.
            return std::max(status, int{kExitFailed});
        }
        // Faults of the sheet itself are not acted on before this point, so that the user sees
        // them together with those found by checkBatch and can mend the sheet in one go.
        if (!faults.isEmpty() || !job_.sheet.faults().isEmpty()) {
            return refuse(faults);
        }
        // In a dry run this opens nothing and answers kExitOk, so that the batch below goes the
        // same way in both cases.
        if (const int opened = run_.openPort(); opened != kExitOk) {
            return opened;
        }
        BatchResult result;
        // Any other status means that result does not tell how the batch ended, so there is
        // nothing to summarise.
        if (const int sent = run_.runBatch(sent_, result); sent != kExitOk) {
            return sent;
        }
        if (result.end == BatchResult::End::Refused) {
            // The table changed since the checks.
            return refuse(result.faults);
        }
        // From here on results are counted by rows of the sheet, as byRow puts the unchanged rows
        // back in.
        return summarise(byRow(result));
    }

    // The rows that go out: every one, or with --changed-only those whose
    // texts (or panel model) the record of their device does not hold already.
    void chooseRows() {
        const QList<BatchSheet::Row>& rows = job_.sheet.rows();
        // Keyed by device and channel, since one sheet may hold the same channel number for
        // several meters. Without --changed-only it stays empty, so that each lookup below misses
        // and each row goes out.
        QHash<std::pair<int, int>, WrittenChannel> record;
        if (changedOnly_) {
            for (const WrittenChannel& c : run_.session().written()) {
                record.insert({c.device, c.channel}, c);
            }
        }
        // Starts afresh along with rowOf_ and unchanged_, because the three describe one and the
        // same choice and must not be mixed with an earlier one. keepGoing has to be carried over
        // by hand, as the new batch holds its default.
        sent_ = Batch{};
        sent_.keepGoing = job_.batch.keepGoing;
        rowOf_.clear();
        unchanged_ = QList<bool>(rows.size(), false);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const BatchItem& item = rows[i].item;
            const auto c = record.constFind({item.device, item.channel});
            if (c != record.cend() && holds(*c, item)) {
                unchanged_[i] = true;
                continue;
            }
            // Appended together with the item below: position k of rowOf_ must stay the row of
            // item k of sent_, or refusals and results would be told of the wrong row.
            rowOf_ << static_cast<int>(i);
            sent_.items << item;
        }
    }

    // Whether the record says the meter shows the item's texts, drawn for its model.
    static bool holds(const WrittenChannel& c, const BatchItem& item) {
        // A record without a model cannot contradict the row, so the texts alone decide then; a
        // recorded model that differs sends the row again even when its texts are the same.
        if (c.model && *c.model != item.model) {
            return false;
        }
        // A text the row does not give matches whatever the record holds, since it would not be
        // sent; a text it does give needs an equal one in the record, and a missing one counts as
        // different. A row with just a name is therefore unchanged once the name agrees, whatever
        // unit is recorded.
        const auto same = [](const std::optional<QByteArray>& wanted,
                             const std::optional<QByteArray>& held, bool trimmed) {
            return !wanted || (held && (trimmed ? trimControl(*wanted) : *wanted) == *held);
        };
        // The name and the unit are trimmed by trimControl before they are compared, the print
        // unit is compared byte for byte. Only the sheet's side is trimmed; the record's is taken
        // as it stands.
        return same(item.texts.name, c.texts.name, true) &&
               same(item.texts.unit, c.texts.unit, true) &&
               same(item.texts.printUnit, c.texts.printUnit, false);
    }

    // The result of every row of the sheet, those not sent among them.
    BatchResult byRow(const BatchResult& sent) const {
        // The copy keeps how the batch ended; its items are rebuilt, so that the list has one
        // result for each row of the sheet, which summarise and writeReport rely on when they
        // index it by row.
        BatchResult all = sent;
        all.items.clear();
        qsizetype next = 0;
        for (qsizetype i = 0; i < unchanged_.size(); ++i) {
            if (unchanged_[i]) {
                BatchItemResult r;
                r.status = Status::Unchanged;
                all.items << r;
                continue;
            }
            // next moves on for sent rows alone, so it stays the position in sent_ while i is the
            // row. Should the batch have returned fewer results, value() gives a default one
            // instead of reading past the end.
            BatchItemResult r = sent.items.value(next++);
            if (r.cause >= 0) {
                // The cause is a position in sent_ as well. With row 1 of rows 0 to 3 unchanged,
                // rowOf_ is {0, 2, 3}: item 2, blamed on item 1, becomes row 3, blamed on row 2. A
                // negative cause names no row and is left as it is.
                r.cause = rowOf_.value(r.cause);
            }
            all.items << r;
        }
        return all;
    }

    // Serves the checks before the port is opened and a batch that was refused as it started.
    // Needs at least one fault, of the sheet or in faults, because the status is taken from the
    // first entry of the map.
    int refuse(const QList<BatchFault>& faults) const {
        // In the order of the sheet, each row once with all its reasons.
        std::map<int, QStringList> byLine;
        for (const BatchSheet::Fault& f : job_.sheet.faults()) {
            byLine[f.line] << f.reason;
        }
        // Filled from the sheet's faults first; emplace leaves an existing entry alone, so the
        // first fault of a line decides its status and later ones add just their reasons.
        std::map<int, int> statusByLine;
        for (const BatchSheet::Fault& f : job_.sheet.faults()) {
            statusByLine.emplace(f.line, kExitRefused);
        }
        for (const BatchFault& f : faults) {
            // From the item's position in sent_ to its row, and from there to the line number the
            // user sees in the sheet.
            const int line = job_.sheet.rows()[rowOf_.value(f.index)].line;
            byLine[line] << f.reason;
            statusByLine.emplace(line, statusOf(f.kind));
        }
        const int status = statusByLine.begin()->second;
        QTextStream err(stderr);
        // A sheet of one row has no more than one refused.
        const char* const text =
            job_.sheet.rowCount() == 1
                ? QT_TRANSLATE_NOOP("ApplyCommand",
                                    "%1 of %2 row of the sheet is refused, so nothing was sent:")
            : byLine.size() == 1
                ? QT_TRANSLATE_NOOP("ApplyCommand",
                                    "%1 of %2 rows of the sheet is refused, so nothing was sent:")
                : QT_TRANSLATE_NOOP("ApplyCommand",
                                    "%1 of %2 rows of the sheet are refused, so nothing was sent:");
        // The program's name stays outside the translated text. The first number counts lines and
        // not faults, so a row refused for two reasons counts once.
        err << "kivmeter apply: "
            << QCoreApplication::translate("ApplyCommand", text)
                   .arg(QString::number(byLine.size()), QString::number(job_.sheet.rowCount()))
            << "\n";
        for (const auto& [line, reasons] : byLine) {
            err << "  "
                << QCoreApplication::translate("ApplyCommand", "row %1: %2")
                       .arg(QString::number(line), reasons.join(QStringLiteral("; ")))
                << "\n";
        }
        return status;
    }

    // Expects one result for each row, as byRow makes it. Prints the frames of a dry run, then the
    // table and the counts, then writes the report, and gives back the status of the whole
    // command.
    int summarise(const BatchResult& result) {
        const QList<BatchSheet::Row>& rows = job_.sheet.rows();
        if (run_.dryRun()) {
            // The session holds the frames of all rows in one list, so next adds up the counts of
            // the rows before: with 3 frames for the first row and 2 for the second, they take
            // mid(0, 3) and mid(3, 2).
            qsizetype next = 0;
            const QList<QByteArray>& frames = run_.session().dryRunFrames();
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const BatchItem& item = rows[i].item;
                run_.showFrames(
                    QCoreApplication::translate("ApplyCommand",
                                                "row %1: channel %2 of device %3 on %4:")
                        .arg(QString::number(rows[i].line), QString::number(item.channel),
                             QString::number(item.device),
                             QString::fromLatin1(modelCode(item.model))),
                    frames.mid(next, result.items[i].frames));
                next += result.items[i].frames;
            }
        }
        using Align = TextColumns::Align;
        TextColumns table({Align::Right, Align::Right, Align::Right, Align::Left, Align::Left});
        table.addRow({QCoreApplication::translate("ApplyCommand", "row"),
                      QCoreApplication::translate("ApplyCommand", "device"),
                      QCoreApplication::translate("ApplyCommand", "channel"),
                      QCoreApplication::translate("ApplyCommand", "fields"),
                      QCoreApplication::translate("ApplyCommand", "result")});
        int status = kExitOk;
        int written = 0, failed = 0, notTried = 0, unchanged = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const BatchItem& item = rows[i].item;
            const BatchItemResult& r = result.items[i];
            table.addRow({QString::number(rows[i].line), QString::number(item.device),
                          QString::number(item.channel), fieldsText(item), resultText(r)});
            if (r.status == Status::Failed && !r.detail.isEmpty()) {
                // Stands under the fields column, the fourth. Of a detail with several lines just
                // the last is shown, as a note is one line of the table; a detail without a line
                // break is shown whole.
                table.addNote(3, r.detail.section(u'\n', -1));
            }
            switch (r.status) {
            case Status::Written:
                ++written;
                break;
            case Status::Failed:
                ++failed;
                // Only the first failed row in the order of the sheet sets the status; later
                // failures are counted and listed but do not replace it.
                if (status == kExitOk) {
                    status = TerminalRun::statusOf(r.outcome);
                }
                break;
            case Status::NotTried:
                ++notTried;
                break;
            case Status::Unchanged:
                ++unchanged;
                break;
            }
        }
        if (status == kExitOk && run_.stoppedBy() != 0) {
            // Stopped before the first frame of a row: none failed, yet not all were written.
            status = kExitFailed;
        }
        QTextStream out(stdout);
        out << "\n"
            << (run_.dryRun()
                    ? QCoreApplication::translate("ApplyCommand", "Apply summary (dry run):")
                    : QCoreApplication::translate("ApplyCommand", "Apply summary:"))
            << "\n";
        // A line at a time: a long job's summary is never held whole.
        table.lines(2, [&out](const QString& line) { out << line << '\n'; });
        // Whole sentences for each case, marked here and translated below, since a translation may
        // need more than a changed ending. The number of rows in the sheet, not of those written,
        // decides between singular and plural.
        const char* const counts =
            rows.size() == 1
                ? (run_.dryRun()
                       ? QT_TRANSLATE_NOOP("ApplyCommand", "%1 of %2 channel would be written")
                       : QT_TRANSLATE_NOOP("ApplyCommand", "%1 of %2 channel written"))
                : (run_.dryRun()
                       ? QT_TRANSLATE_NOOP("ApplyCommand", "%1 of %2 channels would be written")
                       : QT_TRANSLATE_NOOP("ApplyCommand", "%1 of %2 channels written"));
        out << QCoreApplication::translate("ApplyCommand", counts)
                   .arg(QString::number(written), QString::number(rows.size()));
        if (failed > 0 || notTried > 0) {
            out << QCoreApplication::translate("ApplyCommand", "; %1 failed, %2 not tried")
                       .arg(QString::number(failed), QString::number(notTried));
        }
        if (changedOnly_) {
            out << QCoreApplication::translate(
                       "ApplyCommand", "; %1 unchanged (as the record of their device says)")
                       .arg(unchanged);
        }
        out << "\n";
        if (const QString retried = run_.retriedText(); !retried.isEmpty()) {
            out << retried << "\n";
        }
        // writeReport prints its note through a stream of its own on the same stdout; without this
        // flush the note could come out ahead of the summary.
        out.flush();
        if (!report_.isEmpty()) {
            // May turn a 0 into 1 when the file cannot be written, after the summary has been
            // shown.
            status = writeReport(result, status);
        }
        return status;
    }

private:
    // The text of the result column, also used as the report's detail. r.cause has to be a row of
    // the sheet already, as byRow leaves it, because it indexes rows directly.
    QString resultText(const BatchItemResult& r) const {
        const QList<BatchSheet::Row>& rows = job_.sheet.rows();
        switch (r.status) {
        case Status::Written:
            if (run_.dryRun()) {
                return (r.frames == 1 ? QCoreApplication::translate("ApplyCommand",
                                                                    "would be written (%1 frame)")
                                      : QCoreApplication::translate("ApplyCommand",
                                                                    "would be written (%1 frames)"))
                    .arg(r.frames);
            }
            if (r.retriedFrames == 0) {
                return QCoreApplication::translate("ApplyCommand", "written");
            }
            return (r.retriedFrames == 1 ? QCoreApplication::translate(
                                               "ApplyCommand", "written (%1 frame sent again)")
                                         : QCoreApplication::translate(
                                               "ApplyCommand", "written (%1 frames sent again)"))
                .arg(r.retriedFrames);
        case Status::Failed:
            // A stop by a signal names the signal; a stop without one takes the general wording
            // below.
            if (r.outcome == RunOutcome::Stopped && run_.stoppedBy() != 0) {
                return QCoreApplication::translate("ApplyCommand",
                                                   "FAILED (%1), not stored (status %2)")
                    .arg(run_.stopText(), QString::number(kExitFailed));
            }
            return QCoreApplication::translate("ApplyCommand", "FAILED: %1 (status %2)")
                .arg(failureText(r.outcome), QString::number(TerminalRun::statusOf(r.outcome)));
        case Status::Unchanged:
            return QCoreApplication::translate("ApplyCommand", "unchanged");
        case Status::NotTried:
            break;
        }
        // No row is to blame, so the signal is given as the reason.
        if (r.cause < 0) {
            return QCoreApplication::translate("ApplyCommand", "not tried (%1)")
                .arg(run_.stopText());
        }
        const BatchSheet::Row& cause = rows[r.cause];
        // With --keep-going a silent meter holds back just its own later rows, so the text names
        // the device; otherwise the failed row ended the job for the rest. When device 2 is silent
        // at row 3, its row 6 reads "not tried: device 2 did not answer at row 3".
        if (r.outcome == RunOutcome::NoReply && job_.batch.keepGoing) {
            return QCoreApplication::translate("ApplyCommand",
                                               "not tried: device %1 did not answer at row %2")
                .arg(QString::number(cause.item.device), QString::number(cause.line));
        }
        return QCoreApplication::translate("ApplyCommand", "not tried: the job ended at row %1")
            .arg(cause.line);
    }

    // Fixed English words, unlike the translated texts of resultText, so that a script reading the
    // result column finds the same word under any language setting.
    static QString resultWord(const BatchItemResult& r, bool dry) {
        switch (r.status) {
        case Status::Written:
            return dry ? QStringLiteral("would be written") : QStringLiteral("written");
        case Status::Failed:
            return QStringLiteral("failed");
        case Status::Unchanged:
            return QStringLiteral("unchanged");
        case Status::NotTried:
            break;
        }
        return QStringLiteral("not tried");
    }

    int writeReport(const BatchResult& result, int status) {
        // The names have to stay in the order of the list joined below, as nothing else ties a
        // value to its column.
        QString csv = QStringLiteral(
            "row,device,channel,model,name,unit,print_unit,result,status,frames,retried,detail\n");
        const QList<BatchSheet::Row>& rows = job_.sheet.rows();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const BatchItem& item = rows[i].item;
            const BatchItemResult& r = result.items[i];
            // The texts are held in GB2312 and decoded for the file, which is written as UTF-8. A
            // text not given becomes an empty field, so the columns after it keep their places.
            const auto text = [](const std::optional<QByteArray>& t) {
                return CsvText::field(t ? Gb2312::decode(*t) : QString());
            };
            // The row's own status: 0 also for an unchanged row, and empty for one not tried,
            // which neither succeeded nor failed.
            const QString rowStatus =
                r.status == Status::Written || r.status == Status::Unchanged ? QStringLiteral("0")
                : r.status == Status::Failed ? QString::number(TerminalRun::statusOf(r.outcome))
                                             : QString();
            // Texts of free wording go through CsvText::field, since a comma or quote in them
            // would otherwise break the row; numbers and the words of resultWord need no quoting.
            csv += QStringList{QString::number(rows[i].line),
                               QString::number(item.device),
                               QString::number(item.channel),
                               QString::fromLatin1(modelCode(item.model)),
                               text(item.texts.name),
                               text(item.texts.unit),
                               text(item.texts.printUnit),
                               resultWord(r, run_.dryRun()),
                               rowStatus,
                               QString::number(r.frames),
                               QString::number(r.retriedFrames),
                               CsvText::field(r.status == Status::Written ||
                                                      r.status == Status::Unchanged
                                                  ? QString()
                                                  : resultText(r))}
                       .join(u',') +
                   u'\n';
        }
        // Set before the attempt: when the write fails, its own message below is enough, and run()
        // must not add that no row went out.
        reportWritten_ = true;
        try {
            OutputFile::write(report_, csv.toUtf8());
            QTextStream(stdout) << OutputFile::writtenNote(report_);
        } catch (const KivError& e) {
            QTextStream(stderr) << "kivmeter apply: " << e.message() << Qt::endl;
            // The rows have been dealt with by now, so a failed report changes only a status of 0;
            // a failure of the job itself stays the one reported.
            return status == kExitOk ? kExitFailed : status;
        }
        return status;
    }

    TerminalRun& run_;
    Job job_;
    QString report_;
    bool changedOnly_ = false;
    // What goes out, the row of the sheet of each of its items, and the rows
    // that do not go out for being unchanged.
    Batch sent_;
    QList<int> rowOf_;
    QList<bool> unchanged_;
    // Whether the summary came to the report (written, or said why not).
    bool reportWritten_ = false;
};

// Reads the sheet with the device and model of the options as defaults, which is why the
// TerminalRun has to exist before it. Faults of single rows are kept in the sheet for refuse() and
// do not throw.
Job readJob(const QString& path, const TerminalRun& run, bool keepGoing) {
    const QString source = InputFile::shownName(path);
    Job job;
    try {
        job.sheet = BatchSheet::parse(InputFile::read(path), source, {run.device(), run.model()});
    } catch (const KivError& e) {
        // A file that cannot be read and a sheet that cannot be parsed both end as a refused
        // argument, before the table is connected.
        throw UsageError(e.message());
    }
    job.batch.keepGoing = keepGoing;
    job.batch.items.reserve(job.sheet.rows().size());
    for (const BatchSheet::Row& row : job.sheet.rows()) {
        job.batch.items << row.item;
    }
    QTextStream(stdout)
        << (job.sheet.rowCount() == 1
                ? QCoreApplication::translate("ApplyCommand", "Read %1 as %2: %3 row")
                : QCoreApplication::translate("ApplyCommand", "Read %1 as %2: %3 rows"))
               .arg(source, job.sheet.encodingName(), QString::number(job.sheet.rowCount()))
        << "\n";
    return job;
}

int apply(int argc, char** argv) {
    CommandOptions o(QStringLiteral("apply"),
                     QCoreApplication::translate("ApplyCommand",
                                                 "JOB.csv --port COMn|PATH [--device N] [--model "
                                                 "MODEL] [--keep-going] [--report FILE] [options]"),
                     QCoreApplication::translate("ApplyCommand", kDescription));
    o.addPositional(QStringLiteral("JOB.csv"),
                    QCoreApplication::translate(
                        "ApplyCommand", "the sheet: device,channel,name,unit,print_unit[,model]"));
    TerminalRun::addOptions(o);
    o.add(QStringLiteral("keep-going"),
          QCoreApplication::translate("ApplyCommand",
                                      "when a meter does not answer, go on with the rows of the "
                                      "other devices (its own later rows are not tried)"));
    o.add(QStringLiteral("report"),
          QCoreApplication::translate("ApplyCommand", "also write the summary to FILE as CSV"),
          QStringLiteral("FILE"));
    o.add(QStringLiteral("changed-only"),
          QCoreApplication::translate("ApplyCommand",
                                      "send only the rows whose texts (or model) the record of "
                                      "their device does not hold already; the others are "
                                      "\"unchanged\""));
    // A value means that parsing has settled the command and its status is to be returned at once.
    if (const auto done = o.parse(commandArguments(argc, argv))) {
        return *done;
    }
    if (o.positionals().size() != 1) {
        throw UsageError(o.positionals().isEmpty()
                             ? QCoreApplication::translate("ApplyCommand", "give the sheet JOB.csv")
                             : QCoreApplication::translate(
                                   "ApplyCommand", "apply takes one sheet, not %1 arguments")
                                   .arg(o.positionals().size()));
    }
    // The rows may bring their own device and model, so neither option is required here.
    TerminalRun run(o, TerminalRun::Choices::Defaults);
    if (o.isSet(QStringLiteral("report"))) {
        const QString report = o.fileName(QStringLiteral("report"));
        try {
            // Tried before the sheet is read and the port opened, so that an unusable report file
            // is told while nothing has been sent.
            OutputFile::checkTarget(report);
        } catch (const KivError& e) {
            throw UsageError(QStringLiteral("--report: %1").arg(e.message()));
        }
    }
    // job keeps a reference to run, so run has to be declared first to be destroyed last.
    Apply job(o, run, readJob(o.positionals().first(), run, o.isSet(QStringLiteral("keep-going"))));
    // finish comes after the job, as it writes the frames that a dry run has gathered, and may
    // turn a 0 into 1.
    return run.finish(job.run());
}

} // namespace

// Nothing in apply() catches a UsageError, so those thrown for the options or the sheet pass out
// to CommandOptions::run.
int applyCommand(int argc, char** argv) {
    return CommandOptions::run(QStringLiteral("apply"), [&] { return apply(argc, argv); });
}

} // namespace kiv
