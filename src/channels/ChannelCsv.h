#pragma once

#include "ChannelRow.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kiv {

// The channel table as CSV: a header td,nameaddr,unitaddr,puaddr[,name][,unit]
// (any order), one row per line, texts in UTF-8; stored as GB2312.
class ChannelCsv {
public:
    // Raises KivError naming the line of the first fault.
    static QList<ChannelRow> parse(const QByteArray& utf8, const QString& source);
    // Raises KivError when a stored text is not GB2312.
    static QByteArray write(const QList<ChannelRow>& rows);
};

} // namespace kiv
