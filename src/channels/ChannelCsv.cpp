/*
 * Turns CSV text into channel rows and rows back into CSV, with the texts of a row held as GB2312
 * bytes. Reading goes from bytes to text, to records, to a checked header, and then row by row;
 * the first fault throws, so a caller gets the whole table or none of it. Writing decodes the
 * stored bytes again and refuses those that would not survive the trip, so neither direction
 * replaces a character silently.
 */
#include "ChannelCsv.h"

#include "CsvText.h"
#include "common/Gb2312.h"
#include "common/KivError.h"
#include "common/ShownText.h"
#include "common/TextRules.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace kiv {
namespace {

// The order here, followed by kOptional, is the column order of the header that write puts out;
// the field list in write has to follow it.
const QStringList kRequired = {QStringLiteral("td"), QStringLiteral("nameaddr"),
                               QStringLiteral("unitaddr"), QStringLiteral("puaddr")};
// A file may leave these columns out; the rows then get empty texts.
const QStringList kOptional = {QStringLiteral("name"), QStringLiteral("unit")};

// where is the source and line that open the error text. The failing character is looked up only
// once encode has given nothing, and the lookup is dereferenced untested, so the two must agree on
// what can be encoded.
QByteArray encodeText(const QString& text, const QString& where) {
    const auto bytes = Gb2312::encode(text);
    if (!bytes) {
        const QString bad = *Gb2312::firstUnencodable(text);
        throw KivError(
            QCoreApplication::translate("ChannelCsv", "%1: the character %2 has no GB2312 code")
                .arg(where, Gb2312::codePoint(bad)));
    }
    return *bytes;
}

// Checks the form only: 1F40 and 1F40H pass, 1f40 and 1F4 do not. An empty address passes too and
// means the field has none. Whether the field has room below FFFF is left to ChannelSheet::faults.
QByteArray address(const QString& text, const QString& where) {
    static const QRegularExpression form(QStringLiteral("^[0-9A-F]{4}H?$"));
    const QString trimmed = trimControl(text);
    if (!trimmed.isEmpty() && !form.match(trimmed).hasMatch()) {
        throw KivError(QCoreApplication::translate(
                           "ChannelCsv", "%1: %2 is not an address (four upper-case hexadecimal "
                                         "digits, optionally followed by H)")
                           .arg(where, ShownText::text(text)));
    }
    // Only ASCII gets past the pattern, so nothing is lost in Latin-1.
    return trimmed.toLatin1();
}

// Encodes the decoded text again and compares it with the stored bytes. A byte that decoding
// replaced or dropped shows up as a difference, and a text that cannot be encoded compares as
// unequal as well.
QString decodeText(const QByteArray& bytes, int td, const char* column) {
    const QString text = Gb2312::decode(bytes);
    if (Gb2312::encode(text) != bytes) {
        throw KivError(QCoreApplication::translate("ChannelCsv",
                                                   "Channel %1: the %2 stored is not GB2312 text")
                           .arg(td)
                           .arg(QString::fromLatin1(column)));
    }
    return text;
}

} // namespace

QList<ChannelRow> ChannelCsv::parse(const QByteArray& bytes, const QString& source) {
    return parseText(CsvText::decode(bytes, source).text(), source);
}

// Takes text already decoded, for a caller that has to know the encoding as well. source only
// names the file in error texts.
QList<ChannelRow> ChannelCsv::parseText(const QString& text, const QString& source) {
    const QList<CsvText::Record> all = CsvText::records(text, source);
    if (all.isEmpty()) {
        throw KivError(
            QCoreApplication::translate("ChannelCsv", "%1 is empty: it needs the header line %2")
                .arg(source, (kRequired + kOptional).join(u',')));
    }
    // Names are trimmed and lower-cased before they are compared, so a header cell TD counts as
    // td.
    QStringList header;
    for (const QString& h : all.first().fields) {
        header << trimControl(h).toLower();
    }
    // An unknown name is refused rather than skipped, so a misspelt optional column cannot pass as
    // an absent one. A repeated name is refused because the lookup below would read its first
    // column and ignore the other.
    for (const QString& h : header) {
        if (!kRequired.contains(h) && !kOptional.contains(h)) {
            throw KivError(QCoreApplication::translate(
                               "ChannelCsv", "%1, line %2: unknown column %3 (the columns are %4)")
                               .arg(source)
                               .arg(all.first().line)
                               .arg(ShownText::text(h), (kRequired + kOptional).join(u',')));
        }
        if (header.count(h) > 1) {
            throw KivError(QCoreApplication::translate("ChannelCsv",
                                                       "%1, line %2: the column %3 is given twice")
                               .arg(source)
                               .arg(all.first().line)
                               .arg(h));
        }
    }
    for (const QString& r : kRequired) {
        if (!header.contains(r)) {
            throw KivError(QCoreApplication::translate(
                               "ChannelCsv", "%1, line %2: the header lacks the column %3")
                               .arg(source)
                               .arg(all.first().line)
                               .arg(r));
        }
    }
    QList<ChannelRow> rows;
    // The line of each channel number: a channel has one row, else which
    // row's addresses a run uses and which it stores into is a guess.
    QHash<int, int> lineOf;
    // Record 0 is the header. Error texts take the line from the record, not from i.
    for (qsizetype i = 1; i < all.size(); ++i) {
        const CsvText::Record& record = all[i];
        const QString where =
            QCoreApplication::translate("ChannelCsv", "%1, line %2").arg(source).arg(record.line);
        // Must come before any lookup: with equal counts, an index found in the header is also
        // valid in the record.
        if (record.fields.size() != header.size()) {
            throw KivError(
                QCoreApplication::translate("ChannelCsv", "%1: %2 fields where the header has %3")
                    .arg(where)
                    .arg(record.fields.size())
                    .arg(header.size()));
        }
        // Finds a value by column name, which lets the columns stand in any order. An absent
        // optional column gives an empty string.
        const auto value = [&](const QString& column) {
            const qsizetype index = header.indexOf(column);
            return index < 0 ? QString() : record.fields[index];
        };
        ChannelRow row;
        try {
            row.td = toInteger(trimControl(value(QStringLiteral("td"))));
        } catch (const ConversionError&) {
            throw KivError(QCoreApplication::translate(
                               "ChannelCsv", "%1: the channel number %2 is not a whole number")
                               .arg(where, ShownText::text(value(QStringLiteral("td")))));
        }
        if (const auto first = lineOf.constFind(row.td); first != lineOf.cend()) {
            throw KivError(
                QCoreApplication::translate("ChannelCsv",
                                            "%1: the channel number %2 is given again; line %3 has "
                                            "it already (each channel takes one row)")
                    .arg(where)
                    .arg(row.td)
                    .arg(*first));
        }
        lineOf.insert(row.td, record.line);
        row.nameaddr = address(value(QStringLiteral("nameaddr")), where);
        row.unitaddr = address(value(QStringLiteral("unitaddr")), where);
        row.puaddr = address(value(QStringLiteral("puaddr")), where);
        // Blanks around the texts are dropped before encoding, so they are not stored.
        row.name = encodeText(trimControl(value(QStringLiteral("name"))), where);
        row.unit = encodeText(trimControl(value(QStringLiteral("unit"))), where);
        rows << row;
    }
    return rows;
}

// The number needs no quoting; the other fields go through CsvText::field after decoding. Channel
// numbers are not checked for repeats here: a channel on several rows gives several lines, which
// parseText refuses when such a file is read back.
QByteArray ChannelCsv::write(const QList<ChannelRow>& rows) {
    QString out = (kRequired + kOptional).join(u',') + u'\n';
    for (const ChannelRow& row : rows) {
        QStringList fields{QString::number(row.td),
                           CsvText::field(decodeText(row.nameaddr, row.td, "nameaddr")),
                           CsvText::field(decodeText(row.unitaddr, row.td, "unitaddr")),
                           CsvText::field(decodeText(row.puaddr, row.td, "puaddr")),
                           CsvText::field(decodeText(row.name, row.td, "name")),
                           CsvText::field(decodeText(row.unit, row.td, "unit"))};
        out += fields.join(u',') + u'\n';
    }
    return out.toUtf8();
}

} // namespace kiv
