#pragma once

#include "FrameOutcome.h"

#include <QByteArrayView>

namespace kiv {

// The serial line as the cell senders use it: one call a frame. The port
// keeps its own pace and its own rule for which bytes answer which frame; it
// makes the frame's tries and settles the line between them, so nothing above
// it counts tries or reads replies.
class FramePort {
public:
    virtual ~FramePort() = default;

    // Whether the line is there: a hang-up closes the port in the middle of a run.
    virtual bool portOpen() const = 0;
    // Sends the frame (its bytes up to and with the CR) and returns when it is
    // answered, or cannot be, serving the event loop meanwhile.
    virtual FrameOutcome exchange(QByteArrayView frame) = 0;
};

} // namespace kiv
