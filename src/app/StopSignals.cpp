/*
 * Turns SIGINT and SIGTERM into the Qt signal stopRequested by way of a pipe: the handler writes
 * the signal number into it, and a notifier in the event loop calls drain(), which reads it and
 * emits. The write end and the saved old actions are global, so one object at a time may watch.
 */
#include "StopSignals.h"

#include "KivError.h"

#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace kiv {
namespace {

std::atomic<int> gWriteEnd{-1};
struct sigaction gOldInt {};
struct sigaction gOldTerm {};

// Keeps to an atomic load and write(), because few functions may be called inside a signal
// handler.
extern "C" void onStopSignal(int signalNumber) {
    const int fd = gWriteEnd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
}

} // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw KivError(QStringLiteral("Cannot make the pipe for stop signals."));
    }
    readEnd_.reset(fds[0]);
    writeEnd_.reset(fds[1]);
    int none = -1;
    // Claims the slot if it still holds -1. A second object throws here, before it touches the
    // handlers.
    if (!gWriteEnd.compare_exchange_strong(none, writeEnd_.get())) {
        throw KivError(QStringLiteral("Stop signals are already watched."));
    }
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &gOldInt);
    ::sigaction(SIGTERM, &action, &gOldTerm);
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_.get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &StopSignals::drain);
}

StopSignals::~StopSignals() {
    ::sigaction(SIGINT, &gOldInt, nullptr);
    ::sigaction(SIGTERM, &gOldTerm, nullptr);
    gWriteEnd.store(-1);
}

void StopSignals::drain() {
    unsigned char byte = 0;
    int last = 0;
    // The read end does not block, so the loop stops once the pipe is empty; several waiting
    // signals give one emission with the last number.
    while (::read(readEnd_.get(), &byte, 1) == 1) {
        last = byte;
    }
    if (last != 0) {
        Q_EMIT stopRequested(last);
    }
}

} // namespace kiv
