#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace kiv {

// The channels of `restore --channels`, such as 1,2,5-8, kept as ranges: a
// range is never spelled out one channel at a time, however wide it is.
class ChannelSelection {
public:
    // Raises UsageError for anything but numbers and ranges from 0 on.
    static ChannelSelection parse(const QString& text);

    bool contains(int channel) const;
    // The parts of the selection that none of the channels fills, as lines
    // "channel 5" or "channels 11-1000000", in the order given.
    QStringList missing(const QList<int>& channels) const;

private:
    QList<std::pair<int, int>> ranges_;
};

} // namespace kiv
