#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kiv {

// A file written for the operator (a CSV, a picture, the generated fonts). It
// is written whole beside its target, synced and then renamed over it, so that
// it is there complete or not at all; a full disk leaves the target as it
// was. Only a regular file is replaced, and it keeps its mode and owner:
// anything else in its place (a device, a FIFO, a socket, a folder) is refused
// and left alone. A link is followed, and the file it leads to is written.
// A name that leads to the standard output or error ("-", /dev/stdout,
// /proc/self/fd/2, a link to them, or the very file the output goes to) is
// that stream: the data is written to it as it is, and whatever it points at
// (a file that a shell opened for appending, a pipe, a terminal) stays.
class OutputFile {
public:
    // The descriptor of the standard stream that path leads to, if it does.
    static std::optional<int> standardStream(const QString& path);
    // The path as a message names it: "the standard output" for "-".
    static QString shownName(const QString& path);

    // Raises KivError when path names something that is not a regular file
    // nor a standard stream.
    static void checkTarget(const QString& path);
    // Raises KivError, the target unchanged, when the file cannot be written.
    static void write(const QString& path, const QByteArray& data);
    // What a command says once write() is done: "wrote FILE", or nothing for
    // a standard stream, where the data itself stands.
    static QString writtenNote(const QString& path);
    // Writes all of data to fd, going on after a signal: 0, or the errno of
    // the first write that failed.
    static int writeAll(int fd, const QByteArray& data);

private:
    // Raises KivError: the system's message, then detail.
    [[noreturn]] static void refuse(const QString& detail);
    // Writes data to a standard stream after what the program wrote to it
    // through stdio.
    static void writeToStream(int fd, const QString& path, const QByteArray& data);
};

} // namespace kiv
