#include "ClientWatch.h"

#include <QSocketNotifier>

namespace kiv::sim {

// A COM port is no pty: no client's hold outlives it.
ClientWatch::ClientWatch(int holder, const QString&, QObject* parent)
    : QObject(parent), holder_(holder) {}

ClientWatch::~ClientWatch() = default;

void ClientWatch::clientClosed() {}

} // namespace kiv::sim
