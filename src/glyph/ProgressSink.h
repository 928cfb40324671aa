#pragma once

namespace kiv {

// The progress bar as the cell senders see it: advanced once per frame.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void advanceProgress(int step) = 0;
};

} // namespace kiv
