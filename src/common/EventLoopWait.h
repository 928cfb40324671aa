#pragma once

class QEventLoop;

namespace kiv {

// Serves the event loop for a time, without spinning, until the time has
// passed or someone ends the wait early. A handler that quits every loop (the
// program ending) does not cut the wait short.
class EventLoopWait {
public:
    EventLoopWait() = default;
    EventLoopWait(const EventLoopWait&) = delete;
    EventLoopWait& operator=(const EventLoopWait&) = delete;

    // Returns after ms milliseconds, or as soon as end() was called.
    void waitFor(int ms);
    // Ends the wait under way, and any later one before it starts.
    void end();
    bool ended() const { return ended_; }
    // Makes the object ready for another wait.
    void reset() { ended_ = false; }

private:
    bool ended_ = false;
    QEventLoop* loop_ = nullptr;
};

} // namespace kiv
