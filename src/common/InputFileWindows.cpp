/*
 * Reads a named file or the standard input whole through QFile, up to a limit. Both sources share
 * one read that asks for slightly more than is allowed, and the size of what comes back decides
 * between returning the data and raising KivError.
 */
#include "InputFile.h"

#include "KivError.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace kiv {

QString InputFile::shownName(const QString& path) {
    return path == u'-' ? QCoreApplication::translate("InputFile", "the standard input") : path;
}

QByteArray InputFile::read(const QString& path, qint64 limit) {
    QFile file;
    // The comma expression sets the name before the open; the standard input is opened from its
    // stdio handle and has no name to set.
    const bool opened = path == u'-' ? file.open(stdin, QIODevice::ReadOnly)
                                     : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        throw KivError(QCoreApplication::translate("InputFile", "%1 cannot be read: %2")
                           .arg(shownName(path), file.errorString()));
    }
    // One byte past the limit shows that there is more.
    const QByteArray data = file.read(limit + 1);
    if (data.size() > limit) {
        throw KivError(QCoreApplication::translate(
                           "InputFile",
                           "%1 is refused: it holds more than %2 MiB, the most a sheet "
                           "or an address list is read to")
                           .arg(shownName(path))
                           .arg(limit / (1024 * 1024)));
    }
    return data;
}

} // namespace kiv
