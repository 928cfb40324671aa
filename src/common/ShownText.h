#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace kiv {

// How a text or an address from the operator, a table or a file stands in a
// message. When every byte is printable ASCII or part of a GB2312 character it
// is shown in quotes as it reads; otherwise all of it is shown as bytes in
// hex, so that no message garbles it (UTF-8 read as Latin-1) or hides part of
// it (a control character).
class ShownText {
public:
    // GB2312 bytes: "'0100'", "'仪表'", or "hex EF BC 90 EF BC 91".
    static QString bytes(const QByteArray& bytes, QChar quote = u'\'');
    // A decoded text (a cell of a CSV file): the same; the hex is of its UTF-8 form.
    static QString text(const QString& text, QChar quote = u'\'');
    // Whether bytes would be shown as they read.
    static bool readable(const QByteArray& bytes);
    // "EF BC 90"
    static QString hex(const QByteArray& bytes);
};

} // namespace kiv
