#pragma once

namespace kiv {

// What a run shows besides its messages: whether it is sending (the window
// then shows its wait label and locks the port command) and the progress bar
// (0 to 64).
class RunView {
public:
    // Idle: the wait label hidden. Sending: in view while the run sends.
    enum class Panel { Idle, Sending };

    virtual ~RunView() = default;
    virtual void showPanel(Panel panel) = 0;
    virtual void setProgressPosition(int position) = 0;
    virtual int progressPosition() const = 0;
    // From the first frame to the run's end, whatever ends it; the window
    // locks the port command meanwhile.
    virtual void setSending(bool sending) = 0;
};

} // namespace kiv
