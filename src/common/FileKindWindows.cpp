#include "FileKind.h"

#include <QCoreApplication>
#include <QDir>
#include <sys/stat.h>

namespace kiv {

// Devices (NUL, CON, COM1) and pipes stat as such here; links are followed.
std::optional<QString> FileKind::notRegular(const QString& path) {
    struct _stat64 info {};
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    if (::_wstat64(name.c_str(), &info) != 0 || (info.st_mode & _S_IFMT) == _S_IFREG) {
        // What cannot be looked at is left to the open or the write, which says why.
        return std::nullopt;
    }
    QString kind = QCoreApplication::translate("FileKind", "something other than a file");
    if ((info.st_mode & _S_IFMT) == _S_IFDIR) {
        kind = QCoreApplication::translate("FileKind", "a folder");
    } else if ((info.st_mode & _S_IFMT) == _S_IFIFO) {
        kind = QCoreApplication::translate("FileKind", "a pipe");
    } else if ((info.st_mode & _S_IFMT) == _S_IFCHR) {
        kind = QCoreApplication::translate("FileKind", "a device");
    }
    return QCoreApplication::translate("FileKind", "%1 is %2, not a regular file").arg(path, kind);
}

} // namespace kiv
