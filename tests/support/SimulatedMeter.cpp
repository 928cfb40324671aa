#include "SimulatedMeter.h"

#include <QEventLoop>
#include <QTimer>

namespace kiv::test {

SimulatedMeter::SimulatedMeter(sim::MeterOptions options) : meter_(std::move(options)) {
    meter_.openPty();
}

sim::Bitmap SimulatedMeter::field(const QByteArray& model, sim::FieldKind kind,
                                  std::uint16_t address) const {
    return sim::renderField(memory().range(address, 64).first<64>(), model, kind);
}

bool SimulatedMeter::waitForFrames(qsizetype count, int timeoutMs) {
    return waitUntil([&] { return frameLog().size() >= count; }, timeoutMs);
}

bool SimulatedMeter::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done()) {
        return true;
    }
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&meter_, &sim::MeterSimulator::frameReceived, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    deadline.start(timeoutMs);
    loop.exec();
    return done();
}

} // namespace kiv::test
