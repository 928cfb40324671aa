#pragma once

namespace kiv {

// Where a run's frames go: to the meter, or, for a dry run, nowhere. A dry run
// checks everything a real one checks, makes its frames with the same cell
// sender, opens no port and stores nothing.
enum class Delivery { Meter, DryRun };

} // namespace kiv
