#include "WaitWithMessages.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace kiv {

void WaitWithMessages(int ms) {
    if (ms <= 0) {
        return;
    }
    QElapsedTimer clock;
    clock.start();
    // A nested loop may be left early when a handler inside it quits loops, so
    // go round until the whole time has passed.
    while (clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(ms - clock.elapsed()));
        loop.exec();
    }
}

} // namespace kiv
