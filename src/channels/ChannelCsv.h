#pragma once

#include "ChannelRow.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kiv {

// The channel table as CSV: a header td,nameaddr,unitaddr,puaddr[,name][,unit]
// (any order), one row per line; stored as GB2312. Read in UTF-8 or GB18030
// (see CsvText), written in UTF-8.
class ChannelCsv {
public:
    // Raises KivError naming the line of the first fault; a channel number
    // given twice names both lines.
    static QList<ChannelRow> parse(const QByteArray& bytes, const QString& source);
    static QList<ChannelRow> parseText(const QString& text, const QString& source);
    // Raises KivError when a stored text is not GB2312.
    static QByteArray write(const QList<ChannelRow>& rows);
};

} // namespace kiv
