/*
 * Holds the output file's messages, its target check and its writing to a standard stream. These
 * build on standardStream() and writeAll(), and their failures end in refuse(), which puts the
 * common headline above the detail.
 */
#include "OutputFile.h"

#include "FileKind.h"
#include "KivError.h"
#include "SystemErrorText.h"

#include <QCoreApplication>
#include <cstdio>

namespace kiv {

void OutputFile::refuse(const QString& detail) {
    throw KivError(QCoreApplication::translate("OutputFile", "无法写入输出文件!\n%1").arg(detail));
}

QString OutputFile::shownName(const QString& path) {
    return path == u'-' ? QCoreApplication::translate("OutputFile", "the standard output") : path;
}

QString OutputFile::writtenNote(const QString& path) {
    return standardStream(path) ? QString()
                                : QCoreApplication::translate("OutputFile", "wrote %1\n").arg(path);
}

void OutputFile::writeToStream(int fd, const QString& path, const QByteArray& data) {
    // writeAll() bypasses stdio's buffers, so without these flushes text printed earlier could
    // come out after the data.
    std::fflush(stdout);
    std::fflush(stderr);
    if (const int error = writeAll(fd, data); error != 0) {
        refuse(QCoreApplication::translate("OutputFile", "%1 cannot be written: %2")
                   .arg(shownName(path), SystemErrorText::of(error)));
    }
}

void OutputFile::checkTarget(const QString& path) {
    // Asked first, because a stream may well be a pipe or a terminal, which the check for a
    // regular file would turn away.
    if (standardStream(path)) {
        return;
    }
    if (const auto why = FileKind::notRegular(path)) {
        refuse(QCoreApplication::translate("OutputFile",
                                           "%1: it is left as it is and nothing was written")
                   .arg(*why));
    }
}

} // namespace kiv
