#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kiv {

// The program's texts below the widgets are GB2312 (EUC-CN) bytes.
class Gb2312 {
public:
    // Strict: a character outside GB2312 gives nothing, never a substitute.
    static std::optional<QByteArray> encode(const QString& text);
    // For showing stored bytes; a byte sequence that is not GB2312 shows as U+FFFD.
    static QString decode(const QByteArray& bytes);
    // The first character of text that GB2312 cannot hold, whole (both halves
    // of a surrogate pair), if any.
    static std::optional<QString> firstUnencodable(const QString& text);
    // The code point of a character: "U+1F600".
    static QString codePoint(const QString& character);
    // The first code of bytes that is no GB2312 character, as hex ("A1A0",
    // "80"): a byte of 128 or more that does not start a character of the
    // table, or a pair that the table does not hold. Nothing when every byte
    // below 128 and every pair is a GB2312 character.
    static std::optional<QByteArray> firstInvalidCode(const QByteArray& bytes);
};

} // namespace kiv
