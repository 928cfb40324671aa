/*
 * Turns the bytes of a CSV file into text and the text into records, and quotes single fields for
 * writing. decode() tries UTF-8 and then GB18030, and the first that fits without an error decides
 * the encoding. records() walks the text once, character by character, and keeps both the current
 * line and the line where the record began. field() is the reverse for one value: records() reads
 * its result back as the same text.
 */
#include "CsvText.h"

#include "common/Iconv.h"
#include "common/KivError.h"
#include "common/TextRules.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <optional>

namespace kiv {
namespace {

std::optional<QString> strictUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes an error; otherwise the decoder
    // would wait for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

// iconv's converter: Qt's GB18030 goes through ICU, which substitutes for a
// bad sequence instead of reporting it.
std::optional<QString> strictGb18030(const QByteArray& bytes) {
    // A bad sequence, or one cut off at the end: both refuse the file.
    const Iconv::Step step = Iconv("UTF-8", "GB18030").convert(bytes);
    if (step.stoppedBy != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(step.output);
}

} // namespace

CsvText::CsvText(QString text, Encoding encoding) : text_(std::move(text)), encoding_(encoding) {
    // A byte order mark still in the text would become part of the first field.
    if (text_.startsWith(QChar(0xFEFF))) {
        text_.remove(0, 1);
    }
}

CsvText CsvText::decode(const QByteArray& bytes, const QString& source) {
    // UTF-8 goes first because its rules are the tighter ones. The bytes C3 A9 are one letter in
    // UTF-8 but also a valid pair in GB18030, so the other order would misread such files. Plain
    // ASCII fits both and counts as UTF-8.
    if (auto text = strictUtf8(bytes)) {
        return CsvText(std::move(*text), Encoding::Utf8);
    }
    if (auto text = strictGb18030(bytes)) {
        return CsvText(std::move(*text), Encoding::Gb18030);
    }
    throw KivError(QCoreApplication::translate(
                       "CsvText", "%1 is not UTF-8 text, nor GB18030 (GBK): save it from the "
                                  "spreadsheet as \"CSV UTF-8\", or as CSV in the encoding GBK "
                                  "or GB18030")
                       .arg(source));
}

QString CsvText::encodingName() const {
    return encoding_ == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("GB18030");
}

QList<CsvText::Record> CsvText::records(const QString& text, const QString& source) {
    QList<Record> out;
    QStringList fields;
    QString field;
    bool quoted = false;
    // Set for the whole record, not for one field, and cleared by endRecord().
    bool wasQuoted = false;
    int line = 1;
    int recordLine = 1;
    const auto endRecord = [&] {
        fields << field;
        // A lone empty field is a blank line and is dropped, unless it was written as "". A line
        // with just a comma has two fields and stays.
        if (!(fields.size() == 1 && fields.first().isEmpty() && !wasQuoted)) {
            out.append({recordLine, fields});
        }
        fields.clear();
        field.clear();
        wasQuoted = false;
    };
    // A line ends in LF, CR LF, or CR alone as old Mac programs save it.
    const auto endsLine = [&text](qsizetype i) {
        return text[i] == u'\n' ||
               (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote stands for one, and the extra step skips its second half: "a""b"
                // gives a"b.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (endsLine(i)) {
                    ++line;
                }
                field += c;
            }
        } else if (c == u'"') {
            // A quote opens a quoted part in the middle of a field too, so ab"c,d" reads as abc,d.
            quoted = true;
            wasQuoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            // The LF that follows ends the record.
            continue;
        } else if (endsLine(i)) {
            endRecord();
            ++line;
            recordLine = line;
        } else {
            field += c;
        }
    }
    // Names the line where the record starts, since an open quote swallows the rest of the text.
    if (quoted) {
        throw KivError(
            QCoreApplication::translate("CsvText", "%1, line %2: a quoted field is not closed")
                .arg(source)
                .arg(recordLine));
    }
    // Picks up a last record without a line end. After a final line end all three are clear, so
    // nothing is added.
    if (!field.isEmpty() || !fields.isEmpty() || wasQuoted) {
        endRecord();
    }
    return out;
}

QString CsvText::field(const QString& text) {
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                       text.contains(u'\r') || trimControl(text) != text;
    if (!quote) {
        return text;
    }
    QString escaped = text;
    // Inner quotes are doubled before the outer ones are put on, which must stay single.
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

} // namespace kiv
