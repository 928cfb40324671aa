#pragma once

#include "glyph/frame/FramePacing.h"
#include "run/BatchView.h"
#include "run/RunView.h"

#include <QElapsedTimer>
#include <functional>

namespace kiv {

class TerminalLine;

// The run's progress on a terminal: a bar with the time left on stderr when it
// is a terminal (off one, TerminalRun writes a line per channel instead). The
// bar stands from the run's first frame until the run leaves its sending
// panel; the run's end message comes after it. A batch shows one bar across
// the frames of all its items.
class TerminalRunView : public RunView, public BatchView {
public:
    TerminalRunView(TerminalLine& line, int totalFrames, const FramePacing& pacing);

    void showPanel(Panel panel) override;
    void setProgressPosition(int position) override;
    int progressPosition() const override { return position_; }
    void setSending(bool sending) override;

    void setProgress(int framesDone, int framesTotal) override;
    void itemStarted(int) override {}
    void itemEnded(int index, const BatchItemResult& result) override;

    // One more frame went out and was looked at.
    void frameDone();
    // Called when the run is about to send its first frame, its checks done:
    // the last moment to stop it with nothing sent.
    void setBeforeFirstFrame(std::function<void()> beforeFirstFrame) {
        beforeFirstFrame_ = std::move(beforeFirstFrame);
    }
    // Called with each item of a batch as it ends.
    void setItemEnded(std::function<void(int, const BatchItemResult&)> itemEnded) {
        itemEnded_ = std::move(itemEnded);
    }

    // The seconds that frames left take at the pace, judged by those done so
    // far at the reply pace, which goes as fast as the meter answers.
    static double secondsLeft(const FramePacing& pacing, int framesDone, int framesLeft,
                              qint64 elapsedMs);

private:
    void draw();

    TerminalLine& line_;
    bool terminal_;
    int totalFrames_;
    FramePacing pacing_;
    QElapsedTimer clock_;
    int framesDone_ = 0;
    int position_ = 0;
    std::function<void()> beforeFirstFrame_;
    std::function<void(int, const BatchItemResult&)> itemEnded_;
};

} // namespace kiv
