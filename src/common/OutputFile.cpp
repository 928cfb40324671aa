/*
 * Writes an output file so that its name leads to the old content or the complete new one. write()
 * sends the data straight to a standard stream when the path leads to one. Otherwise it fills a
 * temporary file beside the target, gives it the old file's mode, syncs and closes it, and renames
 * it over the target. A step that fails once the temporary exists, up to the rename, removes it
 * and raises KivError.
 */
#include "OutputFile.h"

#include "FileKind.h"
#include "SystemErrorText.h"
#include "UniqueFd.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kiv {
namespace {

QString errorText(int error) {
    return SystemErrorText::of(error);
}

// The file that path leads to; the link itself is not replaced.
QString finalPath(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) {
        return path;
    }
    // canonicalFilePath() is empty for a file that does not exist, so a dangling link gives the
    // name it points to, and the new file is made there.
    return info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
}

mode_t newFileMode() {
    // umask() tells the old mask only by setting a new one, so it is put back at once. With a mask
    // of 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::optional<int> OutputFile::standardStream(const QString& path) {
    if (path == u'-') {
        return STDOUT_FILENO;
    }
    struct stat named {};
    if (::stat(QFile::encodeName(path).constData(), &named) != 0) {
        return std::nullopt;
    }
    // Device and inode together identify a file, so another name for the file a stream is
    // redirected to is recognised too. Standard output is tried first and wins when both streams
    // lead to the same place.
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(fd, &open) == 0 && open.st_dev == named.st_dev && open.st_ino == named.st_ino) {
            return fd;
        }
    }
    return std::nullopt;
}

int OutputFile::writeAll(int fd, const QByteArray& data) {
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, next, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // A write may take only part of the data: if 60 of 100 bytes are taken, the next round
        // writes the last 40.
        next += n;
        left -= n;
    }
    return 0;
}

void OutputFile::write(const QString& path, const QByteArray& data) {
    if (const auto fd = standardStream(path)) {
        writeToStream(*fd, path, data);
        return;
    }
    checkTarget(path);
    const QString target = finalPath(path);
    const QByteArray targetName = QFile::encodeName(target);
    const QFileInfo info(target);
    // It lies in the target's own folder because rename() cannot cross file systems. For
    // /tmp/a.csv the pattern is /tmp/.a.csv.XXXXXX, and mkostemp() puts the chosen name into this
    // buffer.
    QByteArray temporary = QFile::encodeName(info.absolutePath()) + "/." +
                           QFile::encodeName(info.fileName()) + ".XXXXXX";
    UniqueFd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid()) {
        refuse(QCoreApplication::translate("OutputFile", "%1 cannot be written: %2")
                   .arg(path, errorText(errno)));
    }
    // Does not return, since refuse() throws; the code after each check runs only when the step
    // succeeded.
    const auto fail = [&](int error) {
        fd.reset();
        ::unlink(temporary.constData());
        refuse(QCoreApplication::translate("OutputFile",
                                           "%1 cannot be written: %2; it is left as it was")
                   .arg(path, errorText(error)));
    };
    struct stat old {};
    mode_t mode = newFileMode();
    if (::stat(targetName.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
        // The owner as well, where this user may set it (root may; others keep their own).
        [[maybe_unused]] const int owned = ::fchown(fd.get(), old.st_uid, old.st_gid);
    }
    if (const int error = writeAll(fd.get(), data); error != 0) {
        fail(error);
    }
    // The mode comes after the change of owner and the write, either of which can clear the
    // set-user-ID and set-group-ID bits. The sync comes before the rename, so that the name does
    // not lead to data still missing from the disk.
    if (::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0) {
        fail(errno);
    }
    // The close is the last word on a write that the file system deferred.
    if (::close(fd.release()) != 0) {
        // fd gave up the descriptor for the close, so the reset in fail() does not close it a
        // second time.
        fail(errno);
    }
    if (const auto why = FileKind::notRegular(target)) {
        // Something else took the name meanwhile; it is not replaced either.
        ::unlink(temporary.constData());
        refuse(QCoreApplication::translate("OutputFile",
                                           "%1: it is left as it is and nothing was written")
                   .arg(*why));
    }
    if (::rename(temporary.constData(), targetName.constData()) != 0) {
        fail(errno);
    }
    // Syncing the folder makes the rename itself durable. The new file is already in place, so a
    // folder that cannot be opened raises nothing.
    UniqueFd folder(::open(QFile::encodeName(info.absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) {
        ::fsync(folder.get());
    }
}

} // namespace kiv
