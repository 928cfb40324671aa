#include "OutputFile.h"

#include "FileKind.h"
#include "KivError.h"
#include "SystemErrorText.h"

#include <QSaveFile>
#include <cerrno>
#include <io.h>

namespace kiv {
namespace {

[[noreturn]] void refuse(const QString& detail) {
    throw KivError(QStringLiteral("无法写入输出文件!\n%1").arg(detail));
}

} // namespace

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
    if (const auto why = FileKind::notRegular(path)) {
        refuse(*why + QStringLiteral(": it is left as it is and nothing was written"));
    }
}

// Qt's save file is the same pattern on this system: a temporary file beside
// the target, flushed to the disk, then moved over it in one step.
void OutputFile::write(const QString& path, const QByteArray& data) {
    checkTarget(path);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        refuse(QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()));
    }
    if (file.write(data) != data.size() || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        refuse(QStringLiteral("%1 cannot be written: %2; it is left as it was").arg(path, why));
    }
}

} // namespace kiv
