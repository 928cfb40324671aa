/*
 * Drives the master side of a pseudo-terminal with POSIX calls. Since the master is non-blocking,
 * write and read try the call first and wait in poll only when nothing moved, with one deadline
 * over the whole loop. The destructor closes the line through closeMaster, which may have been
 * called before.
 */
#include "PtyPair.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>

namespace kiv::test {

namespace {

// Gives zero when the time runs out. A hang-up counts as an event, so the caller tries again and
// gets the error from the call itself.
int waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    pollfd p{fd, events, 0};
    const int r = ::poll(&p, 1, static_cast<int>(deadline.remainingTime()));
    return r > 0 ? p.revents : 0;
}

} // namespace

PtyPair::PtyPair() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        // A constructor that throws never reaches the destructor, so the descriptor is closed
        // here.
        if (master_ >= 0) {
            ::close(master_);
        }
        throw std::runtime_error("no pseudo-terminal");
    }
    char name[128];
    if (::ptsname_r(master_, name, sizeof name) != 0) {
        ::close(master_);
        throw std::runtime_error("no pseudo-terminal name");
    }
    slavePath_ = QString::fromLocal8Bit(name);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair() {
    closeMaster();
}

void PtyPair::closeMaster() {
    if (master_ >= 0) {
        ::close(master_);
        master_ = -1;
    }
}

bool PtyPair::write(const QByteArray& data, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n =
            ::write(master_, data.constData() + done, static_cast<std::size_t>(data.size() - done));
        if (n > 0) {
            // A call may take only part of the data: if 6 of 10 bytes went, the next one starts at
            // offset 6.
            done += n;
        } else if ((n < 0 && errno != EAGAIN && errno != EINTR) || deadline.hasExpired() ||
                   !waitFor(master_, POLLOUT, deadline)) {
            return false;
        }
    }
    return true;
}

QByteArray PtyPair::read(qsizetype count, std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    QByteArray got;
    char buffer[4096];
    while (got.size() < count) {
        // Takes whatever is there, so with count 1 and 5 bytes waiting the result can hold all 5.
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            got.append(buffer, n);
        } else if ((n < 0 && errno != EAGAIN && errno != EINTR) || deadline.hasExpired() ||
                   !waitFor(master_, POLLIN, deadline)) {
            break;
        }
    }
    return got;
}

QByteArray PtyPair::drain() {
    QByteArray got;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        // An empty non-blocking master gives -1 with EAGAIN, which ends the loop.
        if (n <= 0) {
            return got;
        }
        got.append(buffer, n);
    }
}

} // namespace kiv::test
