#pragma once

#include "RunInputs.h"
#include "common/ChannelTexts.h"

#include <optional>

namespace kiv {

// The operator's choices as plain values, for a run without a window: a field
// is ticked when it has a text.
class FixedRunInputs : public RunInputs {
public:
    std::optional<DisplayModel> chosenModel;
    QString channel;
    QString device;
    ChannelTexts texts;

    std::optional<DisplayModel> model() const override { return chosenModel; }
    bool nameTicked() const override { return texts.name.has_value(); }
    bool unitTicked() const override { return texts.unit.has_value(); }
    bool printUnitTicked() const override { return texts.printUnit.has_value(); }
    QString channelText() const override { return channel; }
    QString deviceNumberText() const override { return device; }
    QByteArray nameText() const override { return texts.name.value_or(QByteArray()); }
    QByteArray unitText() const override { return texts.unit.value_or(QByteArray()); }
    QByteArray printUnitText() const override { return texts.printUnit.value_or(QByteArray()); }

    // The frames the chosen fields take.
    int frames() const { return texts.frames(); }
};

} // namespace kiv
