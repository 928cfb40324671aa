/*
 * Holds the table's rows sorted by channel number and answers three kinds of question: what change
 * an edit amounts to, what forbids a set of rows, and what in them deserves a look. Edits check
 * the input against the sheet and return a ChannelChange, leaving the sheet as it was; an edit
 * that alters nothing returns an empty one. The static checks also take plain rows, so imported
 * rows can be judged before they are in any table. Row indexes refer to the sorted order and hold
 * for this sheet only.
 */
#include "ChannelSheet.h"

#include "ChannelAddress.h"
#include "common/KivError.h"
#include "common/ShownText.h"
#include "common/TextRules.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <climits>

namespace kiv {
namespace {

// Gives the first and last address, both included: a name of 64 addresses starting at 1F40 reads
// 1F40-1F7F. QString writes hexadecimal letters in lower case, hence toUpper.
QString rangeText(int start, FieldKind field) {
    return QStringLiteral("%1-%2")
        .arg(start, 4, 16, QLatin1Char('0'))
        .arg(start + ChannelAddress::span(field) - 1, 4, 16, QLatin1Char('0'))
        .toUpper();
}

// The number fills both places marked %1. Caption and detail go in together afterwards, so a
// percent sign in typed text quoted by detail is not replaced.
QString refusedAddress(int td, FieldKind field, const QString& detail) {
    return QCoreApplication::translate(
               "ChannelSheet",
               "通道 %1 的%2地址不能用：地址是四位十六进制数（可加 H），整个字段须在 "
               "FFFF 以内。\nChannel %1: %3")
        .arg(td)
        .arg(ChannelAddress::caption(field), detail);
}

QString twice(int td) {
    return QCoreApplication::translate(
               "ChannelSheet",
               "通道 %1 已有一行，每个通道只占一行。\nChannel %1 has a row already; "
               "each channel takes one row.")
        .arg(td);
}

} // namespace

// Other methods rest on this order: addChannel takes the last row as the highest number, and
// sharesChannel looks only at neighbours. The sort is stable so that the first row of a repeated
// channel stays the first.
ChannelSheet::ChannelSheet(QList<StoredChannel> rows) : rows_(std::move(rows)) {
    std::stable_sort(
        rows_.begin(), rows_.end(),
        [](const StoredChannel& a, const StoredChannel& b) { return a.row.td < b.row.td; });
}

int ChannelSheet::indexOf(int td) const {
    for (int i = 0; i < size(); ++i) {
        if (row(i).td == td) {
            return i;
        }
    }
    return -1;
}

// A print unit leaves the switch for the final return, so the function returns a value on every
// path.
QByteArray ChannelSheet::address(const ChannelRow& row, FieldKind field) {
    switch (field) {
    case FieldKind::Name:
        return row.nameaddr;
    case FieldKind::Unit:
        return row.unitaddr;
    case FieldKind::PrintUnit:
        break;
    }
    return row.puaddr;
}

void ChannelSheet::setAddress(ChannelRow& row, FieldKind field, const QByteArray& address) {
    switch (field) {
    case FieldKind::Name:
        row.nameaddr = address;
        return;
    case FieldKind::Unit:
        row.unitaddr = address;
        return;
    case FieldKind::PrintUnit:
        row.puaddr = address;
        return;
    }
}

// Typing 1f40h gives 1F40H. The result is compared as bytes, so adding just the H to a stored 1F40
// counts as an edit.
ChannelChange ChannelSheet::setAddress(int index, FieldKind field, const QString& text) const {
    const StoredChannel& stored = rows_.at(index);
    const QString typed = trimControl(text).toUpper();
    const bool ascii =
        std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.unicode() < 0x80; });
    // Has to come before toLatin1, which would turn a character outside Latin-1 into a question
    // mark and hide from the error text what was typed.
    if (!ascii) {
        throw KivError(
            refusedAddress(stored.row.td, field,
                           QCoreApplication::translate("ChannelSheet", "%1 is not an address")
                               .arg(ShownText::text(typed))));
    }
    const QByteArray address = typed.toLatin1();
    // An empty address skips the check, since clearing a field is allowed.
    if (!address.isEmpty()) {
        if (const auto fault = ChannelAddress::fault(field, address)) {
            throw KivError(refusedAddress(stored.row.td, field, *fault));
        }
    }
    ChannelChange change;
    if (address != ChannelSheet::address(stored.row, field)) {
        ChannelRow after = stored.row;
        setAddress(after, field, address);
        // The row as read goes along with the new one, so that the writer can tell whether the
        // table has changed since.
        change.edits.append({stored.id, stored.row, after});
    }
    return change;
}

ChannelChange ChannelSheet::setChannel(int index, const QString& text) const {
    const StoredChannel& stored = rows_.at(index);
    int td = 0;
    try {
        td = toInteger(trimControl(text));
    } catch (const ConversionError&) {
        throw KivError(QCoreApplication::translate("ChannelSheet",
                                                   "通道号须是整数。\n%1 is not a whole number")
                           .arg(ShownText::text(text)));
    }
    ChannelChange change;
    // Must precede the search for duplicates, which would otherwise find the row itself and refuse
    // an unchanged number.
    if (td == stored.row.td) {
        return change;
    }
    // Only the new number has to be free. A row that shares its present number with another can
    // therefore be moved to an unused one.
    if (indexOf(td) >= 0) {
        throw KivError(twice(td));
    }
    ChannelRow after = stored.row;
    after.td = td;
    change.edits.append({stored.id, stored.row, after});
    return change;
}

// After a last channel 7 the new one is 8, and an empty table starts at 1. Past INT_MAX there is
// no next number, so the search restarts at 0 and climbs to the first free one: with 0 and 1 taken
// it gives 2. In the usual case the loop does not run, as nothing lies above the last row.
ChannelChange ChannelSheet::addChannel() const {
    int td = 1;
    if (!rows_.isEmpty()) {
        td = rows_.back().row.td == INT_MAX ? 0 : rows_.back().row.td + 1;
        while (indexOf(td) >= 0) {
            ++td;
        }
    }
    ChannelChange change;
    ChannelRow row;
    row.td = td;
    change.added.append(row);
    return change;
}

// Each index must be valid, and one given twice lists its row twice.
ChannelChange ChannelSheet::removeChannels(const QList<int>& indexes) const {
    ChannelChange change;
    for (const int index : indexes) {
        change.removed.append(rows_.at(index));
    }
    return change;
}

ChannelChange ChannelSheet::replaceAll(const QList<ChannelRow>& rows, bool asRead) {
    // Rows taken as read skip the check, and the flag goes into the change so that the writer
    // knows it too.
    if (const QStringList found = asRead ? QStringList() : faults(rows); !found.isEmpty()) {
        throw KivError(QCoreApplication::translate("ChannelSheet",
                                                   "这些通道不能写入通道表，通道表没有改动：\n%1")
                           .arg(found.join(u'\n')));
    }
    ChannelChange change;
    change.replaceAll = true;
    change.addedAsRead = asRead;
    change.added = rows;
    return change;
}

QStringList ChannelSheet::faults(const QList<ChannelRow>& rows) {
    QStringList found;
    QHash<int, int> count;
    for (const ChannelRow& row : rows) {
        // Testing for exactly 2 reports a channel once, however many rows it has.
        if (++count[row.td] == 2) {
            found << QCoreApplication::translate(
                         "ChannelSheet", "通道 %1 出现了不止一次，每个通道只占一行 (channel %1 is "
                                         "given more than once)")
                         .arg(row.td);
        }
        for (const FieldKind field : ChannelAddress::kFields) {
            const QByteArray a = address(row, field);
            // A field without an address is no fault; addChannel itself creates such rows.
            if (a.isEmpty()) {
                continue;
            }
            if (const auto fault = ChannelAddress::fault(field, a)) {
                found << QCoreApplication::translate("ChannelSheet",
                                                     "通道 %1 的%2地址不能用 (channel %1: %3)")
                             .arg(row.td)
                             .arg(ChannelAddress::caption(field), *fault);
            }
        }
    }
    return found;
}

// Lists the fields by start address and compares each with those after it until one starts beyond
// its end. Ends are inclusive: a name at 1F40 ends at 1F7F, so a field at 1F7F overlaps it and one
// at 1F80 does not. Three fields on the same addresses give three pairs.
QList<ChannelSheet::Overlap> ChannelSheet::overlaps(const QList<ChannelRow>& rows) {
    struct Span {
        Place place;
        int start;
        int end;
    };
    QList<Span> spans;
    for (int i = 0; i < rows.size(); ++i) {
        for (const FieldKind field : ChannelAddress::kFields) {
            const QByteArray a = address(rows[i], field);
            // Fields with a faulty address are left out, as they have no usable range; this test
            // also comes before start is dereferenced.
            if (!a.isEmpty() && !ChannelAddress::fault(field, a)) {
                const int start = *ChannelAddress::start(a);
                // The row stored is the position in the list passed in. The member overload passes
                // the rows in sheet order, so there it is also the sheet's index.
                spans.append({{i, field}, start, start + ChannelAddress::span(field) - 1});
            }
        }
    }
    // Fields with the same start keep the order of rows and fields, which makes the order of the
    // notes repeatable.
    std::stable_sort(spans.begin(), spans.end(),
                     [](const Span& a, const Span& b) { return a.start < b.start; });
    const auto named = [&rows](const Span& s) {
        return QCoreApplication::translate("ChannelSheet", "通道 %1 的%2（%3）")
            .arg(rows[s.place.row].td)
            .arg(ChannelAddress::caption(s.place.field), rangeText(s.start, s.place.field));
    };
    QList<Overlap> found;
    for (qsizetype i = 0; i < spans.size(); ++i) {
        // Sorted by start: once a field starts past this one's end, so do all after it.
        for (qsizetype j = i + 1; j < spans.size() && spans[j].start <= spans[i].end; ++j) {
            found.append({spans[i].place, spans[j].place,
                          QCoreApplication::translate("ChannelSheet", "%1与%2重叠")
                              .arg(named(spans[i]), named(spans[j]))});
        }
    }
    return found;
}

// Unlike faults, this raises nothing and blocks nothing. Rows are counted in a first pass because
// the note on a repeated channel, given at its first row, already states the total.
QStringList ChannelSheet::notes(const QList<ChannelRow>& rows) {
    QHash<int, int> rowsOf;
    for (const ChannelRow& row : rows) {
        ++rowsOf[row.td];
    }
    QStringList all;
    QSet<int> told;
    for (const ChannelRow& row : rows) {
        if (rowsOf.value(row.td) > 1 && !told.contains(row.td)) {
            told.insert(row.td);
            all << QCoreApplication::translate(
                       "ChannelSheet", "通道 %1 占了 %2 行（重复通道号），运行时用第一行的地址")
                       .arg(row.td)
                       .arg(rowsOf.value(row.td));
        }
        for (const FieldKind field : ChannelAddress::kFields) {
            const QByteArray a = address(row, field);
            if (const auto fault = a.isEmpty() ? std::nullopt : ChannelAddress::fault(field, a)) {
                all << QCoreApplication::translate("ChannelSheet", "通道 %1 的%2地址不能用 (%3)")
                           .arg(row.td)
                           .arg(ChannelAddress::caption(field), *fault);
            }
        }
    }
    // Overlaps come last since they concern pairs of fields and not a single row.
    for (const Overlap& overlap : overlaps(rows)) {
        all << overlap.text;
    }
    return all;
}

QStringList ChannelSheet::notes() const {
    return notes(plainRows());
}

QList<ChannelSheet::Overlap> ChannelSheet::overlaps() const {
    return overlaps(plainRows());
}

std::optional<QString> ChannelSheet::addressFault(int index, FieldKind field) const {
    const QByteArray a = address(row(index), field);
    if (a.isEmpty()) {
        return std::nullopt;
    }
    return ChannelAddress::fault(field, a);
}

// Rows with equal numbers stand next to each other after the sort, so the two neighbours are
// enough. The bounds tests cover the first and last row.
bool ChannelSheet::sharesChannel(int index) const {
    const int td = row(index).td;
    return (index > 0 && row(index - 1).td == td) ||
           (index + 1 < size() && row(index + 1).td == td);
}

// Keeps the sheet's order, on which the indexes returned by overlaps depend.
QList<ChannelRow> ChannelSheet::plainRows() const {
    QList<ChannelRow> plain;
    plain.reserve(rows_.size());
    for (const StoredChannel& s : rows_) {
        plain.append(s.row);
    }
    return plain;
}

} // namespace kiv
