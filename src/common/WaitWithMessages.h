#pragma once

namespace kiv {

// Returns after at least ms milliseconds, serving the event loop meanwhile
// (timers, sockets, input), without spinning. 0 returns at once.
void WaitWithMessages(int ms);

} // namespace kiv
