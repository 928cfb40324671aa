#pragma once

#include <QString>
#include <optional>

namespace kiv {

// How long a frame waits before its reply is judged.
enum class Pace {
    Fixed, // the whole frame wait after the frame has left the port, as the meter's makers ask
    Reply, // on as soon as the reply is complete; the frame wait is the ceiling
};

struct FramePacing {
    static constexpr int kMeterPaceMs = 800;

    Pace pace = Pace::Fixed;
    // Fixed: the wait after each frame. Reply: the most a reply may take.
    int frameWaitMs = kMeterPaceMs;
    // At least this long from a frame's last reply byte to the next frame, for
    // meters that store only after they have answered.
    int minGapMs = 0;
    // How often a frame without a complete reply is sent again, identical,
    // before it counts as unanswered; 0 keeps the rule that the first
    // unanswered frame ends the run. A write frame is idempotent: the same
    // four bytes to the same address.
    int retries = 0;
    static constexpr int kMostRetries = 10;

    bool operator==(const FramePacing&) const = default;
};

QString paceName(Pace pace);
std::optional<Pace> paceFromName(const QString& name);

} // namespace kiv
