/*
 * Reads a CSV sheet into batch items, finding each cell by its column's name in the header. Faults
 * of the sheet as a whole are thrown at once, while faults of a row are collected and the reading
 * goes on, so that one pass tells them all. Defaults fill in for empty device and model cells. A
 * row with a valid channel number is kept even when it has faults, so a caller has to look at its
 * refused mark before sending it.
 */
#include "BatchSheet.h"

#include "channels/CsvText.h"
#include "common/Gb2312.h"
#include "common/KivError.h"
#include "common/ShownText.h"
#include "common/TextRules.h"
#include "common/WholeNumber.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

namespace kiv {
namespace {

// These must stay in lower case, because the header's names are lowered before they are compared
// with them.
const QStringList kColumns = {QStringLiteral("device"),     QStringLiteral("channel"),
                              QStringLiteral("name"),       QStringLiteral("unit"),
                              QStringLiteral("print_unit"), QStringLiteral("model")};
// The order here is also the order in which a row's text faults are told.
const QStringList kTexts = {QStringLiteral("name"), QStringLiteral("unit"),
                            QStringLiteral("print_unit")};

// The largest channel number the command line takes.
constexpr int kLastChannel = 1 << 30;

} // namespace

BatchSheet BatchSheet::parse(const QByteArray& bytes, const QString& source,
                             const Defaults& defaults) {
    const CsvText text = CsvText::decode(bytes, source);
    const QList<CsvText::Record> all = CsvText::records(text.text(), source);
    if (all.isEmpty()) {
        throw KivError(QCoreApplication::translate("BatchSheet",
                                                   "%1 is empty: it needs a header line such as %2")
                           .arg(source, kColumns.join(u',')));
    }
    const int headerLine = all.first().line;
    const auto headerFault = [&](const QString& what) {
        return KivError(QCoreApplication::translate("BatchSheet", "%1, line %2: %3")
                            .arg(source)
                            .arg(headerLine)
                            .arg(what));
    };
    QStringList header;
    for (const QString& h : all.first().fields) {
        header << trimControl(h).toLower();
    }
    for (const QString& h : header) {
        if (!kColumns.contains(h)) {
            throw headerFault(
                QCoreApplication::translate("BatchSheet", "unknown column %1 (the columns are %2)")
                    .arg(ShownText::text(h), kColumns.join(u',')));
        }
        // A second column of the same name would go unread, since cells are found through the
        // first match in the header.
        if (header.count(h) > 1) {
            throw headerFault(
                QCoreApplication::translate("BatchSheet", "the column %1 is given twice").arg(h));
        }
    }
    if (!header.contains(QStringLiteral("channel"))) {
        throw headerFault(
            QCoreApplication::translate("BatchSheet", "the header lacks the column channel"));
    }
    // A default excuses the missing column because its cells then read as empty, and an empty
    // device cell takes the default. The model column below works the same way.
    if (!header.contains(QStringLiteral("device")) && !defaults.device) {
        throw headerFault(QCoreApplication::translate(
            "BatchSheet", "the header lacks the column device, and no default "
                          "device number was given (--device)"));
    }
    if (!header.contains(QStringLiteral("model")) && !defaults.model) {
        throw headerFault(QCoreApplication::translate(
            "BatchSheet", "the header lacks the column model, and no default panel "
                          "model was given (--model)"));
    }
    // One text column is enough; the cells of an absent one read as empty and send nothing.
    if (std::none_of(kTexts.begin(), kTexts.end(),
                     [&](const QString& t) { return header.contains(t); })) {
        throw headerFault(QCoreApplication::translate(
            "BatchSheet", "the header has none of the columns name, unit and "
                          "print_unit: there is nothing to write"));
    }
    if (all.size() == 1) {
        throw KivError(
            QCoreApplication::translate("BatchSheet", "%1 has a header and no rows").arg(source));
    }

    BatchSheet sheet;
    sheet.encoding_ = text.encodingName();
    // The line of each channel of each meter: a channel twice is a slip, and
    // the second would overwrite the first.
    QHash<std::pair<int, int>, int> lineOf;
    // Faulty rows count too, so this can be more than the number of rows kept.
    sheet.rowCount_ = static_cast<int>(all.size() - 1);
    sheet.rows_.reserve(all.size() - 1);
    for (qsizetype r = 1; r < all.size(); ++r) {
        const CsvText::Record& record = all[r];
        QStringList reasons;
        // With a wrong number of fields no cell can be matched to its column with certainty, so
        // the row gets this one fault and is not kept. The test also keeps the index into
        // record.fields within range below.
        if (record.fields.size() != header.size()) {
            sheet.faults_.append(
                {record.line,
                 QCoreApplication::translate("BatchSheet", "%1 fields where the header has %2")
                     .arg(record.fields.size())
                     .arg(header.size())});
            continue;
        }
        const auto cell = [&](const QString& column) {
            const qsizetype index = header.indexOf(column);
            return index < 0 ? QString() : record.fields[index];
        };
        Row row;
        row.line = record.line;
        const QString channel = trimControl(cell(QStringLiteral("channel")));
        const auto channelNumber = parseWholeNumber(channel, 0, kLastChannel);
        if (channelNumber) {
            row.item.channel = *channelNumber;
        } else {
            reasons << QCoreApplication::translate(
                           "BatchSheet", "the channel %1 is not a whole number from 0 to %2")
                           .arg(ShownText::text(channel))
                           .arg(kLastChannel);
        }
        const QString device = trimControl(cell(QStringLiteral("device")));
        // A row without a valid device stays out of the duplicate check: its item still holds
        // device 0 and would clash with rows that really name device 0.
        bool deviceKnown = true;
        // The default stands in for an empty cell only. A cell of 300 is a fault even when a
        // default was given.
        if (device.isEmpty() && defaults.device) {
            row.item.device = *defaults.device;
        } else if (const auto number = parseWholeNumber(device, 0, 255)) {
            row.item.device = *number;
        } else {
            deviceKnown = false;
            reasons << (device.isEmpty()
                            ? QCoreApplication::translate("BatchSheet",
                                                          "no device number (and no --device)")
                            : QCoreApplication::translate(
                                  "BatchSheet", "the device number %1 is not a whole number from 0 "
                                                "to 255")
                                  .arg(ShownText::text(device)));
        }
        const QString model = trimControl(cell(QStringLiteral("model")));
        // A cell must match the code that modelCode() gives back letter for letter, so being
        // recognised by modelFromCode() is not enough. The LCD codes pass here and are refused
        // later, by BatchRun::check().
        if (model.isEmpty() && defaults.model) {
            row.item.model = *defaults.model;
        } else if (const auto code = modelFromCode(model.toLatin1());
                   code && model.toLatin1() == modelCode(*code)) {
            row.item.model = *code;
        } else {
            reasons << (model.isEmpty()
                            ? QCoreApplication::translate("BatchSheet",
                                                          "no panel model (and no --model)")
                            : QCoreApplication::translate("BatchSheet",
                                                          "the panel model %1 is none of r_vfd, "
                                                          "c_vfd, r_lcd and c_lcd")
                                  .arg(ShownText::text(model)));
        }
        for (const QString& column : kTexts) {
            const QString value = cell(column);
            // The optional stays unset, which is what keeps the field from being sent. The value
            // is not trimmed first, so a cell holding only a blank still counts as a text.
            if (value.isEmpty()) {
                continue;
            }
            const auto encoded = Gb2312::encode(value);
            if (!encoded) {
                // The dereference relies on encode() failing only when firstUnencodable() has a
                // character to name. The field stays unset, but the reason marks the whole row as
                // refused.
                reasons << QCoreApplication::translate(
                               "BatchSheet", "the %1 %2: the character %3 is not in GB2312")
                               .arg(column, ShownText::text(value, u'"'),
                                    Gb2312::codePoint(*Gb2312::firstUnencodable(value)));
                continue;
            }
            // Whatever is neither name nor unit goes to the print unit, so a further column in
            // kTexts would need a branch of its own here.
            std::optional<QByteArray>& field = column == u"name"   ? row.item.texts.name
                                               : column == u"unit" ? row.item.texts.unit
                                                                   : row.item.texts.printUnit;
            field = *encoded;
        }
        if (deviceKnown && channelNumber) {
            const std::pair key{row.item.device, row.item.channel};
            if (const auto first = lineOf.constFind(key); first != lineOf.cend()) {
                reasons << QCoreApplication::translate(
                               "BatchSheet", "device %1, channel %2 is given again; row %3 has it "
                                             "already (each channel of a meter takes one row)")
                               .arg(row.item.device)
                               .arg(row.item.channel)
                               .arg(*first);
            } else {
                lineOf.insert(key, record.line);
            }
        }
        // All the reasons of a row are joined into one fault, so a row has at most one entry in
        // faults_.
        if (!reasons.isEmpty()) {
            sheet.faults_.append(
                {record.line, reasons.join(QCoreApplication::translate("BatchSheet", "; "))});
            // This has to be set before the row is copied into rows_ below.
            row.refused = true;
        }
        // Without a channel number a row leaves nothing but its fault.
        if (channelNumber) {
            sheet.rows_.append(row);
        }
    }
    return sheet;
}

} // namespace kiv
