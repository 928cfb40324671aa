/*
 * Carries a stop signal from its handler to the event loop: the handler notes the first signal and
 * writes its number as one byte into a pipe, whose other end wakes drain() to emit stopRequested.
 * A handler gets no object, so the write end, the first signal and the old actions are globals,
 * and there can be one watcher at a time.
 */
#include "StopSignals.h"

#include "common/KivError.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace kiv {
namespace {

// The last one only when a lost output stops too.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

std::atomic<int> gWriteEnd{-1};
std::atomic<int> gFirst{0};
static_assert(std::atomic<int>::is_always_lock_free, "read and written in a signal handler");
struct sigaction gOld[std::size(kStopSignals)]{};

extern "C" void onStopSignal(int signalNumber) {
    // The code it interrupts may be about to read errno.
    const int savedErrno = errno;
    int none = 0;
    gFirst.compare_exchange_strong(none, signalNumber);
    const int fd = gWriteEnd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        // The pipe does not block, so a full one cannot hang the handler. The lost byte does no
        // harm, since those already waiting wake the loop.
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

StopSignals::StopSignals(LostOutput lostOutput, QObject* parent)
    : QObject(parent),
      watched_(std::size(kStopSignals) - (lostOutput == LostOutput::Stops ? 0 : 1)) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw KivError(
            QCoreApplication::translate("StopSignals", "Cannot make the pipe for stop signals."));
    }
    readEnd_.reset(fds[0]);
    writeEnd_.reset(fds[1]);
    int none = -1;
    if (!gWriteEnd.compare_exchange_strong(none, writeEnd_.get())) {
        throw KivError(
            QCoreApplication::translate("StopSignals", "Stop signals are already watched."));
    }
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Cleared before the handlers go in; afterwards it could wipe out a signal that had just come.
    gFirst.store(0);
    for (std::size_t i = 0; i < watched_; ++i) {
        ::sigaction(kStopSignals[i], &action, &gOld[i]);
    }
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_.get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &StopSignals::drain);
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < watched_; ++i) {
        ::sigaction(kStopSignals[i], &gOld[i], nullptr);
    }
    // Withdrawn while the pipe is still open: the members close it only after this body.
    gWriteEnd.store(-1);
}

QString StopSignals::name(int signalNumber) {
    return signalNumber == SIGINT    ? QStringLiteral("SIGINT")
           : signalNumber == SIGTERM ? QStringLiteral("SIGTERM")
           : signalNumber == SIGHUP  ? QStringLiteral("SIGHUP")
           : signalNumber == SIGPIPE
               ? QCoreApplication::translate("StopSignals",
                                             "SIGPIPE, as nothing reads the standard output any "
                                             "more")
               : QCoreApplication::translate("StopSignals", "signal %1").arg(signalNumber);
}

int StopSignals::pending() const {
    return gFirst.load();
}

void StopSignals::drain() {
    unsigned char byte = 0;
    int last = 0;
    // Reads until the pipe is empty, so signals that piled up give one stopRequested with the
    // latest number: after SIGINT and SIGTERM it carries SIGTERM, while pending() still says
    // SIGINT.
    while (::read(readEnd_.get(), &byte, 1) == 1) {
        last = byte;
    }
    if (last != 0) {
        Q_EMIT stopRequested(last);
    }
}

} // namespace kiv
