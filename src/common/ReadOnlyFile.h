#pragma once

#include "UniqueFd.h"

#include <QString>
#include <cstddef>
#include <cstdint>

namespace kiv {

// A file opened for reading without waiting: a FIFO or a device in its place
// would otherwise hold the program up until someone writes to it. Whether it
// is a regular file is for the caller to ask.
class ReadOnlyFile {
public:
    // An invalid descriptor, errno set, when it cannot be opened.
    static UniqueFd open(const QString& path);
    static bool isRegular(int fd);
    // Up to size bytes from position on: their count, 0 at the end, -1 on
    // failure (errno set). Goes on after a signal.
    static std::int64_t readAt(int fd, std::int64_t position, void* into, std::size_t size);
};

} // namespace kiv
