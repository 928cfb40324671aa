/*
 * Converts between QString and GB2312 bytes through Iconv, with UTF-8 as the form in between. One
 * loop serves both the strict and the lenient direction. The two searches for a first offender run
 * the strict conversion on one character or one code at a time and return the one that fails.
 */
#include "Gb2312.h"

#include "Iconv.h"

#include <QList>

namespace kiv {
namespace {

// Converts as far as possible; returns false on the first invalid sequence when
// strict, else replaces the offending input byte and goes on.
bool convert(const char* to, const char* from, const QByteArray& input, QByteArray& output,
             bool strict, const QByteArray& replacement) {
    Iconv cd(to, from);
    output.clear();
    qsizetype offset = 0;
    while (offset < input.size()) {
        const Iconv::Step step = cd.convert(input, offset);
        output.append(step.output);
        offset += step.used;
        if (step.stoppedBy == 0) {
            break;
        }
        if (strict) {
            return false;
        }
        output.append(replacement);
        // Stepping over a single byte keeps the loop moving and loses little: the second byte of a
        // bad pair is tried again as the start of a code.
        ++offset;
    }
    return true;
}

} // namespace

std::optional<QByteArray> Gb2312::encode(const QString& text) {
    // toUtf8() turns an unpaired surrogate into "?", which would slip through.
    if (!text.isValidUtf16()) {
        return std::nullopt;
    }
    QByteArray out;
    if (!convert("GB2312", "UTF-8", text.toUtf8(), out, true, {})) {
        return std::nullopt;
    }
    return out;
}

QString Gb2312::decode(const QByteArray& bytes) {
    QByteArray out;
    convert("UTF-8", "GB2312", bytes, out, false, QByteArray("\xEF\xBF\xBD"));
    return QString::fromUtf8(out);
}

std::optional<QString> Gb2312::firstUnencodable(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is tested as one character, because encode() refuses either half alone.
        // An unpaired half has length 1 and is itself returned as unencodable.
        const qsizetype len =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2
                                                                                               : 1;
        const QString character = text.mid(i, len);
        if (!encode(character)) {
            return character;
        }
        i += len - 1;
    }
    return std::nullopt;
}

namespace {

char32_t firstPoint(const QString& character) {
    const QList<uint> points = character.toUcs4();
    return points.isEmpty() ? 0 : points.first();
}

} // namespace

QString Gb2312::codePoint(const QString& character) {
    // Pads to at least four hex digits: "A" gives U+0041, while a longer code point keeps its five
    // or six.
    return QStringLiteral("U+%1")
        .arg(static_cast<uint>(firstPoint(character)), 4, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<QByteArray> Gb2312::firstInvalidCode(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            continue;
        }
        // At the end of the input mid() gives a single byte, so a last lone 0xB0 is reported as
        // "B0".
        const QByteArray code = bytes.mid(i, 2);
        QByteArray decoded;
        if (code.size() < 2 || !convert("UTF-8", "GB2312", code, decoded, true, {}) ||
            decoded.isEmpty()) {
            return code.toHex().toUpper();
        }
        // With the loop's own step this passes the trail byte, which would otherwise be taken for
        // a lead byte.
        ++i;
    }
    return std::nullopt;
}

} // namespace kiv
