#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kiv {

// The text of a CSV file as a spreadsheet saves it: "CSV UTF-8", or plain CSV
// in the locale's encoding, which for a Chinese spreadsheet is GBK (read as its
// superset GB18030). Both decodings are strict, so a file is never half read.
class CsvText {
public:
    enum class Encoding { Utf8, Gb18030 };

    // Raises KivError, saying how to save the file, when it is neither.
    static CsvText decode(const QByteArray& bytes, const QString& source);

    const QString& text() const { return text_; }
    Encoding encoding() const { return encoding_; }
    // "UTF-8" or "GB18030".
    QString encodingName() const;

    // One line of fields, and the line of the file it starts on.
    struct Record {
        int line;
        QStringList fields;
    };
    // The records of a CSV text by RFC 4180: fields separated by commas,
    // quoted with "" inside quotes; a quoted field may span lines. Lines end
    // in LF, CR LF or CR. Blank lines are skipped. Raises KivError naming the line of a quote left
    // open.
    static QList<Record> records(const QString& text, const QString& source);
    // A field as RFC 4180 writes it: quoted when it holds a comma, a quote or
    // a line break, or starts or ends in a blank that a reader would trim.
    static QString field(const QString& text);

private:
    CsvText(QString text, Encoding encoding);

    QString text_;
    Encoding encoding_;
};

} // namespace kiv
