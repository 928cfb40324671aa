/*
 * Starts the program and picks what to run from the first argument. No argument hands over to the
 * window, a name in the command table runs that command, and anything else is taken as a request
 * for the version or the help, or as an error. Outside the window, each path makes the application
 * object first, then installs the language, then opens the terminal streams, since translated text
 * needs both of the earlier steps.
 */
#include "app/cli/TerminalEncoding.h"
#include "app/cli/TerminalStreams.h"
#include "app/commands/Commands.h"
#include "app/settings/Language.h"
#ifdef _WIN32
#include "app/cli/WindowsConsole.h"
#endif

#include <QCoreApplication>
#include <QTextStream>
#include <cstring>
#include <vector>

namespace {

// One row of the command table. The run function gets the arguments from the command's name on, so
// its argv[0] is the name itself and not the program.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(int argc, char** argv);
};

// The summaries are only marked for translation here, because no catalogue is loaded when the
// table is built. printUsage translates them later and has to use the same context, "main", to
// find them. The order here is the order in the usage text.
constexpr Command kCommands[] = {
    {"glyph",
     QT_TRANSLATE_NOOP("main",
                       "show the glyph of each character as read and as arranged for a panel"),
     kiv::glyphCommand},
    {"send",
     QT_TRANSLATE_NOOP("main", "write a channel's name, unit and print unit into the meter"),
     kiv::sendCommand},
    {"restore",
     QT_TRANSLATE_NOOP("main",
                       "write again every channel's stored name and unit, e.g. into a replaced "
                       "meter"),
     kiv::restoreCommand},
    {"apply",
     QT_TRANSLATE_NOOP("main",
                       "write the channels of a sheet into the meters on one line, in one go"),
     kiv::applyCommand},
    {"preview",
     QT_TRANSLATE_NOOP("main",
                       "show what the panel will show for a name and a unit, without a meter"),
     kiv::previewCommand},
    {"simulate",
     QT_TRANSLATE_NOOP("main",
                       "act as a meter on a pseudo-terminal, for trying and testing without one"),
     kiv::simulateCommand},
    {"table", QT_TRANSLATE_NOOP("main", "make, show, export or import the channel table"),
     kiv::tableCommand},
    {"ports",
     QT_TRANSLATE_NOOP("main",
                       "show the port entries COM1 to COM16 and the devices they mean, or set one"),
     kiv::portsCommand},
};

void printUsage(QTextStream& out) {
    out << QCoreApplication::translate("main",
                                       "Usage: kivmeter [COMMAND [OPTIONS]]\n\n"
                                       "Programs the display name, display unit and print unit "
                                       "of a panel meter.\n"
                                       "Without a command it opens the window.\n\n"
                                       "Commands:\n");
    for (const Command& c : kCommands) {
        // Names are padded to 10 columns, so the longest, "simulate" with 8 letters, still keeps 2
        // spaces before its summary. A longer name would not be cut but would push its summary out
        // of line.
        out << "  " << QString::fromLatin1(c.name).leftJustified(10)
            << QCoreApplication::translate("main", c.summary) << "\n";
    }
    out << "\n"
        << QCoreApplication::translate("main", "kivmeter COMMAND --help describes a command's "
                                               "options.")
        << "\n";
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Declared first so that it is destroyed last, after the application and the streams of
    // whichever path returns.
    const kiv::WindowsConsole console(argc, argv);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("kivmeter"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KIVMETER_VERSION));
    // This comes before any application object is made: windowMode makes its own QApplication, and
    // a process may hold only one.
    if (argc < 2) {
        return kiv::windowMode(argc, argv);
    }
    {
        for (const Command& c : kCommands) {
            if (std::strcmp(argv[1], c.name) == 0) {
                // The command's parser sees "kivmeter COMMAND" as the program, so that
                // its usage line names the command.
                QByteArray program = QByteArray("kivmeter ") + c.name;
                std::vector<char*> arguments{program.data()};
                arguments.insert(arguments.end(), argv + 2, argv + argc);
                arguments.push_back(nullptr);
                int count = argc - 1;
                // Qt keeps a reference to count and uses the pointers it is given, so count,
                // program and arguments must outlive app. For "kivmeter send A B", argc is 4 and
                // count is 3: the joined name, A and B, with the closing null not counted.
                QCoreApplication app(count, arguments.data());
                kiv::Language::install(kiv::Language::ofProcess());
                kiv::TerminalStreams streams;
                const int status = c.run(argc - 1, argv + 1);
                return streams.finish(QString::fromLatin1(c.name), status);
            }
        }
    }
    QCoreApplication app(argc, argv);
    kiv::Language::install(kiv::Language::ofProcess());
    kiv::TerminalStreams streams;
    const auto finish = [&](int status) { return streams.finish({}, status); };
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        QTextStream(stdout) << "kivmeter " << KIVMETER_VERSION << "\n";
        return finish(0);
    }
    const bool asked =
        argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
    if (argc >= 2 && !asked) {
        QTextStream err(stderr);
        err << "kivmeter: "
            << QCoreApplication::translate("main", "unknown command %1")
                   .arg(
                       kiv::TerminalEncoding::quote(kiv::TerminalEncoding::decodeArgument(argv[1])))
            << "\n\n";
        printUsage(err);
        return 2;
    }
    {
        // The block ends the stream's life, and so flushes it, before finish looks at the outcome.
        QTextStream out(stdout);
        printUsage(out);
    }
    return finish(0);
}
