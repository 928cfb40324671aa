/*
 * Looks at what a path names and, when that exists but is not a regular file, returns a sentence
 * saying what it is. For a folder "data" that is "data is a folder, not a regular file".
 */
#include "FileKind.h"

#include <QCoreApplication>
#include <QFile>
#include <sys/stat.h>

namespace kiv {

std::optional<QString> FileKind::notRegular(const QString& path) {
    // The word struct is needed because stat is also the name of the function.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode)) {
        // What cannot be looked at is left to the open or the write, which says why.
        return std::nullopt;
    }
    // Stays as the answer when none of the tests below matches.
    QString kind = QCoreApplication::translate("FileKind", "something other than a file");
    if (S_ISDIR(info.st_mode)) {
        kind = QCoreApplication::translate("FileKind", "a folder");
    } else if (S_ISFIFO(info.st_mode)) {
        kind = QCoreApplication::translate("FileKind", "a FIFO");
    } else if (S_ISCHR(info.st_mode)) {
        kind = QCoreApplication::translate("FileKind", "a character device");
    } else if (S_ISBLK(info.st_mode)) {
        kind = QCoreApplication::translate("FileKind", "a block device");
    } else if (S_ISSOCK(info.st_mode)) {
        kind = QCoreApplication::translate("FileKind", "a socket");
    }
    return QCoreApplication::translate("FileKind", "%1 is %2, not a regular file").arg(path, kind);
}

} // namespace kiv
