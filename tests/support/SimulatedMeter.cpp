/*
 * Opens the simulator's pseudo-terminal on construction, so path() is ready at once, and renders a
 * field from the 64 bytes of display memory that start at its address.
 */
#include "SimulatedMeter.h"

#include "EventWait.h"

#include <QEventLoop>
#include <QTimer>

namespace kiv::test {

SimulatedMeter::SimulatedMeter(sim::MeterOptions options) : meter_(std::move(options)) {
    meter_.openPty();
}

Bitmap SimulatedMeter::field(DisplayModel model, FieldKind kind, std::uint16_t address) const {
    return renderField(memory().range(address, 64).first<64>(), model, kind);
}

bool SimulatedMeter::waitForFrames(qsizetype count) {
    return waitUntil([&] { return frameLog().size() >= count; });
}

} // namespace kiv::test
