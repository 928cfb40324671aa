#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kiv {

// A text argument as GB2312 bytes. The argument arrives in the locale's
// encoding (UTF-8 under C and POSIX), or in the one that encoding names (any
// that iconv knows), and is converted strictly; with encoding "gb2312" its
// bytes are taken as they are. On failure, error says why.
std::optional<QByteArray> argumentToGb2312(const char* raw, const QString& encoding,
                                           QString& error);

// The command's own arguments, after "kivmeter COMMAND" (argv[0]), decoded in
// the terminal's encoding; Qt's own would take them as UTF-8.
QStringList commandArguments(int argc, char** argv);

// The raw bytes of the last value given to --option (as "--option VALUE" or
// "--option=VALUE"); fallback when argv holds none.
QByteArray rawOptionValue(int argc, char** argv, const QString& option, const QByteArray& fallback);

class CommandOptions;

// The GB2312 bytes of a text option (--name, --unit, ...) in the encoding
// that --text-encoding gives, read from argv as raw bytes; nothing when the
// option is not given. Raises UsageError when the text does not convert.
std::optional<QByteArray> textOption(const CommandOptions& options, int argc, char** argv,
                                     const QString& option);

// The positional arguments as raw bytes, in order: argv without argv[0], with
// every option and the value of each option named in withValue left out.
QList<QByteArray> rawPositionals(int argc, char** argv, const QStringList& withValue);

} // namespace kiv
