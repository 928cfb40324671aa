#pragma once

#include "FramePacing.h"
#include "RunView.h"

#include <QElapsedTimer>

namespace kiv {

class TerminalLine;

// The run's progress on a terminal: a bar with the time left on stderr when it
// is a terminal, nothing otherwise. The bar stands from the run's first frame
// until the run leaves its sending panel; the run's end message comes after it.
class TerminalRunView : public RunView {
public:
    TerminalRunView(TerminalLine& line, int totalFrames, const FramePacing& pacing);

    void showPanel(Panel panel) override;
    void setProgressPosition(int position) override;
    int progressPosition() const override { return position_; }
    void setSending(bool sending) override;

    // One more frame went out and was looked at.
    void frameDone();

private:
    void draw();

    TerminalLine& line_;
    bool terminal_;
    int totalFrames_;
    FramePacing pacing_;
    QElapsedTimer clock_;
    int framesDone_ = 0;
    int position_ = 0;
};

} // namespace kiv
