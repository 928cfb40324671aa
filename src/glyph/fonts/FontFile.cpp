#include "FontFile.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kiv {

FontFile::FontFile(UniqueFd fd, QString problem)
    : fd_(std::move(fd)), problem_(std::move(problem)) {}

FontFile FontFile::open(const QString& path) {
    UniqueFd fd(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        return FontFile(UniqueFd(), {});
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return FontFile(UniqueFd(), QStringLiteral("%1 is not a regular file").arg(path));
    }
    return FontFile(std::move(fd), {});
}

bool FontFile::read(std::int64_t position, std::span<std::uint8_t> area) const {
    std::size_t done = 0;
    while (done < area.size()) {
        const ssize_t n = ::pread(fd_.get(), area.data() + done, area.size() - done,
                                  static_cast<off_t>(position + static_cast<std::int64_t>(done)));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace kiv
