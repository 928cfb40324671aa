#include "ReadOnlyFile.h"

#include <QDir>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

namespace kiv {

// Opening a pipe or a device here does not wait; the kind is asked afterwards.
UniqueFd ReadOnlyFile::open(const QString& path) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    return UniqueFd(::_wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT));
}

bool ReadOnlyFile::isRegular(int fd) {
    struct _stat64 info {};
    return ::_fstat64(fd, &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG;
}

// The descriptor is the caller's alone, so a seek before the read serves as pread.
std::int64_t ReadOnlyFile::readAt(int fd, std::int64_t position, void* into, std::size_t size) {
    if (::_lseeki64(fd, position, SEEK_SET) < 0) {
        return -1;
    }
    return ::_read(fd, into, static_cast<unsigned>(qMin<std::size_t>(size, 1U << 30)));
}

} // namespace kiv
