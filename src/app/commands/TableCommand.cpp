/*
 * Implements the table command, which creates, exports, lists and imports the channel table of a
 * folder. tableCommand hands table() to CommandOptions::run; table() parses the arguments, refuses
 * combinations that do not fit the action, then passes control to one function per action or to
 * LegacyImport. Export and show reach the file through openTable, which has to run before rows or
 * records are read. Their output is a CSV sheet or aligned text columns, the latter with stored
 * bytes passed through shownAddress and shownText first. A KivError raised while an action runs
 * becomes a message on stderr and status 1, while a UsageError travels on to the caller.
 */
#include "Commands.h"
#include "app/cli/ArgumentText.h"
#include "app/cli/CommandOptions.h"
#include "app/cli/TerminalEncoding.h"
#include "app/cli/TerminalStreams.h"
#include "app/cli/TextColumns.h"
#include "channels/ChannelCsv.h"
#include "channels/ChannelSheet.h"
#include "channels/ChannelTable.h"
#include "channels/ChannelTableFile.h"
#include "channels/CsvText.h"
#include "channels/LegacyImport.h"
#include "common/Gb2312.h"
#include "common/InputFile.h"
#include "common/OutputFile.h"
#include "common/ShownText.h"
#include "common/TextRules.h"
#include "common/WholeNumber.h"
#include "run/FieldCheck.h"

#include <QCoreApplication>
#include <QHash>
#include <QTextStream>

namespace kiv {
namespace {

// Only marked for translation here; the lookup happens in table(), when the options are built. The
// context string has to stay equal to the one passed to translate there, or the translated text is
// not found.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "TableCommand",
    "Makes and reads the channel table FOLDER/Kiv_ChanDisplay.db, which gives the\n"
    "meter memory addresses of each channel's display name, display unit and print unit.\n"
    "\n"
    "  init FOLDER [--csv FILE]\n"
    "          writes a new table (never replaces one) from a CSV file with the header\n"
    "          td,nameaddr,unitaddr,puaddr[,name][,unit], one row per channel, texts in\n"
    "          UTF-8 or GB18030; without --csv the table is empty\n"
    "  export FOLDER [--csv FILE]\n"
    "          writes the table as such a CSV, to stdout or to FILE\n"
    "  export FOLDER --written [--csv FILE]\n"
    "          writes the record of what each meter holds as a sheet that kivmeter apply\n"
    "          takes back: device,channel,name,unit,print_unit,model\n"
    "  show FOLDER [--device N]\n"
    "          lists the rows, texts decoded from GB2312; rows that share a channel\n"
    "          number are marked; with --device, the texts the record says device N was\n"
    "          last written, and when, beside the addresses\n"
    "  import-paradox LEGACY_FILE FOLDER\n"
    "          writes FOLDER/Kiv_ChanDisplay.db from the Paradox table LEGACY_FILE of an\n"
    "          older installation, which is only read; when LEGACY_FILE is that very\n"
    "          file, it is kept beside the new one as Kiv_ChanDisplay.paradox.db");

// The table of folder, opened and probed as at start-up but without a prompt.
void openTable(ChannelTable& table, const QString& folder) {
    // Keep this order: the folder settles which table connect opens, and the probe comes after the
    // connection. exportCsv and show both call this before they ask the table for anything.
    table.setFolder(folder);
    table.connect();
    table.probe();
}

// Why rows hold what no run can send, by the runs' own rules.
QStringList runFaults(const QList<ChannelRow>& rows) {
    // Faults are gathered, not thrown, so init can list every problem of a CSV in one message. One
    // row can add up to three lines: its channel number, its name and its unit. An empty result
    // means no fault was found; addresses are not looked at here.
    QStringList found;
    for (const ChannelRow& row : rows) {
        if (!kChannelNumbers.contains(row.td)) {
            found << QCoreApplication::translate("TableCommand",
                                                 "通道 %1 的通道号不能用 (channel %1: a channel "
                                                 "number is a whole number from %2 to %3)")
                         .arg(QString::number(row.td), QString::number(kChannelNumbers.low),
                              QString::number(kChannelNumbers.high));
        }
        // Pairs each text with the kind of field whose rules apply to it. The pointers refer into
        // row, which outlives the inner loop, and spare copying the byte arrays.
        for (const auto& [field, text] :
             {std::pair{FieldKind::Name, &row.name}, std::pair{FieldKind::Unit, &row.unit}}) {
            // An empty text is no fault here, since the name and unit columns of the CSV are
            // optional and a row may give addresses alone.
            if (text->isEmpty()) {
                continue;
            }
            if (const auto fault = FieldCheck::textFault(field, *text)) {
                // The values go in through one arg call with several strings, which fills the
                // placeholders in a single pass. With chained calls, a channel text that itself
                // contains %2 would be taken for a placeholder.
                found << QCoreApplication::translate(
                             "TableCommand", "通道 %1 的%2不能用 (channel %1: the %3 %4: %5)")
                             .arg(QString::number(row.td),
                                  field == FieldKind::Name
                                      ? QCoreApplication::translate("TableCommand", "显示名称")
                                      : QCoreApplication::translate("TableCommand", "显示单位"),
                                  FieldCheck::fieldName(field), ShownText::bytes(*text, u'"'),
                                  fault->detail);
            }
        }
    }
    return found;
}

// Without a CSV, rows stays empty and a table with no channels is created. With one, reading,
// decoding, parsing and both fault checks all come before the create call, so a failure in any of
// them leaves the folder untouched.
int init(const QString& folder, const QString& csv) {
    QList<ChannelRow> rows;
    if (!csv.isEmpty()) {
        const QString source = InputFile::shownName(csv);
        const CsvText text = CsvText::decode(InputFile::read(csv), source);
        // The temporary stream flushes when it is destroyed at the end of the statement, so the
        // encoding used is already on stdout if parsing or a check then fails.
        QTextStream(stdout) << QCoreApplication::translate("TableCommand", "Read %1 as %2")
                                   .arg(source, text.encodingName())
                            << "\n";
        rows = ChannelCsv::parseText(text.text(), source);
        // What the table window and the first start refuse, and every run
        // would: a field without room below FFFF; and what send, restore and
        // apply refuse: a channel number they do not take, a text they cannot send.
        if (const QStringList faults = ChannelSheet::faults(rows) + runFaults(rows);
            !faults.isEmpty()) {
            throw KivError(QCoreApplication::translate("TableCommand",
                                                       "%1 has channels that cannot be used, "
                                                       "nothing was written:\n%2")
                               .arg(source, faults.join(u'\n')));
        }
    }
    ChannelTableFile::create(folder, rows);
    QTextStream(stdout) << QCoreApplication::translate("TableCommand", "Wrote %1 channel(s) to %2")
                               .arg(QString::number(rows.size()),
                                    folder.isEmpty() ? ChannelTable::kFileName
                                                     : folder + u'/' + ChannelTable::kFileName)
                        << "\n";
    return 0;
}

// The record as a sheet that kivmeter apply takes back, texts in UTF-8.
QByteArray writtenSheet(const QList<WrittenChannel>& record) {
    // The column order here has to match the cells joined in the loop below. Each record gives six
    // cells and so five separating commas, even when it holds no text or model.
    QString out = QStringLiteral("device,channel,name,unit,print_unit,model\n");
    // A text that was not recorded becomes an empty cell. Texts go through CsvText::field because
    // they may hold characters that matter in CSV; the numbers and the model code are joined as
    // they are.
    const auto text = [](const std::optional<QByteArray>& t) {
        return CsvText::field(t ? Gb2312::decode(*t) : QString());
    };
    for (const WrittenChannel& c : record) {
        out += QStringList{QString::number(c.device),
                           QString::number(c.channel),
                           text(c.texts.name),
                           text(c.texts.unit),
                           text(c.texts.printUnit),
                           c.model ? QString::fromLatin1(modelCode(*c.model)) : QString()}
                   .join(u',') +
               u'\n';
    }
    return out.toUtf8();
}

int exportCsv(const QString& folder, const QString& csv, bool written) {
    // Checked before the table is opened, so an unsuitable target is reported without reading
    // anything. The sheet is then built in full before the first byte is written, so a failing
    // read does not start an output file.
    if (!csv.isEmpty()) {
        OutputFile::checkTarget(csv);
    }
    ChannelTable table(folder);
    openTable(table, folder);
    const QByteArray text =
        written ? writtenSheet(table.written()) : ChannelCsv::write(table.rows());
    if (csv.isEmpty()) {
        // UTF-8 whatever the terminal's encoding, as the file would be.
        TerminalStreams::writeRaw(text);
        // No status line is printed on this path: stdout carries the CSV itself, and an extra line
        // would end up in the data when it is redirected.
        return 0;
    }
    OutputFile::write(csv, text);
    QTextStream(stdout) << OutputFile::writtenNote(csv);
    return 0;
}

// A cell of what the table holds, as it reads when it is printable ASCII and
// GB2312; else its bytes in hex, so that no control byte reaches the terminal
// (a title set, the columns broken) and no text stored in another encoding
// (UTF-8) is shown garbled.
QString shownAddress(const QByteArray& address) {
    return ShownText::readable(address) ? Gb2312::decode(address)
                                        : QStringLiteral("hex ") + ShownText::hex(address);
}

// A name or unit in brackets, when a run could send it as it stands.
QString shownText(FieldKind field, const QByteArray& text) {
    // The check sees the text after trimControl, but what is printed is the text as stored. An
    // Empty fault is let through, so having nothing left after trimming is not by itself a reason
    // to fall back to hex.
    const auto fault = FieldCheck::textFault(field, trimControl(text));
    if (ShownText::readable(text) &&
        (!fault || fault->kind == FieldCheck::TextFault::Kind::Empty)) {
        return QStringLiteral("[%1]").arg(Gb2312::decode(text));
    }
    return QStringLiteral("hex ") + ShownText::hex(text);
}

// The channels' addresses beside what the record says the device holds.
int showWritten(ChannelTable& table, int device) {
    const QList<ChannelRow> rows = table.rows();
    // Keyed by channel for the lookup per row. insert replaces an earlier entry, so if a channel
    // came twice the later record would win.
    QHash<int, WrittenChannel> record;
    for (const WrittenChannel& c : table.written(device)) {
        record.insert(c.channel, c);
    }
    QTextStream out(stdout);
    out << QCoreApplication::translate("TableCommand",
                                       "%1: what device %2 was last written, %3 of %4 channel(s) "
                                       "recorded")
               .arg(table.tablePath(), QString::number(device), QString::number(record.size()),
                    QString::number(rows.size()))
        << "\n";
    using Align = TextColumns::Align;
    TextColumns columns({Align::Right, Align::Left, Align::Left, Align::Left, Align::Left,
                         Align::Left, Align::Left, Align::Left, Align::Left});
    columns.addRow({QStringLiteral("td"), QStringLiteral("nameaddr"), QStringLiteral("unitaddr"),
                    QStringLiteral("puaddr"), QStringLiteral("name"), QStringLiteral("unit"),
                    QStringLiteral("print_unit"), QStringLiteral("model"),
                    QStringLiteral("written (UTC)")});
    // A dash means that no text is recorded, which differs from a recorded text that is empty.
    const auto cell = [](FieldKind field, const std::optional<QByteArray>& text) {
        return text ? shownText(field, *text) : QStringLiteral("-");
    };
    // The table's rows drive the listing: a recorded channel without a row is not printed, and
    // rows sharing a channel number show the same record beside their own addresses.
    for (const ChannelRow& row : rows) {
        const auto c = record.constFind(row.td);
        if (c == record.cend()) {
            // This row stops after five cells, so the note stands in the name column and the
            // remaining columns get nothing.
            columns.addRow({QString::number(row.td), shownAddress(row.nameaddr),
                            shownAddress(row.unitaddr), shownAddress(row.puaddr),
                            QCoreApplication::translate("TableCommand", "(no record)")});
            continue;
        }
        // The three times are compared as text, which gives the latest only while they share one
        // format with the largest unit first, as 09:30 sorts before 10:15. An empty string sorts
        // before any other, so a field without a time does not hide one that has it.
        const QString latest = std::max({c->nameAt, c->unitAt, c->printUnitAt});
        columns.addRow({QString::number(row.td), shownAddress(row.nameaddr),
                        shownAddress(row.unitaddr), shownAddress(row.puaddr),
                        cell(FieldKind::Name, c->texts.name), cell(FieldKind::Unit, c->texts.unit),
                        cell(FieldKind::PrintUnit, c->texts.printUnit),
                        c->model ? QString::fromLatin1(modelCode(*c->model)) : QString(), latest});
    }
    columns.lines(0, [&out](const QString& line) { out << line << '\n'; });
    return 0;
}

int show(const QString& folder, std::optional<int> device) {
    ChannelTable table(folder);
    openTable(table, folder);
    // Tests whether a device was given, not its value, so device 0 also takes this branch.
    if (device) {
        return showWritten(table, *device);
    }
    const QList<ChannelRow> rows = table.rows();
    QHash<int, int> rowsOf;
    for (const ChannelRow& row : rows) {
        ++rowsOf[row.td];
    }
    // Fewer distinct numbers than rows means that some number repeats. Rows for channels 1, 2 and
    // 2 give two keys for three rows, so the heading reads "3 rows for 2 channels" and both rows
    // of channel 2 are marked.
    const bool shared = rowsOf.size() < rows.size();
    QTextStream out(stdout);
    out << (shared ? QCoreApplication::translate("TableCommand", "%1: %2 rows for %3 channels")
                         .arg(table.tablePath(), QString::number(rows.size()),
                              QString::number(rowsOf.size()))
                   : QCoreApplication::translate("TableCommand", "%1: %2 channel(s)")
                         .arg(table.tablePath(), QString::number(rows.size())))
        << "\n";
    using Align = TextColumns::Align;
    // Seven columns for six headings: the last one has no title and holds the mark for a repeated
    // channel number.
    TextColumns columns({Align::Right, Align::Left, Align::Left, Align::Left, Align::Left,
                         Align::Left, Align::Left});
    columns.addRow({QStringLiteral("td"), QStringLiteral("nameaddr"), QStringLiteral("unitaddr"),
                    QStringLiteral("puaddr"), QStringLiteral("name"), QStringLiteral("unit")});
    for (const ChannelRow& row : rows) {
        const int count = rowsOf.value(row.td);
        columns.addRow(
            {QString::number(row.td), shownAddress(row.nameaddr), shownAddress(row.unitaddr),
             shownAddress(row.puaddr), shownText(FieldKind::Name, row.name),
             shownText(FieldKind::Unit, row.unit),
             count > 1
                 ? QCoreApplication::translate("TableCommand", "重复通道号 (%1 rows)").arg(count)
                 : QString()});
    }
    out << columns.text();
    if (shared) {
        out << QCoreApplication::translate(
                   "TableCommand",
                   "重复通道号: these rows share a channel number. send and the window use the "
                   "first row's addresses and store the texts into every row; restore sends "
                   "nothing for such a channel. Give each channel one row.")
            << "\n";
    }
    return 0;
}

int table(int argc, char** argv) {
    CommandOptions o(QStringLiteral("table"),
                     QCoreApplication::translate("TableCommand",
                                                 "init|export|show FOLDER [--csv FILE] | "
                                                 "import-paradox LEGACY_FILE FOLDER"),
                     QCoreApplication::translate("TableCommand", kDescription));
    o.addPositional(
        QStringLiteral("ACTION"),
        QCoreApplication::translate("TableCommand", "init, export, show or import-paradox"));
    o.addPositional(QStringLiteral("FOLDER"),
                    QCoreApplication::translate("TableCommand", "the folder of the table"));
    o.add(QStringLiteral("csv"),
          QCoreApplication::translate("TableCommand",
                                      "init: the CSV file to read; export: the CSV file to write"),
          QStringLiteral("FILE"));
    o.add(QStringLiteral("written"),
          QCoreApplication::translate(
              "TableCommand", "export: the record of what each meter holds, as a sheet for apply"));
    o.add(QStringLiteral("device"),
          QCoreApplication::translate("TableCommand", "show: what the record says device N holds"),
          QStringLiteral("N"));
    // A value here means that parsing already settled the outcome, and it is returned as the exit
    // status without running an action.
    if (const auto done = o.parse(commandArguments(argc, argv))) {
        return *done;
    }
    const QStringList args = o.positionals();
    // value(0) yields an empty string when no argument was given, where indexing would be out of
    // bounds. The empty case then gets its own message below.
    const QString verb = args.value(0);
    const bool takesCsv = verb == u"init" || verb == u"export";
    const bool import = verb == u"import-paradox";
    if (!takesCsv && !import && verb != u"show") {
        throw UsageError(verb.isEmpty()
                             ? QCoreApplication::translate("TableCommand",
                                                           "give an action: init, export, show or "
                                                           "import-paradox")
                             : QCoreApplication::translate("TableCommand", "unknown action %1")
                                   .arg(TerminalEncoding::quote(verb)));
    }
    // The count includes the action itself, so "show FOLDER" is 2 and "import-paradox LEGACY_FILE
    // FOLDER" is 3. The args[1] and args[2] used further down depend on this check.
    if (args.size() != (import ? 3 : 2)) {
        throw UsageError(
            import ? QCoreApplication::translate("TableCommand",
                                                 "import-paradox takes LEGACY_FILE and FOLDER")
                   : QCoreApplication::translate("TableCommand", "%1 takes one FOLDER").arg(verb));
    }
    // An option that the action would ignore is refused, here and in the two checks below, so that
    // the user is not left believing it took effect.
    if (!takesCsv && o.isSet(QStringLiteral("csv"))) {
        throw UsageError(
            QCoreApplication::translate("TableCommand", "%1 takes no --csv").arg(verb));
    }
    if (verb != u"export" && o.isSet(QStringLiteral("written"))) {
        throw UsageError(
            QCoreApplication::translate("TableCommand", "%1 takes no --written").arg(verb));
    }
    if (verb != u"show" && o.isSet(QStringLiteral("device"))) {
        throw UsageError(
            QCoreApplication::translate("TableCommand", "%1 takes no --device").arg(verb));
    }
    // Optional rather than a plain number because 0 is an accepted device and could not also stand
    // for "not given".
    const std::optional<int> device =
        o.isSet(QStringLiteral("device"))
            ? std::optional(o.wholeNumber(QStringLiteral("device"), 0, 255))
            : std::nullopt;
    try {
        const QString csv =
            o.isSet(QStringLiteral("csv")) ? o.fileName(QStringLiteral("csv")) : QString();
        if (verb == u"init") {
            return init(args[1], csv);
        }
        if (verb == u"export") {
            return exportCsv(args[1], csv, o.isSet(QStringLiteral("written")));
        }
        if (import) {
            // The arguments differ from the other actions: args[1] is the old file and the folder
            // comes second, in args[2].
            LegacyImport::importFile(args[1], args[2]);
            QTextStream(stdout) << QCoreApplication::translate("TableCommand",
                                                               "Imported %1 into %2")
                                       .arg(args[1], args[2])
                                << "\n";
            return 0;
        }
        return show(args[1], device);
    } catch (const UsageError&) {
        // Handlers are tried in order, so this one stands before the KivError handler to make sure
        // a usage error leaves table() unchanged and is not turned into status 1 here.
        throw;
    } catch (const KivError& e) {
        QTextStream(stderr) << "kivmeter table: " << e.message() << "\n";
        return 1;
    }
}

} // namespace

// Errors that table() lets out, such as the usage errors thrown before its try block, arrive in
// CommandOptions::run, which is given the command's name along with the call.
int tableCommand(int argc, char** argv) {
    return CommandOptions::run(QStringLiteral("table"), [&] { return table(argc, argv); });
}

} // namespace kiv
