#pragma once

#include "ChannelChange.h"
#include "StoredChannel.h"
#include "common/FieldKind.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kiv {

// The channel table as the table window shows and edits it: its rows in
// channel order, the checks an edit meets, and where fields overlap in the
// meter's memory. An edit is never made here: each gives the change to
// write, and the sheet is read again from the table once it is written, so
// that what is shown is what the table holds. A refused edit raises KivError
// with the reason.
class ChannelSheet {
public:
    // A field of one row.
    struct Place {
        int row = 0;
        FieldKind field = FieldKind::Name;

        bool operator==(const Place&) const = default;
    };
    // Two fields whose memory overlaps, the one that starts first first.
    struct Overlap {
        Place first, second;
        QString text;
    };

    ChannelSheet() = default;
    // Sorted by channel number; rows that share one keep the table's order.
    explicit ChannelSheet(QList<StoredChannel> rows);

    const QList<StoredChannel>& rows() const { return rows_; }
    int size() const { return static_cast<int>(rows_.size()); }
    const ChannelRow& row(int index) const { return rows_.at(index).row; }
    // The first row of the channel, or -1.
    int indexOf(int td) const;

    // An address as typed (blanks around it dropped, letters made upper
    // case); an empty one leaves the field without an address.
    ChannelChange setAddress(int index, FieldKind field, const QString& text) const;
    ChannelChange setChannel(int index, const QString& text) const;
    // A new channel after the last one, without addresses yet.
    ChannelChange addChannel() const;
    ChannelChange removeChannels(const QList<int>& indexes) const;
    // The whole table replaced by rows read from a file, checked as a whole;
    // rows taken as read (a table of an older installation) are not.
    static ChannelChange replaceAll(const QList<ChannelRow>& rows, bool asRead = false);

    // What keeps rows from being written: a channel number given twice, an
    // address that is not one or leaves its field no room. Empty when none.
    static QStringList faults(const QList<ChannelRow>& rows);
    // Where two fields share memory, within a channel or across channels.
    static QList<Overlap> overlaps(const QList<ChannelRow>& rows);
    QList<Overlap> overlaps() const;
    // What the operator should look at, one line each: channels on several
    // rows (a table of an older installation or another tool), addresses a
    // run would refuse, then the overlaps.
    static QStringList notes(const QList<ChannelRow>& rows);
    QStringList notes() const;

    // Why a stored address cannot be sent to (a table made elsewhere may hold
    // one); nothing for a good or an empty one.
    std::optional<QString> addressFault(int index, FieldKind field) const;
    // Whether another row has the same channel number (a table made elsewhere).
    bool sharesChannel(int index) const;

    static QByteArray address(const ChannelRow& row, FieldKind field);
    static void setAddress(ChannelRow& row, FieldKind field, const QByteArray& address);

private:
    QList<ChannelRow> plainRows() const;

    QList<StoredChannel> rows_;
};

} // namespace kiv
