/*
 * Opens a file by path through the POSIX calls and hands out a descriptor that the other two
 * functions take.
 */
#include "ReadOnlyFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kiv {

UniqueFd ReadOnlyFile::open(const QString& path) {
    return UniqueFd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
}

bool ReadOnlyFile::isRegular(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

std::int64_t ReadOnlyFile::readAt(int fd, std::int64_t position, void* into, std::size_t size) {
    for (;;) {
        const ssize_t n = ::pread(fd, into, size, static_cast<off_t>(position));
        // Only an interrupted call is repeated, with unchanged arguments, as pread leaves the
        // descriptor's own position alone.
        if (n >= 0 || errno != EINTR) {
            return n;
        }
    }
}

} // namespace kiv
