#include "ClientWatch.h"

#include <QFile>
#include <QSocketNotifier>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace kiv::sim {

ClientWatch::ClientWatch(int holder, const QString& path, QObject* parent)
    : QObject(parent), holder_(holder) {
    UniqueFd closes(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!closes.valid() || ::inotify_add_watch(closes.get(), QFile::encodeName(path).constData(),
                                               IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
        // Without it the meter serves as before; only a killed client's hold stays.
        return;
    }
    closes_ = std::move(closes);
    notifier_ = std::make_unique<QSocketNotifier>(closes_.get(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &ClientWatch::clientClosed);
}

ClientWatch::~ClientWatch() {
    // The notifier goes before the descriptor it watches.
    notifier_.reset();
}

void ClientWatch::clientClosed() {
    char events[4096];
    while (::read(closes_.get(), events, sizeof events) > 0) {
    }
    int exclusive = 0;
    if (holder_ < 0 || ::ioctl(holder_, TIOCGEXCL, &exclusive) != 0 || exclusive == 0) {
        return;
    }
    if (::flock(holder_, LOCK_EX | LOCK_NB) != 0) {
        return; // a client holds the line
    }
    // Let go before the flag: a new client may then wait on the flag, never on us.
    ::flock(holder_, LOCK_UN);
    ::ioctl(holder_, TIOCNXCL);
}

} // namespace kiv::sim
