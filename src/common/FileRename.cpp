/*
 * Moves a file to a name only if that name is free, in one kernel call where the file system
 * supports it and by way of a hard link otherwise. Flushing the folder is a separate call, to be
 * made after the move.
 */
#include "FileRename.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace kiv {

int FileRename::noReplace(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return 0;
    }
    // These two errors mean that the flag or the call is not supported, so only they lead to the
    // fallback; EEXIST, for one, goes straight back to the caller.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without the flag: link() refuses an existing name as well.
    if (::link(source.constData(), target.constData()) != 0) {
        return errno;
    }
    ::unlink(source.constData());
    return 0;
}

void FileRename::syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace kiv
