#pragma once

#include "common/ChannelTexts.h"
#include "common/DisplayModel.h"

#include <QString>
#include <optional>

namespace kiv {

// Which meter a field went to, for the record of what each meter holds.
struct WrittenTo {
    int device = 0;
    DisplayModel model = DisplayModel::r_vfd;
};

// One channel of one meter as the record has it: the texts last written to it
// and answered, each with when (UTC, "2027-01-01 12:00:00"), and the panel
// model they were drawn for.
struct WrittenChannel {
    int device = 0;
    int channel = 0;
    std::optional<DisplayModel> model;
    ChannelTexts texts;
    QString nameAt, unitAt, printUnitAt;

    bool operator==(const WrittenChannel&) const = default;
};

} // namespace kiv
