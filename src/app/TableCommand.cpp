/*
 * Implements the table actions init, export, show and import-paradox on the channel table of a
 * folder. tableCommand() checks the action and its argument count first and then calls one
 * function for it, so those functions can take their arguments as present. Rows travel as a list
 * of ChannelRow between the CSV text, the table file and the listing. The exit status is 0 for
 * success and for help, 1 when the work fails with a KivError, and 2 for a wrong command line.
 */
#include "ChannelCsv.h"
#include "ChannelTable.h"
#include "ChannelTableFile.h"
#include "Commands.h"
#include "CsvText.h"
#include "Gb2312.h"
#include "LegacyImport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace kiv {
namespace {

const char* const kUsage =
    "Usage: kivmeter table init FOLDER [--csv FILE]\n"
    "       kivmeter table export FOLDER [--csv FILE]\n"
    "       kivmeter table show FOLDER\n"
    "       kivmeter table import-paradox LEGACY_FILE FOLDER\n"
    "\n"
    "Makes and reads the channel table FOLDER/Kiv_ChanDisplay.db, which gives the\n"
    "meter memory addresses of each channel's display name, display unit and print unit.\n"
    "\n"
    "  init    writes a new table (never replaces one) from a CSV file with the header\n"
    "          td,nameaddr,unitaddr,puaddr[,name][,unit], in UTF-8 or else GB18030\n"
    "          (GBK, as a Chinese spreadsheet saves plain CSV); without --csv the\n"
    "          table is empty\n"
    "  export  writes the table as such a CSV in UTF-8, to stdout or to FILE\n"
    "  show    lists the rows, texts decoded from GB2312\n"
    "  import-paradox\n"
    "          writes FOLDER/Kiv_ChanDisplay.db from the Paradox table LEGACY_FILE of an\n"
    "          older installation, which is only read; when LEGACY_FILE is that very\n"
    "          file, it is kept beside the new one as Kiv_ChanDisplay.paradox.db\n";

QStringList commandArguments(int argc, char** argv) {
    // The parser skips the first entry as the program name, so one is put there in place of
    // argv[0]; without it the action itself would be skipped.
    QStringList args{QStringLiteral("kivmeter table")};
    for (int i = 1; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    return args;
}

// The table of folder, opened and probed as at start-up but without a prompt.
void openTable(ChannelTable& table, const QString& folder) {
    // The folder is set before connecting, and the probe follows the connection. exportCsv() and
    // show() both go through here before they ask for rows.
    table.setFolder(folder);
    table.connect();
    table.probe();
}

// The CSV is read and parsed in full before create() is called, so a CSV that is refused leaves no
// new table behind. An empty csv means that no file was given and yields a table without rows.
int init(const QString& folder, const QString& csv) {
    QList<ChannelRow> rows;
    if (!csv.isEmpty()) {
        QFile file(csv);
        if (!file.open(QIODevice::ReadOnly)) {
            throw KivError(QStringLiteral("%1 cannot be read: %2").arg(csv, file.errorString()));
        }
        const CsvText text = CsvText::decode(file.readAll(), csv);
        QTextStream(stdout) << "Read " << csv << " as " << text.encodingName() << "\n";
        rows = ChannelCsv::parseText(text.text(), csv);
    }
    ChannelTableFile::create(folder, rows);
    QTextStream(stdout) << "Wrote " << rows.size() << " channel(s) to "
                        << (folder.isEmpty() ? ChannelTable::kFileName
                                             : folder + u'/' + ChannelTable::kFileName)
                        << "\n";
    return 0;
}

int exportCsv(const QString& folder, const QString& csv) {
    ChannelTable table;
    openTable(table, folder);
    // The whole text is built before any output is opened, so a table that cannot be read leaves
    // an existing FILE as it was.
    const QByteArray text = ChannelCsv::write(table.rows());
    if (csv.isEmpty()) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(text) != text.size()) {
            throw KivError(QStringLiteral("Writing to the standard output failed"));
        }
        return 0;
    }
    QSaveFile file(csv);
    // QSaveFile writes to a temporary file and puts it in place at commit(). A failed open or a
    // short write skips the commit, and the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        throw KivError(QStringLiteral("%1 cannot be written: %2").arg(csv, file.errorString()));
    }
    return 0;
}

int show(const QString& folder) {
    ChannelTable table;
    openTable(table, folder);
    const QList<ChannelRow> rows = table.rows();
    QTextStream out(stdout);
    out << table.tablePath() << ": " << rows.size() << " channel(s)\n";
    // A positive width aligns to the right and a negative one to the left. The rows below repeat
    // these widths, so a change here has to be made there too. Longer texts are not cut and push
    // the columns after them to the right.
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("td"), 5)
               .arg(QStringLiteral("nameaddr"), -9)
               .arg(QStringLiteral("unitaddr"), -9)
               .arg(QStringLiteral("puaddr"), -9)
               .arg(QStringLiteral("name"), -6)
               .arg(QStringLiteral("unit"));
    for (const ChannelRow& row : rows) {
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(row.td, 5)
                   .arg(Gb2312::decode(row.nameaddr), -9)
                   .arg(Gb2312::decode(row.unitaddr), -9)
                   .arg(Gb2312::decode(row.puaddr), -9)
                   .arg(QStringLiteral("[%1]").arg(Gb2312::decode(row.name)), -6)
                   .arg(QStringLiteral("[%1]").arg(Gb2312::decode(row.unit)));
    }
    return 0;
}

} // namespace

int tableCommand(int argc, char** argv) {
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("csv"), QStringLiteral("CSV file"), QStringLiteral("FILE")});
    parser.addHelpOption();
    QTextStream err(stderr);
    // parse() reports a mistake through its return value where process() would end the program, so
    // the command can print its own usage text and return 2.
    if (!parser.parse(commandArguments(argc, argv))) {
        err << "kivmeter table: " << parser.errorText() << "\n\n" << kUsage;
        return 2;
    }
    // Help is looked at before the arguments are counted, so --help works without an action or a
    // folder.
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    // value() gives an empty text when there is no argument at all, which then counts as an
    // unknown action.
    const QString verb = args.value(0);
    const bool takesCsv = verb == u"init" || verb == u"export";
    const bool import = verb == u"import-paradox";
    const bool known = takesCsv || import || verb == u"show";
    // The count includes the action: "show FOLDER" makes 2 and "import-paradox LEGACY_FILE FOLDER"
    // makes 3. Passing this test is what allows args[1] and args[2] to be used below. --csv is
    // refused for the actions that would ignore it.
    if (!known || args.size() != (import ? 3 : 2) ||
        (!takesCsv && parser.isSet(QStringLiteral("csv")))) {
        err << "kivmeter table: " << (known ? "wrong arguments" : "unknown or missing action")
            << "\n\n"
            << kUsage;
        return 2;
    }
    try {
        const QString csv = parser.value(QStringLiteral("csv"));
        if (verb == u"init") {
            return init(args[1], csv);
        }
        if (verb == u"export") {
            return exportCsv(args[1], csv);
        }
        if (import) {
            LegacyImport::importFile(args[1], args[2]);
            QTextStream(stdout) << "Imported " << args[1] << " into " << args[2] << "\n";
            return 0;
        }
        return show(args[1]);
    } catch (const KivError& e) {
        err << "kivmeter table: " << e.message() << "\n";
        return 1;
    }
}

} // namespace kiv
