#include "PtyPair.h"

#include <stdexcept>

namespace kiv::test {

// The text that the Windows build's tests count as a skip.
PtyPair::PtyPair() {
    throw std::runtime_error("this test needs a pseudo-terminal, which Windows does not have");
}

PtyPair::~PtyPair() = default;

void PtyPair::closeMaster() {}

bool PtyPair::write(const QByteArray&, std::chrono::milliseconds) {
    return false;
}

QByteArray PtyPair::read(qsizetype, std::chrono::milliseconds) {
    return {};
}

QByteArray PtyPair::drain() {
    return {};
}

} // namespace kiv::test
