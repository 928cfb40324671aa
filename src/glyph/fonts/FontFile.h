#pragma once

#include "common/UniqueFd.h"

#include <QString>
#include <cstdint>
#include <span>

namespace kiv {

// One glyph file of a font folder, opened for one record. The open does not
// wait: a FIFO or a device in the file's place would otherwise hold the run
// (and the port) until someone writes to it; what is not a regular file is
// refused instead.
class FontFile {
public:
    static FontFile open(const QString& path);

    bool isOpen() const { return fd_.valid(); }
    // Why a file that was there to open is refused; empty otherwise.
    const QString& problem() const { return problem_; }

    // Reads exactly the area's size from the position; anything less, a read
    // past the end among it, is a failed read.
    bool read(std::int64_t position, std::span<std::uint8_t> area) const;

private:
    FontFile(UniqueFd fd, QString problem);

    UniqueFd fd_;
    QString problem_;
};

} // namespace kiv
