#include "MeterSession.h"

#include "PosixSerialDevice.h"

namespace kiv {

MeterSession::MeterSession(Dialogs& dialogs, const RunConfig& config)
    : MeterSession(dialogs, config, PosixSerialDevice::factory()) {}

MeterSession::MeterSession(Dialogs& dialogs, const RunConfig& config,
                           std::unique_ptr<SerialDeviceFactory> devices)
    : dialogs_(dialogs), comm_(dialogs, std::move(devices), config.portMap),
      transfer_(dialogs, noDevice_, FontFolder(config.fontFolder)),
      run_(dialogs, comm_, table_, transfer_), portCommand_(dialogs, comm_) {
    // Comm1 as the window holds it; the port command replaces every setting.
    comm_.setCommPort(TComPortNumber::pnCOM1);
    comm_.setBaudRate(TBaudRate::br1200);
    run_.framePort().setPacing(config.pacing);
    if (!config.databaseFolder.isEmpty()) {
        table_.setFolder(config.databaseFolder);
    }
    setExitFunction({});
}

bool MeterSession::start(const std::function<void(const QString& reason)>& probeFailed) {
    table_.connect();
    comm_.setPortOpen(false);
    return table_.ConnectChannelTable(dialogs_, probeFailed);
}

void MeterSession::setExitFunction(std::function<void()> exitFunction) {
    transfer_.setExitFunction([this, exit = std::move(exitFunction)] {
        if (exit) {
            comm_.setPortOpen(false);
            exit();
        }
    });
}

void MeterSession::stop() {
    run_.requestStop();
    comm_.setPortOpen(false);
}

} // namespace kiv
