#include "FileRename.h"

#include <QDir>
#include <cerrno>
#include <windows.h>

namespace kiv {

// Without MOVEFILE_REPLACE_EXISTING the move refuses a name that is taken;
// write-through returns only once the move is on the disk.
int FileRename::noReplace(const QString& from, const QString& to) {
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    if (MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    switch (GetLastError()) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return EEXIST;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EACCES;
    default:
        return EIO;
    }
}

// The moves were written through already.
void FileRename::syncFolder(const QString&) {}

} // namespace kiv
