/*
 * Stores its own copy of each frame, since a view owns no bytes.
 */
#include "RecordingFramePort.h"

namespace kiv {

FrameOutcome RecordingFramePort::exchange(QByteArrayView frame) {
    frames_.append(frame.toByteArray());
    return {.end = FrameOutcome::End::Answered, .reply = "OK", .tries = 1};
}

} // namespace kiv
