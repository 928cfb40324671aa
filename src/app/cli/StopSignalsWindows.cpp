#include "StopSignals.h"

#include "common/KivError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QThread>
#include <atomic>
#include <csignal>
#include <mutex>
#include <windows.h>

namespace kiv {
namespace {

// Not defined by this system's C library; the number is the one the program reports elsewhere.
constexpr int kHangUp = 1;

std::mutex gLock;
StopSignals* gWatcher = nullptr; // under gLock
std::atomic<int> gFirst{0};
std::atomic<bool> gWatching{false};

int signalFor(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        return SIGINT;
    case CTRL_CLOSE_EVENT:
        return kHangUp;
    default:
        return SIGTERM;
    }
}

// The system calls this on a thread of its own; the stop reaches the watcher
// on its event loop.
BOOL WINAPI onConsoleEvent(DWORD event) {
    const int signalNumber = signalFor(event);
    int none = 0;
    gFirst.compare_exchange_strong(none, signalNumber);
    {
        const std::lock_guard<std::mutex> lock(gLock);
        if (gWatcher == nullptr) {
            return FALSE;
        }
        StopSignals* watcher = gWatcher;
        QMetaObject::invokeMethod(
            watcher, [watcher] { Q_EMIT watcher->stopRequested(gFirst.load()); },
            Qt::QueuedConnection);
    }
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // The process ends when this returns: give the run the few seconds
        // the system allows to stop between frames and close the port.
        const QDeadlineTimer deadline(4500);
        while (gWatching.load() && !deadline.hasExpired()) {
            QThread::msleep(20);
        }
    }
    return TRUE;
}

} // namespace

// A closed pipe under Windows ends the write with an error, which the
// streams tell: there is no signal to watch for it.
StopSignals::StopSignals(LostOutput, QObject* parent) : QObject(parent) {
    {
        const std::lock_guard<std::mutex> lock(gLock);
        if (gWatcher != nullptr) {
            throw KivError(
                QCoreApplication::translate("StopSignals", "Stop signals are already watched."));
        }
        gWatcher = this;
    }
    gFirst.store(0);
    gWatching.store(true);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

StopSignals::~StopSignals() {
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    const std::lock_guard<std::mutex> lock(gLock);
    gWatcher = nullptr;
    gWatching.store(false);
}

QString StopSignals::name(int signalNumber) {
    return signalNumber == SIGINT    ? QStringLiteral("SIGINT")
           : signalNumber == SIGTERM ? QStringLiteral("SIGTERM")
           : signalNumber == kHangUp ? QStringLiteral("SIGHUP")
           : signalNumber == kLostOutput
               ? QCoreApplication::translate("StopSignals",
                                             "a lost standard output, as nothing reads it any more")
               : QCoreApplication::translate("StopSignals", "signal %1").arg(signalNumber);
}

int StopSignals::pending() const {
    return gFirst.load();
}

// The console handler reports straight to the event loop.
void StopSignals::drain() {}

} // namespace kiv
