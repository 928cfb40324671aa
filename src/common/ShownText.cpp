/*
 * Decides whether a text can stand in a message as it reads or must turn into hex; bytes and
 * decoded texts pass the same test.
 */
#include "ShownText.h"

#include "Gb2312.h"

#include <algorithm>

namespace kiv {

bool ShownText::readable(const QByteArray& bytes) {
    const bool printable = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // DEL and everything below 0x20 fail, tab and line feed included.
        return byte >= 0x80 || (byte >= 0x20 && byte < 0x7F);
    });
    // Every byte of 128 or more must be half of a GB2312 character.
    return printable && !Gb2312::firstInvalidCode(bytes);
}

QString ShownText::hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

QString ShownText::bytes(const QByteArray& bytes, QChar quote) {
    if (readable(bytes)) {
        return quote + Gb2312::decode(bytes) + quote;
    }
    return QStringLiteral("hex ") + hex(bytes);
}

QString ShownText::text(const QString& text, QChar quote) {
    // A text that GB2312 cannot encode gives no bytes to test and goes to hex as well.
    if (const auto encoded = Gb2312::encode(text); encoded && readable(*encoded)) {
        return quote + text + quote;
    }
    return QStringLiteral("hex ") + hex(text.toUtf8());
}

} // namespace kiv
