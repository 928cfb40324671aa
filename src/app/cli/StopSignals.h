#pragma once

#include "common/UniqueFd.h"

#include <QObject>
#include <csignal>
#include <cstddef>
#include <memory>

class QSocketNotifier;

namespace kiv {

// Turns SIGINT, SIGTERM and SIGHUP (the terminal closed) into a Qt signal on
// the event loop (through a self-pipe, the only safe way out of a signal
// handler), so that a command can end cleanly; and SIGPIPE too when asked
// (the reader of the standard output went away): the write that raised it
// fails with EPIPE. On Windows the console's events stand for them: Ctrl-C
// and Ctrl-Break for SIGINT, the console closed for SIGHUP, a log-off or
// shut-down for SIGTERM. One at a time; the previous handlers come back when it goes.
class StopSignals : public QObject {
    Q_OBJECT
public:
    enum class LostOutput { Ignored, Stops };
    // The number that stands for a lost standard output: SIGPIPE, where there is one.
#ifdef SIGPIPE
    static constexpr int kLostOutput = SIGPIPE;
#else
    static constexpr int kLostOutput = 13;
#endif

    explicit StopSignals(LostOutput lostOutput = LostOutput::Ignored, QObject* parent = nullptr);
    ~StopSignals() override;

    // The first stop signal that came, 0 while none did: also while no event
    // loop runs (a check that blocks), when stopRequested has not come yet.
    int pending() const;
    // "SIGINT", "SIGTERM", "SIGHUP", or "signal N".
    static QString name(int signalNumber);

Q_SIGNALS:
    void stopRequested(int signalNumber);

private:
    void drain();

    std::size_t watched_;
    UniqueFd readEnd_;
    UniqueFd writeEnd_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kiv
