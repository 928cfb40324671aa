#pragma once

namespace kiv {

// What a run shows besides its messages: the panel height (218, or 238 with
// the wait label in view while it sends) and the progress bar (0 to 64).
class RunView {
public:
    virtual ~RunView() = default;

    virtual void setPanelHeight(int pixels) = 0;
    virtual int panelHeight() const = 0;
    virtual void setProgressPosition(int position) = 0;
    virtual int progressPosition() const = 0;
    // Whether a run is sending; the window locks the port command meanwhile.
    virtual void setSending(bool sending) = 0;
};

} // namespace kiv
