/*
 * Passes the session's public calls on to one set of parts built together, in which a run and a
 * batch work over the same port, table and cell sender. That sharing is why a new start is refused
 * while either of them is sending. Hang-ups, exchanged frames, finished sends and table changes
 * come back out as Qt signals. start() has to come before openPort(), because it closes the port
 * on its way to probing the table.
 */
#include "MeterSession.h"

#include "BatchRun.h"
#include "DisplaySettingRun.h"
#include "PortCommand.h"
#include "channels/ChannelTable.h"
#include "channels/ChannelTableEdit.h"
#include "channels/FirstStart.h"
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "serial/SerialDevice.h"
#include "serial/TComm1.h"

namespace kiv {

// Members are built in the order they are declared and destroyed in reverse. The later ones are
// given references to the earlier ones, so a member must stay below everything its constructor is
// handed: port below comm, and run and batch below both ports.
struct MeterSession::Parts {
    Parts(Dialogs& dialogs, const RunConfig& config, std::unique_ptr<SerialDeviceFactory> devices)
        : dialogs(dialogs), comm(dialogs, std::move(devices), config.portMap),
          table(config.defaultDatabaseFolder),
          transfer(dialogs, noDevice, FontFolder(config.fontFolder)), port(comm),
          run(dialogs, comm, table, transfer, port, dryPort),
          batch(dialogs, comm, table, transfer, port, dryPort), portCommand(dialogs, comm) {}

    Dialogs& dialogs;
    FixedDeviceNumber noDevice{QStringLiteral("0")};
    TComm comm;
    ChannelTable table;
    GlyphTransfer transfer;
    // The line of every run and batch, and the one of their dry runs.
    CommFramePort port;
    RecordingFramePort dryPort;
    DisplaySettingRun run;
    BatchRun batch;
    PortCommand portCommand;
};

MeterSession::MeterSession(Dialogs& dialogs, const RunConfig& config, QObject* parent)
    : MeterSession(dialogs, config, SerialDeviceFactory::system(), parent) {}

MeterSession::MeterSession(Dialogs& dialogs, const RunConfig& config,
                           std::unique_ptr<SerialDeviceFactory> devices, QObject* parent)
    : QObject(parent), parts_(std::make_unique<Parts>(dialogs, config, std::move(devices))) {
    // Comm1 as the window holds it; the port command replaces every setting.
    parts_->comm.setCommPort(TComPortNumber::pnCOM1);
    parts_->comm.setBaudRate(TBaudRate::br1200);
    // The pacing is set through the run but lands on the port that batches use too, so both keep
    // the same pace.
    parts_->run.framePort().setPacing(config.pacing);
    // The table already has the default folder from its constructor; an empty setting must not
    // overwrite it.
    if (!config.databaseFolder.isEmpty()) {
        parts_->table.setFolder(config.databaseFolder);
    }
    parts_->comm.setOnHangUp([this](TComm&) { Q_EMIT portLost(); });
    parts_->run.framePort().setOnExchange(
        [this](const FrameExchange& exchange) { Q_EMIT frameExchanged(exchange); });
    // Installs the wrapper with nothing inside, so until a caller supplies a function the callback
    // neither closes the port nor ends the program.
    setExitFunction({});
}

// Defaulted here and not in the header, because unique_ptr can only delete Parts where the type is
// complete.
MeterSession::~MeterSession() = default;

bool MeterSession::start(const std::function<void(const QString& reason)>& probeFailed) {
    parts_->table.connect();
    parts_->comm.setPortOpen(false);
    return parts_->table.ConnectChannelTable(parts_->dialogs, probeFailed);
}

bool MeterSession::start(TableDialogs& firstStart,
                         const std::function<void(const QString& reason)>& probeFailed) {
    parts_->table.connect();
    parts_->comm.setPortOpen(false);
    return FirstStart(parts_->table, parts_->dialogs, firstStart).connect(probeFailed);
}

bool MeterSession::openPort(const PortChoices& choices) {
    return parts_->portCommand.open(choices);
}

void MeterSession::closePort() {
    parts_->portCommand.close();
}

bool MeterSession::portOpen() const {
    return parts_->comm.PortOpen();
}

TComPortNumber MeterSession::portEntry() const {
    return parts_->comm.CommPort();
}

CommSettings MeterSession::portSettings() const {
    return parts_->comm.settings();
}

void MeterSession::setPortPath(const QString& path) {
    parts_->comm.setPortPath(path);
}

// The check covers batches as well, since both write to the one port and their frames would mix if
// a second start came in while the first waits. An error thrown by the run skips the signal, so a
// listener cannot count on runEnded to follow every start.
RunOutcome MeterSession::send(const RunInputs& inputs, RunView& view, Delivery delivery) {
    if (sending()) {
        return RunOutcome::Busy;
    }
    const RunOutcome outcome = parts_->run.send(inputs, view, delivery);
    Q_EMIT runEnded(outcome);
    return outcome;
}

BatchResult MeterSession::sendBatch(const Batch& batch, BatchView& view, Delivery delivery) {
    // The refusal travels in the result's end value, and returning here keeps batchEnded for
    // batches that were really begun.
    if (sending()) {
        BatchResult busy;
        busy.end = BatchResult::End::Busy;
        return busy;
    }
    const BatchResult result = parts_->batch.send(batch, view, delivery);
    Q_EMIT batchEnded(result);
    return result;
}

QList<BatchFault> MeterSession::checkBatch(const Batch& batch) {
    return parts_->batch.check(batch);
}

QList<FieldFault> MeterSession::fieldFaults(const QString& channel, DisplayModel model,
                                            const ChannelTexts& texts) {
    // The check wants somewhere to put addresses; this caller needs only the faults and lets them
    // go.
    ChannelAddresses addresses;
    return ChannelWrite(parts_->table, parts_->transfer)
        .fieldFaults(channel, model, texts, &addresses);
}

bool MeterSession::sending() const {
    return parts_->run.sending() || parts_->batch.sending();
}

// Either sender may be the active one, so both are asked. The requests come before the port
// closes, so a sender that then meets the closed port already has its stop request.
void MeterSession::stop() {
    parts_->run.requestStop();
    parts_->batch.requestStop();
    parts_->comm.setPortOpen(false);
}

// The given function is moved into a wrapper that closes the port before calling it, since the
// program may not return from there. An empty function leaves the port as it is.
void MeterSession::setExitFunction(std::function<void()> exitFunction) {
    parts_->transfer.setExitFunction([this, exit = std::move(exitFunction)] {
        if (exit) {
            parts_->comm.setPortOpen(false);
            exit();
        }
    });
}

QList<ChannelRow> MeterSession::channelRows() {
    return parts_->table.rows();
}

QList<WrittenChannel> MeterSession::written(std::optional<int> device) {
    return parts_->table.written(device);
}

bool MeterSession::hasWrittenRecord() {
    return parts_->table.hasWrittenRecord();
}

QList<StoredChannel> MeterSession::storedChannels() {
    return ChannelTableEdit::read(parts_->table);
}

// The signal follows the write: if apply() throws, listeners are not told of a change that did not
// happen.
void MeterSession::changeChannels(const ChannelChange& change) {
    ChannelTableEdit::apply(parts_->table, change);
    Q_EMIT channelsChanged();
}

std::optional<QString> MeterSession::undoableChannelChange() {
    return ChannelTableEdit::undoable(parts_->table);
}

void MeterSession::undoChannelChange() {
    ChannelTableEdit::undo(parts_->table);
    Q_EMIT channelsChanged();
}

void MeterSession::setTableWaitGivenUp(std::function<bool()> givenUp) {
    parts_->table.setWaitGivenUp(std::move(givenUp));
}

// Returns a reference into the port's own log, not a copy; a caller that wants to keep one run's
// frames past the next run must copy them.
const QList<FrameExchange>& MeterSession::frameLog() const {
    return parts_->run.framePort().log();
}

int MeterSession::framesSent() const {
    return parts_->run.framePort().framesSent();
}

int MeterSession::retriedFrames() const {
    return parts_->run.framePort().retriedFrames();
}

const QList<QByteArray>& MeterSession::dryRunFrames() const {
    return parts_->run.dryRunPort().frames();
}

const FramePacing& MeterSession::pacing() const {
    return parts_->run.framePort().pacing();
}

void MeterSession::setPacing(const FramePacing& pacing) {
    parts_->run.framePort().setPacing(pacing);
}

void MeterSession::setFixedWait(std::function<void(int)> wait) {
    parts_->run.framePort().setFixedWait(std::move(wait));
}

const FontFolder& MeterSession::fontFolder() const {
    return parts_->transfer.fontFolder();
}

void MeterSession::setFontFolder(FontFolder fonts) {
    parts_->transfer.setFontFolder(std::move(fonts));
}

} // namespace kiv
