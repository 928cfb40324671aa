#pragma once

#include <QByteArray>
#include <QString>

namespace kiv {

// A file a command reads whole: a sheet of channels, an address list. "-" is
// the standard input. It is read up to a limit, far above any such file, so
// that a device or a pipe without end (/dev/zero, a stream of noise) is
// refused by name instead of filling the memory.
class InputFile {
public:
    static constexpr qint64 kLimit = 16 * 1024 * 1024;

    // Raises KivError naming the file when it cannot be read or holds more
    // than limit bytes.
    static QByteArray read(const QString& path, qint64 limit = kLimit);
    // The path as a message names it: "the standard input" for "-".
    static QString shownName(const QString& path);
};

} // namespace kiv
