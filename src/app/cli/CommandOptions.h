#pragma once

#include "common/DisplayModel.h"
#include "common/KivError.h"
#include "common/WholeNumber.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace kiv {

// An option or argument the command refuses; the command ends with status 2.
class UsageError : public KivError {
public:
    using KivError::KivError;
};

// How every command of kivmeter reads its options: its own help and version
// (no Qt options), the usage line with the options it needs, and one form of
// refusal, "kivmeter COMMAND: …" with a hint to --help, as a UsageError.
class CommandOptions {
public:
    // command is "send", "restore", ...; usage is what follows "kivmeter
    // COMMAND" in the usage line, for example "--port PORT [options]".
    CommandOptions(QString command, const QString& usage, const QString& description);

    void add(const QString& name, const QString& help, const QString& valueName = {},
             const QString& preset = {});
    void addPositional(const QString& name, const QString& help);

    // Parses the command's own arguments (after "kivmeter COMMAND"). Returns
    // the exit status when the command has nothing more to do (--help or
    // --version shown); raises UsageError for an unknown option, a missing
    // value or, unless positionals are declared, a stray argument.
    std::optional<int> parse(const QStringList& arguments);

    bool isSet(const QString& name) const { return parser_.isSet(name); }
    QString value(const QString& name) const { return parser_.value(name); }
    QStringList values(const QString& name) const { return parser_.values(name); }
    QStringList positionals() const { return parser_.positionalArguments(); }

    // Raises UsageError when the option is not given.
    void require(const QString& name) const;
    // The value of an option that names a file or a folder: UsageError for
    // an empty one, which names none.
    QString fileName(const QString& name) const;
    // A whole decimal number from low to high.
    int wholeNumber(const QString& name, int low, int high) const;
    int wholeNumber(const QString& name, const WholeRange& range) const {
        return wholeNumber(name, range.low, range.high);
    }
    // Which panel models an option takes: every one, or those the program
    // can draw (the VFD panels).
    enum class Models { Any, Vfd };
    // The panel model the option names by its code.
    DisplayModel model(const QString& name, Models taken) const;
    // The value of the choice named by the option.
    template <typename T>
    T oneOf(const QString& name, const QList<std::pair<QString, T>>& choices) const {
        QStringList names;
        for (const auto& [text, value] : choices) {
            if (text == parser_.value(name)) {
                return value;
            }
            names << text;
        }
        throw notOneOf(name, names);
    }

    // Runs a command's body: a UsageError is written as the command's refusal
    // and gives status 2.
    static int run(const QString& command, const std::function<int()>& body);
    // Writes "kivmeter COMMAND: text" and the hint to --help on stderr.
    static void refuse(const QString& command, const QString& text);

    // The value of the option as a message quotes it: "'COM1'", or its bytes
    // in hex when it is not all printable ASCII and GB2312.
    QString quoted(const QString& name) const;

private:
    UsageError notOneOf(const QString& name, const QStringList& names) const;

    QString command_;
    QString usage_;
    QCommandLineParser parser_;
    bool positionals_ = false;
};

} // namespace kiv
