/*
 * Turns the callbacks of a run or a batch into redraws of one line. Frame counts arrive one at a
 * time through frameDone or as totals through setProgress, and both end in draw. setSending(true)
 * begins the line; setSending(false) or the idle panel ends it. The two callbacks set from outside
 * are optional and skipped while empty.
 */
#include "TerminalRunView.h"

#include "TerminalLine.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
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
    // Off a terminal, or with no frames to count, the line is not begun, yet the callback above
    // has still run.
    if (sending && terminal_ && totalFrames_ > 0) {
        line_.begin();
        draw();
    } else if (!sending) {
        line_.end();
    }
}

void TerminalRunView::itemEnded(int index, const BatchItemResult& result) {
    if (itemEnded_) {
        itemEnded_(index, result);
    }
}

double TerminalRunView::secondsLeft(const FramePacing& pacing, int framesDone, int framesLeft,
                                    qint64 elapsedMs) {
    // At the reply pace the mean so far counts: 10 frames in 4000 ms make 400 ms a frame, so 5
    // left take 2.0 s. Before a frame is done there is no mean, and the fixed waits serve instead.
    const double perFrameMs = pacing.pace == Pace::Reply && framesDone > 0
                                  ? static_cast<double>(elapsedMs) / framesDone
                                  : pacing.frameWaitMs + pacing.minGapMs + 25;
    return std::max(0, framesLeft) * perFrameMs / 1000.0;
}

void TerminalRunView::draw() {
    constexpr int kWidth = 32;
    // Capped at the width, with no division by zero; 3 of 33 frames fill 3 * 32 / 33 = 2 cells.
    const int filled = std::min(kWidth, framesDone_ * kWidth / std::max(1, totalFrames_));
    line_.draw(
        QCoreApplication::translate("TerminalRunView", "[%1%2] frame %3/%4, about %5 s left ")
            .arg(QString(filled, u'#'), QString(kWidth - filled, u'.'))
            .arg(framesDone_)
            .arg(totalFrames_)
            .arg(secondsLeft(pacing_, framesDone_, totalFrames_ - framesDone_, clock_.elapsed()), 0,
                 'f', 1));
}

} // namespace kiv
