#include "EventLoopWait.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace kiv {

void EventLoopWait::waitFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    // A nested loop may be left early when a handler inside it quits loops, so
    // go round until the whole time has passed.
    while (!ended_) {
        // Read the clock once: time may pass between a check and the timer's
        // start, and a timer with a negative interval never fires.
        const qint64 left = ms - clock.elapsed();
        if (left <= 0) {
            return;
        }
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(left));
        loop_ = &loop;
        loop.exec();
        loop_ = nullptr;
    }
}

void EventLoopWait::end() {
    ended_ = true;
    if (loop_ != nullptr) {
        loop_->quit();
    }
}

} // namespace kiv
