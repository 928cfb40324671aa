#pragma once

#include <QByteArray>
#include <QString>

namespace kiv {

// The operator's choices for a display-setting run. The run reads each one at
// the step that uses it, so a change made during the run acts on later steps.
class RunInputs {
public:
    virtual ~RunInputs() = default;

    // Index of the chosen panel model: 0 "r_vfd", 1 "c_vfd", 2 "r_lcd", 3 "c_lcd"; -1 none.
    virtual int modelIndex() const = 0;
    virtual bool nameTicked() const = 0;
    virtual bool unitTicked() const = 0;
    virtual bool printUnitTicked() const = 0;
    // The channel and device-number texts, untrimmed.
    virtual QString channelText() const = 0;
    virtual QString deviceNumberText() const = 0;
    // The three field texts as GB2312 bytes, untrimmed.
    virtual QByteArray nameText() const = 0;
    virtual QByteArray unitText() const = 0;
    virtual QByteArray printUnitText() const = 0;
};

} // namespace kiv
