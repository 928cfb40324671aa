/*
 * Carries text between the terminal's bytes and Qt strings, by way of UTF-8 and the locale's
 * codeset. Both directions convert in steps: a step runs up to the first place the converter
 * cannot take, the loop deals with that place itself and starts again behind it. In decoding, such
 * a byte becomes an escape character, which encodeArgument turns back into the byte; in encoding,
 * a character the codeset lacks is written as its number.
 */
#include "TerminalEncoding.h"

#include "common/Gb2312.h"
#include "common/Iconv.h"
#include "common/LocaleCodeset.h"
#include "common/ShownText.h"

#include <algorithm>
#include <cerrno>

namespace kiv {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool isEscape(QChar c) {
    return c.unicode() >= kEscapeBase && c.unicode() <= kEscapeBase + 0xFF;
}

// The length of the UTF-8 sequence that starts with byte, at least 1.
qsizetype utf8Length(unsigned char byte) {
    return byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
}

} // namespace

QByteArray TerminalEncoding::name() {
    const QByteArray codeset = LocaleCodeset::name();
    // C and POSIX name plain ASCII; their texts are taken as UTF-8, of which it is a part.
    if (codeset.isEmpty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII" ||
        codeset.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
        codeset.compare("UTF8", Qt::CaseInsensitive) == 0) {
        return QByteArrayLiteral("UTF-8");
    }
    return codeset;
}

QString TerminalEncoding::decodeArgument(const QByteArray& bytes) {
    Iconv toUtf8("UTF-8", name().constData());
    QString text;
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        const Iconv::Step step = toUtf8.convert(bytes, offset);
        text += QString::fromUtf8(step.output);
        offset += step.used;
        if (step.stoppedBy == 0) {
            break;
        }
        // A byte 0xFF that stops the converter becomes U+DCFF, and decoding goes on with the byte
        // after it.
        text +=
            QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[offset])));
        ++offset;
    }
    return text;
}

QByteArray TerminalEncoding::encodeArgument(const QString& text) {
    QByteArray bytes;
    qsizetype start = 0;
    // Converts the stretch since the last escape. For "a", U+DCFF, "b" it writes "a", the loop
    // adds the byte FF and sets start to 2, and the last call writes "b".
    const auto flush = [&](qsizetype end) {
        if (end > start) {
            bytes += fromUtf8(text.mid(start, end - start).toUtf8());
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isEscape(text[i])) {
            flush(i);
            bytes += static_cast<char>(text[i].unicode() - kEscapeBase);
            start = i + 1;
        }
    }
    flush(text.size());
    return bytes;
}

QStringList TerminalEncoding::arguments(int argc, char** argv) {
    QStringList list;
    for (int i = 1; i < argc; ++i) {
        list << decodeArgument(QByteArray(argv[i]));
    }
    return list;
}

QString TerminalEncoding::quote(const QString& argument) {
    // A byte that did not decode is a lone surrogate, which GB2312 refuses.
    if (const auto gb2312 = Gb2312::encode(argument); gb2312 && ShownText::readable(*gb2312)) {
        return u'\'' + argument + u'\'';
    }
    return QStringLiteral("hex ") + ShownText::hex(encodeArgument(argument));
}

QByteArray TerminalEncoding::fromUtf8(const QByteArray& utf8, qsizetype* keep) {
    if (keep != nullptr) {
        *keep = 0;
    }
    if (isUtf8()) {
        return utf8;
    }
    Iconv fromUtf8(name().constData(), "UTF-8");
    QByteArray out;
    qsizetype offset = 0;
    while (offset < utf8.size()) {
        const Iconv::Step step = fromUtf8.convert(utf8, offset);
        out += step.output;
        offset += step.used;
        if (step.stoppedBy == 0) {
            break;
        }
        // EINVAL is iconv's sign for a sequence cut off by the end of the input. With keep the
        // caller gets the tail's length and can put it before the next bytes; without keep the
        // tail is written by number like the rest.
        if (step.stoppedBy == EINVAL && keep != nullptr) {
            *keep = utf8.size() - offset;
            break;
        }
        // A character the encoding lacks (or a byte that is no UTF-8) by its number.
        const qsizetype length =
            std::min(utf8Length(static_cast<unsigned char>(utf8[offset])), utf8.size() - offset);
        // A lead byte F0 takes four bytes, or what is left of them; a stray continuation byte
        // takes one, so the loop moves on.
        const QString character = QString::fromUtf8(utf8.mid(offset, length));
        out += Gb2312::codePoint(character).toLatin1();
        offset += length;
    }
    return out;
}

} // namespace kiv
