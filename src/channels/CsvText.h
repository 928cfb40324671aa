#pragma once

#include <QByteArray>
#include <QString>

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

private:
    CsvText(QString text, Encoding encoding);

    QString text_;
    Encoding encoding_;
};

} // namespace kiv
