/*
 * Opens a file for reading and fetches byte ranges from it by position. An open that fails gives
 * an unopened object without a problem text, while something other than a regular file gives one
 * with it.
 */
#include "FontFile.h"

#include "common/ReadOnlyFile.h"

#include <QCoreApplication>

namespace kiv {

FontFile::FontFile(UniqueFd fd, QString problem)
    : fd_(std::move(fd)), problem_(std::move(problem)) {}

FontFile FontFile::open(const QString& path) {
    UniqueFd fd = ReadOnlyFile::open(path);
    if (!fd.valid()) {
        return FontFile(UniqueFd(), {});
    }
    if (!ReadOnlyFile::isRegular(fd.get())) {
        return FontFile(
            UniqueFd(),
            QCoreApplication::translate("FontFile", "%1 is not a regular file").arg(path));
    }
    return FontFile(std::move(fd), {});
}

bool FontFile::read(std::int64_t position, std::span<std::uint8_t> area) const {
    std::size_t done = 0;
    // One read may bring fewer bytes than asked, so the loop goes on from where the last one
    // stopped.
    while (done < area.size()) {
        const std::int64_t n =
            ReadOnlyFile::readAt(fd_.get(), position + static_cast<std::int64_t>(done),
                                 area.data() + done, area.size() - done);
        // Zero means the end of the file, which fails here just as an error does.
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace kiv
