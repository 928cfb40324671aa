#pragma once

#include "render/FieldRenderer.h"
#include "sim/MeterSimulator.h"

#include <QString>

namespace kiv::test {

// A simulated meter on a fresh pseudo-terminal, serving on the test's own
// event loop: the code under test opens path() and gets its answers whenever
// it waits in an event loop.
class SimulatedMeter {
public:
    explicit SimulatedMeter(sim::MeterOptions options = {});

    QString path() const { return meter_.devicePath(); }
    sim::MeterSimulator& simulator() { return meter_; }
    const sim::DisplayMemory& memory() const { return meter_.memory(); }
    const QList<sim::FrameRecord>& frameLog() const { return meter_.frameLog(); }
    const sim::MeterCounters& counters() const { return meter_.counters(); }
    const sim::MeterOptions& options() const { return meter_.options(); }
    void setOptions(sim::MeterOptions options) { meter_.setOptions(std::move(options)); }

    // What the field from address shows on the panel model.
    Bitmap field(DisplayModel model, FieldKind kind, std::uint16_t address) const;

    // Runs the event loop until the log holds at least count records; false
    // when test::waitUntil's limit passed first.
    bool waitForFrames(qsizetype count);

private:
    sim::MeterSimulator meter_;
};

} // namespace kiv::test
