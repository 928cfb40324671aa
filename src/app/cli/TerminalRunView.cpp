#include "TerminalRunView.h"

#include "TerminalLine.h"

#include <QString>
#include <unistd.h>

namespace kiv {

TerminalRunView::TerminalRunView(TerminalLine& line, int totalFrames, const FramePacing& pacing)
    : line_(line), terminal_(isatty(STDERR_FILENO) != 0), totalFrames_(totalFrames),
      pacing_(pacing) {
    clock_.start();
}

void TerminalRunView::showPanel(Panel panel) {
    if (panel == Panel::Idle) {
        line_.end();
    }
}

void TerminalRunView::setProgressPosition(int position) {
    position_ = position;
    draw();
}

void TerminalRunView::setProgress(int framesDone, int framesTotal) {
    framesDone_ = framesDone;
    totalFrames_ = framesTotal;
    draw();
}

void TerminalRunView::frameDone() {
    ++framesDone_;
    draw();
}

void TerminalRunView::setSending(bool sending) {
    if (sending && beforeFirstFrame_) {
        beforeFirstFrame_();
    }
    if (sending && terminal_ && totalFrames_ > 0) {
        line_.begin();
        draw();
    } else if (!sending) {
        line_.end();
    }
}

void TerminalRunView::draw() {
    constexpr int kWidth = 32;
    const int filled = std::min(kWidth, framesDone_ * kWidth / std::max(1, totalFrames_));
    const int left = std::max(0, totalFrames_ - framesDone_);
    // The reply pace goes as fast as the meter answers: judge by the frames so far.
    const double perFrameMs = pacing_.pace == Pace::Reply && framesDone_ > 0
                                  ? static_cast<double>(clock_.elapsed()) / framesDone_
                                  : pacing_.frameWaitMs + pacing_.minGapMs + 25;
    const double secondsLeft = left * perFrameMs / 1000.0;
    line_.draw(QStringLiteral("[%1%2] frame %3/%4, about %5 s left ")
                   .arg(QString(filled, u'#'), QString(kWidth - filled, u'.'))
                   .arg(framesDone_)
                   .arg(totalFrames_)
                   .arg(secondsLeft, 0, 'f', 1));
}

} // namespace kiv
