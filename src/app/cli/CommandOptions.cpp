/*
 * Wraps a QCommandLineParser for one command. Options are declared first, then parse() reads the
 * arguments, and the checked getters turn the values it left in the parser into numbers, panel
 * models or file names. A refusal is thrown as a UsageError by parse() or a getter and travels up
 * to run(), which prints it through refuse() and turns it into status 2. Messages composed here
 * pass the user's own words through TerminalEncoding::quote first.
 */
#include "CommandOptions.h"

#include "TerminalEncoding.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace kiv {

namespace {

// An option as the user typed it, dashes and all, without its value: Qt gives
// its bare name.
QString typedOption(const QStringList& arguments, const QString& name) {
    // A lone "-" is an ordinary argument by convention, so it does not count as an option.
    const auto isOption = [](const QString& a) { return a.startsWith(u'-') && a != u'-'; };
    for (const QString& a : arguments) {
        // What follows "--" is positional to Qt too, so the unknown option cannot stand there.
        if (a == u"--") {
            break;
        }
        // "--speed=5" is cut to "--speed" and compared as "speed". isOption() has to be tested
        // first: slicing an empty argument would be out of range.
        const QString bare = a.section(u'=', 0, 0);
        if (isOption(a) && QStringView(bare).sliced(bare.startsWith(u"--") ? 2 : 1) == name) {
            return bare;
        }
    }
    // One letter of a cluster such as -xv.
    for (const QString& a : arguments) {
        if (a == u"--") {
            break;
        }
        // Reached only when no argument matches exactly, so for "-xv -v" and the name "v" the
        // answer is "-v"; with "-xv" alone the whole cluster is returned.
        if (isOption(a) && !a.startsWith(u"--") && name.size() == 1 && a.contains(name)) {
            return a;
        }
    }
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

CommandOptions::CommandOptions(QString command, const QString& usage, const QString& description)
    : command_(std::move(command)), usage_(usage) {
    parser_.setApplicationDescription(description);
    // An option may also come after a positional argument and is still read as an option.
    parser_.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    parser_.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                       QCoreApplication::translate("CommandOptions", "show this help and exit")});
    parser_.addOption({QStringLiteral("version"),
                       QCoreApplication::translate("CommandOptions", "show the version and exit")});
}

void CommandOptions::add(const QString& name, const QString& help, const QString& valueName,
                         const QString& preset) {
    // With an empty valueName the option is a plain flag. A preset is what value() returns when
    // the option is not typed; isSet() stays false then.
    parser_.addOption(QCommandLineOption(name, help, valueName, preset));
}

void CommandOptions::addPositional(const QString& name, const QString& help) {
    parser_.addPositionalArgument(name, help);
    positionals_ = true;
}

std::optional<int> CommandOptions::parse(const QStringList& arguments) {
    // Qt takes the first element for the program name and skips it, so one is put in front.
    // parse(), unlike process(), leaves errors and the exit to the caller.
    if (!parser_.parse(QStringList{QStringLiteral("kivmeter ") + command_} + arguments)) {
        if (!parser_.unknownOptionNames().isEmpty()) {
            // Qt's own text would quote the name as it is, whatever its bytes.
            throw UsageError(QCoreApplication::translate("CommandOptions", "Unknown option %1.")
                                 .arg(TerminalEncoding::quote(typedOption(
                                     arguments, parser_.unknownOptionNames().first()))));
        }
        throw UsageError(parser_.errorText());
    }
    // Looked at before stray arguments, and before the caller gets to require(), so --help works
    // without the options a command needs. An unknown option beside it is still refused above.
    if (parser_.isSet(QStringLiteral("help"))) {
        // Qt's own usage line (in Qt's language) knows nothing of the options a command needs.
        QString help = parser_.helpText();
        // Without the multiline option ^ matches only at the start of the text, so just the first
        // line is replaced.
        help.replace(QRegularExpression(QStringLiteral("^[^\n]*")),
                     QCoreApplication::translate("CommandOptions", "Usage: kivmeter %1 %2")
                         .arg(command_, usage_));
        QTextStream(stdout) << help;
        return 0;
    }
    if (parser_.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << "kivmeter " << KIVMETER_VERSION << "\n";
        return 0;
    }
    if (!positionals_ && !parser_.positionalArguments().isEmpty()) {
        throw UsageError(
            QCoreApplication::translate("CommandOptions", "unexpected argument %1")
                .arg(TerminalEncoding::quote(parser_.positionalArguments().constFirst())));
    }
    return std::nullopt;
}

void CommandOptions::require(const QString& name) const {
    // A preset does not count as given: only an option the user typed passes.
    if (!parser_.isSet(name)) {
        throw UsageError(
            QCoreApplication::translate("CommandOptions", "--%1 is required").arg(name));
    }
}

QString CommandOptions::fileName(const QString& name) const {
    const QString value = parser_.value(name);
    // An option that was not given and has no preset reads as empty too and gets this same
    // message, so test isSet() first where the option may be left out.
    if (value.isEmpty()) {
        throw UsageError(QCoreApplication::translate(
                             "CommandOptions", "--%1 is given an empty name, which names no file")
                             .arg(name));
    }
    return value;
}

int CommandOptions::wholeNumber(const QString& name, int low, int high) const {
    const auto value = parseWholeNumber(parser_.value(name), low, high);
    if (!value) {
        // The user's text is filled in last, so a "%1" inside it is not taken for a place still to
        // be filled.
        throw UsageError(QCoreApplication::translate(
                             "CommandOptions", "--%1 takes a whole number from %2 to %3, not %4")
                             .arg(name)
                             .arg(low)
                             .arg(high)
                             .arg(quoted(name)));
    }
    return *value;
}

DisplayModel CommandOptions::model(const QString& name, Models taken) const {
    QList<std::pair<QString, DisplayModel>> choices;
    for (const DisplayModel model : kDisplayModels) {
        if (taken == Models::Any || isVfd(model)) {
            choices.append({QString::fromLatin1(modelCode(model)), model});
        }
    }
    // This lookup only picks the message: a known LCD code gets its own explanation instead of the
    // general list. The model returned comes from oneOf(), which compares the text exactly.
    const auto chosen = modelFromCode(parser_.value(name).toLatin1());
    if (chosen && !isVfd(*chosen) && taken == Models::Vfd) {
        throw UsageError(QCoreApplication::translate("CommandOptions",
                                                     "--%1 is r_vfd or c_vfd (the LCD panels are "
                                                     "not supported yet)")
                             .arg(name));
    }
    return oneOf(name, choices);
}

UsageError CommandOptions::notOneOf(const QString& name, const QStringList& names) const {
    // All three texts go in with one arg() call, so percent signs in the quoted value are left
    // alone.
    return UsageError(
        QCoreApplication::translate("CommandOptions", "--%1 must be one of %2, not %3")
            .arg(name, names.join(QStringLiteral(", ")), quoted(name)));
}

QString CommandOptions::quoted(const QString& name) const {
    return TerminalEncoding::quote(parser_.value(name));
}

void CommandOptions::refuse(const QString& command, const QString& text) {
    QTextStream(stderr) << "kivmeter " << command << ": " << text << "\n"
                        << QCoreApplication::translate(
                               "CommandOptions", "Try 'kivmeter %1 --help' for more information.")
                               .arg(command)
                        << "\n";
}

int CommandOptions::run(const QString& command, const std::function<int()>& body) {
    try {
        // Only UsageError is caught; any other exception goes on to the caller.
        return body();
    } catch (const UsageError& e) {
        refuse(command, e.message());
        return 2;
    }
}

} // namespace kiv
