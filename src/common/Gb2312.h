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
    // The first character of text that GB2312 cannot hold, if any.
    static std::optional<QChar> firstUnencodable(const QString& text);
};

} // namespace kiv
