/*
 * Closes the descriptor held, if any, before taking over another.
 */
#include "UniqueFd.h"

#include <unistd.h>

namespace kiv::sim {

void UniqueFd::reset(int fd) {
    if (fd_ >= 0) {
        ::close(fd_);
    }
    fd_ = fd;
}

} // namespace kiv::sim
