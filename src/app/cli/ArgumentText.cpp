/*
 * Takes text from the command line as raw bytes and turns it into GB2312 for the meter, and also
 * picks option values and positional arguments out of argv. textOption() ties these together: it
 * finds the raw bytes with rawOptionValue(), converts them with argumentToGb2312() and raises a
 * UsageError when that fails.
 */
#include "ArgumentText.h"

#include "CommandOptions.h"
#include "TerminalEncoding.h"
#include "common/Gb2312.h"
#include "common/Iconv.h"
#include "common/ShownText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace kiv {

std::optional<QByteArray> argumentToGb2312(const char* raw, const QString& encoding,
                                           QString& error) {
    const QByteArray bytes(raw);
    // These bytes are returned without a check or conversion.
    if (encoding.compare(QStringLiteral("gb2312"), Qt::CaseInsensitive) == 0) {
        return bytes;
    }
    const bool locale =
        encoding.isEmpty() || encoding.compare(QStringLiteral("locale"), Qt::CaseInsensitive) == 0;
    const QByteArray from = locale ? TerminalEncoding::name() : encoding.toLatin1();
    std::optional<QString> text;
    try {
        Iconv toUtf8("UTF-8", from.constData());
        const Iconv::Step step = toUtf8.convert(bytes);
        // Text is accepted when the conversion ran to the end; a stop on the way leaves it unset
        // and leads to the message with the hex bytes below.
        if (step.stoppedBy == 0) {
            text = QString::fromUtf8(step.output);
        }
    } catch (const KivError&) {
        error = QCoreApplication::translate("ArgumentText", "unknown text encoding %1")
                    .arg(TerminalEncoding::quote(encoding));
        return std::nullopt;
    }
    if (!text) {
        const QString name = QString::fromLatin1(from);
        error =
            locale
                ? QCoreApplication::translate("ArgumentText",
                                              "the text (hex %1) is not valid in the locale's "
                                              "encoding, %2")
                      .arg(ShownText::hex(bytes), name)
                : QCoreApplication::translate("ArgumentText", "the text (hex %1) is not valid %2")
                      .arg(ShownText::hex(bytes), name);
        return std::nullopt;
    }
    // Looks for a character outside GB2312 before encoding, so that the message can name it.
    if (const auto bad = Gb2312::firstUnencodable(*text)) {
        error = QCoreApplication::translate("ArgumentText", "the character %1 is not in GB2312")
                    .arg(Gb2312::codePoint(*bad));
        return std::nullopt;
    }
    return Gb2312::encode(*text);
}

QStringList commandArguments(int argc, char** argv) {
    return TerminalEncoding::arguments(argc, argv);
}

std::optional<QByteArray> textOption(const CommandOptions& options, int argc, char** argv,
                                     const QString& option) {
    if (!options.isSet(option)) {
        return std::nullopt;
    }
    // The parser's decoded value, encoded again, serves as fallback when argv does not hold the
    // option in either spelling.
    const QByteArray raw =
        rawOptionValue(argc, argv, option, TerminalEncoding::encodeArgument(options.value(option)));
    QString error;
    auto text =
        argumentToGb2312(raw.constData(), options.value(QStringLiteral("text-encoding")), error);
    if (!text) {
        throw UsageError(QStringLiteral("--%1: %2").arg(option, error));
    }
    return text;
}

QByteArray rawOptionValue(int argc, char** argv, const QString& option,
                          const QByteArray& fallback) {
    QByteArray value = fallback;
    const QByteArray flag = "--" + option.toLatin1();
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // The value is stepped over, so one that looks like the flag is not taken for it. Later
        // values replace earlier ones: "--name A --name=B" gives B.
        if (arg == flag && i + 1 < argc) {
            value = argv[++i];
        } else if (arg.startsWith(flag + '=')) {
            // Skips the flag and the equals sign: for "--name=AB" that is 6 + 1 characters,
            // leaving "AB".
            value = arg.mid(flag.size() + 1);
        }
    }
    return value;
}

QList<QByteArray> rawPositionals(int argc, char** argv, const QStringList& withValue) {
    QList<QByteArray> result;
    bool onlyPositionals = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        // A lone "-" counts as a positional argument, and so does everything after "--".
        if (onlyPositionals || !arg.startsWith('-') || arg == "-") {
            result << arg;
        } else if (arg == "--") {
            onlyPositionals = true;
        } else if (!arg.contains('=')) {
            // An option with "=" carries its value along; one without it takes the next word if
            // withValue names it, without its dashes. With "unit" in the list, "--unit V file"
            // leaves just "file"; otherwise "V" would be kept too.
            const QString name =
                QString::fromLatin1(arg).remove(QRegularExpression(QStringLiteral("^-+")));
            if (withValue.contains(name)) {
                ++i;
            }
        }
    }
    return result;
}

} // namespace kiv
