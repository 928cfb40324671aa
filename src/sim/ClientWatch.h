#pragma once

#include "common/UniqueFd.h"

#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

namespace kiv::sim {

// A client that is killed cannot take back its exclusive hold (TIOCEXCL) on
// the pty, and the flag outlives its descriptor while the meter holds the
// slave: every later open would fail. This watches the clients' closes of the
// slave and, once one has closed and none holds the lock that kivmeter takes,
// ends any such hold, so that the meter serves the next client. Where the
// system has no such hold (Windows) it does nothing.
class ClientWatch : public QObject {
public:
    // holder: the meter's own descriptor of the slave, path its name; both
    // outlive the watch.
    ClientWatch(int holder, const QString& path, QObject* parent = nullptr);
    ~ClientWatch() override;

private:
    void clientClosed();

    int holder_;
    UniqueFd closes_; // inotify: a client closed the slave
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace kiv::sim
