#pragma once

#include <QByteArray>
#include <cstdint>

namespace kiv {

// The serial line as the cell senders use it. The port keeps its own pace: it
// is given how long a frame waits for its reply once, not with every frame.
class FramePort {
public:
    virtual ~FramePort() = default;

    // Whether the line is there: a hang-up closes the port in the middle of a run.
    virtual bool portOpen() const = 0;
    // Writes bytes 0 to lastIndex; false when the port is not open.
    virtual bool SendBytes(const std::uint8_t* bytes, int lastIndex) = 0;
    // Drops whatever is waiting, so that only an answer to the next frame counts.
    virtual void discardInput() = 0;
    // Returns when the frame just written has had its time for an answer, as
    // the port's pace says, serving the event loop meanwhile.
    virtual void awaitReply() = 0;
    // What has arrived for the frame since the last discard; the highest index of
    // that block, or -1 when nothing arrived.
    virtual int ReceiveFreshBytes(const QByteArray*& bytes) = 0;
    // Whether the line went away under the sender (the port closed itself on a
    // hang-up and has told the operator so).
    virtual bool lineLost() { return false; }

    // How often a frame without a complete reply is sent again, as the port's
    // pace says.
    virtual int retries() const { return 0; }
    // Before a frame goes out again: reads and drops whatever still comes for
    // the earlier try until the line has been quiet for the reply gap, so that
    // a late answer to that try is never taken for the next one's. The next
    // SendBytes is the frame's next try.
    virtual void settleForRetry() {}
};

} // namespace kiv
