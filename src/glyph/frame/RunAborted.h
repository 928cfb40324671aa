#pragma once

#include <stdexcept>

namespace kiv {

// Ends a run between two frames: its message has been shown already (or the
// operator asked to stop), so nothing more is sent and nothing is stored.
class RunAborted : public std::runtime_error {
public:
    enum class Reason { NoReply, GlyphUnreadable, Stopped, LineLost };

    explicit RunAborted(Reason reason) : std::runtime_error("run aborted"), reason_(reason) {}
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

} // namespace kiv
