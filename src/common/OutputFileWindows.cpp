#include "OutputFile.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cerrno>
#include <io.h>

namespace kiv {

// "-" is the standard output; Windows has no names that lead to the streams.
std::optional<int> OutputFile::standardStream(const QString& path) {
    return path == u'-' ? std::optional<int>(1) : std::nullopt;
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

// Qt's save file is the same pattern on this system: a temporary file beside
// the target, flushed to the disk, then moved over it in one step.
void OutputFile::write(const QString& path, const QByteArray& data) {
    if (const auto fd = standardStream(path)) {
        writeToStream(*fd, path, data);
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
