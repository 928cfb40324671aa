#pragma once

#include <QString>
#include <optional>

namespace kiv {

// What a path names, found by stat() before anything opens it: opening a FIFO
// would block until someone writes to it, and renaming over a device or a
// FIFO would replace it with a plain file.
class FileKind {
public:
    // Nothing when path names a regular file (links followed) or nothing at
    // all; else why it cannot serve as one: "PATH is a FIFO, not a regular file".
    static std::optional<QString> notRegular(const QString& path);
};

} // namespace kiv
