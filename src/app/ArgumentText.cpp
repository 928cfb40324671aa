/*
 * Recovers option values and positional texts from argv as the bytes the shell passed and turns
 * them into GB2312. Qt's parser hands out arguments already decoded to QString, which can lose
 * bytes that do not fit the locale, so the raw functions scan argv again. textOption() joins the
 * steps: it asks the parsed options whether the option is set, fetches its bytes, then converts
 * them or throws UsageError.
 */
#include "ArgumentText.h"

#include "CommandOptions.h"
#include "Gb2312.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>

namespace kiv {

std::optional<QByteArray> argumentToGb2312(const char* raw, const QString& encoding,
                                           QString& error) {
    const QByteArray bytes(raw);
    // Raw bytes are returned as they came, with neither decoding nor the GB2312 check below.
    if (encoding.compare(QStringLiteral("gb2312"), Qt::CaseInsensitive) == 0) {
        return bytes;
    }
    QString text;
    if (encoding.isEmpty() ||
        encoding.compare(QStringLiteral("locale"), Qt::CaseInsensitive) == 0) {
        // Stateless makes a character cut off at the end of the text an error; otherwise the
        // decoder would hold it back and wait for more input.
        QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
        // decode() returns a proxy that converts only when assigned to a QString, so hasError()
        // must be asked after this line.
        text = decoder.decode(bytes);
        if (decoder.hasError()) {
            error = QStringLiteral("the text is not valid in the locale's encoding");
            return std::nullopt;
        }
    } else {
        QStringDecoder decoder(encoding.toLatin1().constData());
        if (!decoder.isValid()) {
            error = QStringLiteral("unknown text encoding '%1'").arg(encoding);
            return std::nullopt;
        }
        text = decoder.decode(bytes);
        if (decoder.hasError()) {
            error = QStringLiteral("the text is not valid %1").arg(encoding);
            return std::nullopt;
        }
    }
    // Looks for the bad character first because encode() alone could not name it in the message.
    if (const auto bad = Gb2312::firstUnencodable(text)) {
        error = QStringLiteral("the character %1 is not in GB2312").arg(Gb2312::describe(*bad));
        return std::nullopt;
    }
    return Gb2312::encode(text);
}

QStringList commandArguments() {
    return QCoreApplication::arguments().mid(1);
}

std::optional<QByteArray> textOption(const CommandOptions& options, int argc, char** argv,
                                     const QString& option) {
    if (!options.isSet(option)) {
        return std::nullopt;
    }
    const QByteArray raw = rawOptionValue(argc, argv, option, options.value(option).toLocal8Bit());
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
    // The fallback stays only if the scan finds no match; when the option is repeated, the last
    // value wins.
    QByteArray value = fallback;
    const QByteArray flag = "--" + option.toLatin1();
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == flag && i + 1 < argc) {
            // Stepping over the value keeps it from being read as a flag itself.
            value = argv[++i];
        } else if (arg.startsWith(flag + '=')) {
            value = arg.mid(flag.size() + 1);
        }
    }
    return value;
}

// withValue names, without dashes, the options whose value is a separate argument. With "model" in
// it, "--model c_vfd X" gives only X; without it, c_vfd would count as a positional too.
QList<QByteArray> rawPositionals(int argc, char** argv, const QStringList& withValue) {
    QList<QByteArray> result;
    bool onlyPositionals = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (onlyPositionals || !arg.startsWith('-') || arg == "-") {
            result << arg;
        } else if (arg == "--") {
            // After "--" even arguments that begin with a dash are positionals.
            onlyPositionals = true;
        } else if (!arg.contains('=')) {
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
