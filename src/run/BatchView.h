#pragma once

namespace kiv {

struct BatchItemResult;

// What a batch shows while it sends: one progress across the frames of all
// its items and the fate of each item as it comes.
class BatchView {
public:
    virtual ~BatchView() = default;
    // From the first frame to the batch's end, whatever ends it; the window
    // locks the port command meanwhile.
    virtual void setSending(bool sending) = 0;
    // Frames done of all the batch's frames; a frame counts once, however
    // many tries it takes.
    virtual void setProgress(int framesDone, int framesTotal) = 0;
    // The item is about to be sent.
    virtual void itemStarted(int index) = 0;
    // The item's result, once it is known: after its last frame, or, for one
    // that is not tried, when that is decided.
    virtual void itemEnded(int index, const BatchItemResult& result) = 0;
};

} // namespace kiv
