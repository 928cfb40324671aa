#pragma once

#include <QByteArray>
#include <QString>

namespace kiv {

// A file written for the operator (a CSV, a picture, the generated fonts). It
// is written whole beside its target, synced and then renamed over it, so that
// it is there complete or not at all; a full disk leaves the target as it
// was. Only a regular file is replaced, and it keeps its mode and owner:
// anything else in its place (a device, a FIFO, a socket, a folder) is refused
// and left alone. A link is followed, and the file it leads to is written.
class OutputFile {
public:
    // Raises KivError when path names something that is not a regular file.
    static void checkTarget(const QString& path);
    // Raises KivError, the target unchanged, when the file cannot be written.
    static void write(const QString& path, const QByteArray& data);
    // Writes all of data to fd, going on after a signal: 0, or the errno of
    // the first write that failed.
    static int writeAll(int fd, const QByteArray& data);
};

} // namespace kiv
