#include "OutputFile.h"

#include "FileKind.h"
#include "KivError.h"
#include "SystemErrorText.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <io.h>

namespace kiv {
namespace {

[[noreturn]] void refuse(const QString& detail) {
    throw KivError(QCoreApplication::translate("OutputFile", "无法写入输出文件!\n%1").arg(detail));
}

} // namespace

// "-" is the standard output; Windows has no names that lead to the streams.
std::optional<int> OutputFile::standardStream(const QString& path) {
    return path == u'-' ? std::optional<int>(1) : std::nullopt;
}

QString OutputFile::shownName(const QString& path) {
    return path == u'-' ? QCoreApplication::translate("OutputFile", "the standard output") : path;
}

QString OutputFile::writtenNote(const QString& path) {
    return standardStream(path) ? QString()
                                : QCoreApplication::translate("OutputFile", "wrote %1\n").arg(path);
}

int OutputFile::writeAll(int fd, const QByteArray& data) {
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const unsigned chunk = static_cast<unsigned>(qMin<qsizetype>(left, 1 << 30));
        const int n = ::_write(fd, next, chunk);
        if (n < 0) {
            return errno;
        }
        next += n;
        left -= n;
    }
    return 0;
}

void OutputFile::checkTarget(const QString& path) {
    if (standardStream(path)) {
        return;
    }
    if (const auto why = FileKind::notRegular(path)) {
        refuse(QCoreApplication::translate("OutputFile",
                                           "%1: it is left as it is and nothing was written")
                   .arg(*why));
    }
}

// Qt's save file is the same pattern on this system: a temporary file beside
// the target, flushed to the disk, then moved over it in one step.
void OutputFile::write(const QString& path, const QByteArray& data) {
    if (const auto fd = standardStream(path)) {
        std::fflush(stdout);
        if (const int error = writeAll(*fd, data); error != 0) {
            refuse(QCoreApplication::translate("OutputFile", "%1 cannot be written: %2")
                       .arg(shownName(path), SystemErrorText::of(error)));
        }
        return;
    }
    checkTarget(path);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        refuse(QCoreApplication::translate("OutputFile", "%1 cannot be written: %2")
                   .arg(path, file.errorString()));
    }
    if (file.write(data) != data.size() || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        refuse(QCoreApplication::translate("OutputFile",
                                           "%1 cannot be written: %2; it is left as it was")
                   .arg(path, why));
    }
}

} // namespace kiv
