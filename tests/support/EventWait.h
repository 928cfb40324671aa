#pragma once

#include <chrono>
#include <functional>

namespace kiv::test {

// Runs the event loop until condition holds or the limit has passed; returns
// whether it held. Timers and socket notifiers fire meanwhile.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

} // namespace kiv::test
