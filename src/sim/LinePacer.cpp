/*
 * Works out byte times: each byte waits until the line is free.
 */
#include "LinePacer.h"

#include <algorithm>

namespace kiv::sim {

double LinePacer::through(double atMs) {
    freeAtMs_ = std::max(atMs, freeAtMs_) + characterMs_;
    return freeAtMs_;
}

} // namespace kiv::sim
