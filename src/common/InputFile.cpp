/*
 * Reads a named file or the standard input whole into memory, up to a limit. A regular file that
 * is too large is refused by its size before any reading; a pipe, a device or a file that grows
 * meanwhile is caught by the count kept in the read loop. Failures are raised as KivError with the
 * shown name.
 */
#include "InputFile.h"

#include "KivError.h"
#include "SystemErrorText.h"
#include "UniqueFd.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kiv {
namespace {

[[noreturn]] void tooLarge(const QString& path, qint64 limit) {
    // The limit is shown in whole MiB: the default of 16777216 bytes reads as 16.
    throw KivError(QCoreApplication::translate(
                       "InputFile", "%1 is refused: it holds more than %2 MiB, the most a sheet or "
                                    "an address list is read to")
                       .arg(InputFile::shownName(path))
                       .arg(limit / (1024 * 1024)));
}

[[noreturn]] void unreadable(const QString& path, int error) {
    throw KivError(QCoreApplication::translate("InputFile", "%1 cannot be read: %2")
                       .arg(InputFile::shownName(path), SystemErrorText::of(error)));
}

} // namespace

QString InputFile::shownName(const QString& path) {
    return path == u'-' ? QCoreApplication::translate("InputFile", "the standard input") : path;
}

QByteArray InputFile::read(const QString& path, qint64 limit) {
    // Stays empty for the standard input, which is therefore not closed here.
    UniqueFd opened;
    int fd = STDIN_FILENO;
    if (path != u'-') {
        opened.reset(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
        if (!opened.valid()) {
            unreadable(path, errno);
        }
        fd = opened.get();
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > limit) {
        tooLarge(path, limit);
    }
    QByteArray data;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal that arrives before any data is no failure, so the read is tried again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            unreadable(path, errno);
        }
        if (n == 0) {
            return data;
        }
        // Checked before the append, so data never grows past the limit; a file of exactly limit
        // bytes is still accepted.
        if (data.size() + n > limit) {
            tooLarge(path, limit);
        }
        data.append(chunk, n);
    }
}

} // namespace kiv
