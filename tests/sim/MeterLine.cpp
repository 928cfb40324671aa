/*
 * Opens the slave side of a pty raw and non-blocking and plays the program's end of the line. A
 * notifier collects incoming bytes while the event loop runs. The waits run that loop, and so does
 * send() when the line is full, so a simulator in the same thread can go on working.
 */
#include "MeterLine.h"

#include "support/EventWait.h"

#include "common/KivError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cerrno>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace kiv::test {

MeterLine::MeterLine(const QString& path)
    : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
    if (!fd_.valid()) {
        throw KivError(QStringLiteral("cannot open ") + path);
    }
    termios t{};
    ::tcgetattr(fd_.get(), &t);
    ::cfmakeraw(&t);
    ::tcsetattr(fd_.get(), TCSANOW, &t);
    notifier_ = std::make_unique<QSocketNotifier>(fd_.get(), QSocketNotifier::Read);
    // The connection captures this, so the object must stay where it was built.
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readAvailable(); });
}

void MeterLine::send(const QByteArray& bytes) {
    qsizetype done = 0;
    // Covers the whole send, not each write, and is looked at only when no byte could be written.
    QDeadlineTimer deadline(10000);
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_.get(), bytes.constData() + done,
                                  static_cast<std::size_t>(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            throw KivError(QStringLiteral("write to the meter failed"));
        } else if (deadline.hasExpired()) {
            throw KivError(QStringLiteral("the meter does not read"));
        } else {
            QCoreApplication::processEvents(); // the meter drains its side on the event loop
        }
    }
}

void MeterLine::readAvailable() {
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(fd_.get(), buffer, sizeof buffer);
        if (n > 0) {
            received_.append(buffer, n);
            continue;
        }
        // Nothing more can be read for now; the notifier calls again when data waits.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            return;
        }
        hungUp_ = true; // EIO or end of file: the master is gone
        // A hung-up descriptor stays readable, so the notifier would otherwise fire without end.
        notifier_->setEnabled(false);
        return;
    }
}

bool MeterLine::waitForBytes(qsizetype count, int timeoutMs) {
    return waitUntil([&] { return received_.size() >= count; },
                     std::chrono::milliseconds(timeoutMs));
}

bool MeterLine::waitForHangUp(int timeoutMs) {
    return waitUntil([&] { return hungUp_; }, std::chrono::milliseconds(timeoutMs));
}

} // namespace kiv::test
