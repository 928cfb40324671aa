#pragma once

#include "common/UniqueFd.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace kiv::test {

// The program's end of the line in these tests: the pty slave, raw, read on
// the event loop so that the simulator serves while a test waits here.
class MeterLine {
public:
    explicit MeterLine(const QString& path);

    void send(const QByteArray& bytes);
    // Runs the event loop until at least count bytes have arrived since the
    // last take(); false when the deadline passed first.
    bool waitForBytes(qsizetype count, int timeoutMs = 10000);
    // Runs the event loop until the far end hangs up.
    bool waitForHangUp(int timeoutMs = 10000);
    // The bytes received so far, which are then forgotten.
    QByteArray take() { return std::exchange(received_, {}); }

private:
    void readAvailable();

    UniqueFd fd_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QByteArray received_;
    bool hungUp_ = false;
};

} // namespace kiv::test
