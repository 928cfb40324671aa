#pragma once

#include "common/DisplayModel.h"
#include "glyph/DeviceNumberSource.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kiv {

// The operator's choices for a display-setting run. The run reads each one at
// the step that uses it, so a change made during the run acts on later steps;
// its frames read the device number anew for every frame.
class RunInputs : public DeviceNumberSource {
public:
    // The chosen panel model; nothing when none is chosen.
    virtual std::optional<DisplayModel> model() const = 0;
    virtual bool nameTicked() const = 0;
    virtual bool unitTicked() const = 0;
    virtual bool printUnitTicked() const = 0;
    // The channel text, untrimmed; deviceNumberText() likewise.
    virtual QString channelText() const = 0;
    // The three field texts as GB2312 bytes, untrimmed.
    virtual QByteArray nameText() const = 0;
    virtual QByteArray unitText() const = 0;
    virtual QByteArray printUnitText() const = 0;
};

} // namespace kiv
