/*
 * Returns at once for zero or negative times and leaves real waits to EventLoopWait.
 */
#include "WaitWithMessages.h"

#include "EventLoopWait.h"

namespace kiv {

void WaitWithMessages(int ms) {
    if (ms <= 0) {
        return;
    }
    EventLoopWait().waitFor(ms);
}

} // namespace kiv
