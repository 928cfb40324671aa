#pragma once

namespace kiv {

// The port controls of the window as the port command reads them: the index
// of each combo box's chosen entry (-1 when none), the chosen radio entry of
// the hardware flow control (-1 when none) and the three check boxes.
class PortChoices {
public:
    virtual ~PortChoices() = default;

    virtual int portIndex() const = 0;     // cmbb1
    virtual int baudIndex() const = 0;     // cmbb2
    virtual int dataBitsIndex() const = 0; // cmbb3
    virtual int stopBitsIndex() const = 0; // cmbb4
    virtual int parityIndex() const = 0;   // cmbb5
    virtual int hwHandIndex() const = 0;   // hwhand
    virtual bool swHandTicked() const = 0; // swhand
    virtual bool dtrTicked() const = 0;    // DTRcb
    virtual bool rtsTicked() const = 0;    // RTScb
};

} // namespace kiv
