#pragma once

#include "RunInputs.h"

#include <optional>

namespace kiv {

// The operator's choices as plain values, for a run without a window: a field
// is ticked when it has a text.
class FixedRunInputs : public RunInputs {
public:
    std::optional<DisplayModel> chosenModel;
    QString channel;
    QString device;
    std::optional<QByteArray> name, unit, printUnit;

    std::optional<DisplayModel> model() const override { return chosenModel; }
    bool nameTicked() const override { return name.has_value(); }
    bool unitTicked() const override { return unit.has_value(); }
    bool printUnitTicked() const override { return printUnit.has_value(); }
    QString channelText() const override { return channel; }
    QString deviceNumberText() const override { return device; }
    QByteArray nameText() const override { return name.value_or(QByteArray()); }
    QByteArray unitText() const override { return unit.value_or(QByteArray()); }
    QByteArray printUnitText() const override { return printUnit.value_or(QByteArray()); }

    // The frames the chosen fields take.
    int frames() const { return (name ? 16 : 0) + (unit ? 16 : 0) + (printUnit ? 1 : 0); }
};

} // namespace kiv
