/*
 * Parses a channel list such as 1,2,5-8 into inclusive ranges, tells whether a channel is selected
 * and names selected channels that a table lacks. Ranges stay as typed, neither sorted nor merged.
 */
#include "ChannelSelection.h"

#include "CommandOptions.h"
#include "TerminalEncoding.h"
#include "common/WholeNumber.h"

#include <QCoreApplication>
#include <algorithm>

namespace kiv {

ChannelSelection ChannelSelection::parse(const QString& text) {
    ChannelSelection selection;
    const auto refuse = [&] {
        return UsageError(QCoreApplication::translate("ChannelSelection",
                                                      "--channels takes channel numbers and "
                                                      "ranges such as 1,2,5-8, not %1")
                              .arg(TerminalEncoding::quote(text)));
    };
    // Empty parts are dropped, so "1,,2" passes, but a text with nothing besides commas is
    // refused.
    const QStringList parts = text.split(u',', Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        throw refuse();
    }
    for (const QString& part : parts) {
        const QStringList ends = part.split(u'-');
        const auto first = parseWholeNumber(ends[0].trimmed(), 0, INT_MAX);
        const auto last =
            ends.size() == 2 ? parseWholeNumber(ends[1].trimmed(), 0, INT_MAX) : first;
        // A single number becomes a range with equal ends, so 1,2,5-8 is stored as (1,1), (2,2),
        // (5,8). A reversed range such as 8-5 is refused.
        if (ends.size() > 2 || !first || !last || *last < *first) {
            throw refuse();
        }
        selection.ranges_.append({*first, *last});
    }
    return selection;
}

bool ChannelSelection::contains(int channel) const {
    return std::any_of(ranges_.begin(), ranges_.end(), [channel](const auto& r) {
        return channel >= r.first && channel <= r.second;
    });
}

// Lists the gaps of each range in turn. With 5-8 selected and 6 present, it reports "channel 5"
// and "channels 7-8". Overlapping ranges are looked at separately, so a channel may be reported
// twice.
QStringList ChannelSelection::missing(const QList<int>& channels) const {
    QList<int> sorted = channels;
    // lower_bound() below needs sorted input.
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList lines;
    const auto gap = [&](qint64 from, qint64 to) {
        if (from > to) {
            return;
        }
        lines << (from == to
                      ? QCoreApplication::translate("ChannelSelection", "channel %1").arg(from)
                      : QCoreApplication::translate("ChannelSelection", "channels %1-%2")
                            .arg(from)
                            .arg(to));
    };
    for (const auto& [first, last] : ranges_) {
        // Walks the table's channels within the range, not the range itself.
        qint64 next = first;
        for (auto it = std::lower_bound(sorted.begin(), sorted.end(), first);
             it != sorted.end() && *it <= last; ++it) {
            gap(next, qint64{*it} - 1);
            // Computed in 64 bits, because a channel equal to INT_MAX would overflow an int here.
            next = qint64{*it} + 1;
        }
        gap(next, last);
    }
    return lines;
}

} // namespace kiv
