#pragma once

#include "Batch.h"
#include "ChannelWrite.h"
#include "Delivery.h"
#include "FrameExchange.h"
#include "RunConfig.h"
#include "RunOutcome.h"
#include "channels/ChannelChange.h"
#include "channels/ChannelRow.h"
#include "channels/StoredChannel.h"
#include "channels/WrittenChannel.h"
#include "glyph/fonts/FontFolder.h"
#include "glyph/frame/FramePacing.h"
#include "serial/CommTypes.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace kiv {

class BatchView;
class Dialogs;
class PortChoices;
class RunInputs;
class RunView;
class SerialDeviceFactory;
class TableDialogs;

// The run's one interface, owning everything a run needs for as long as the
// program lives: the serial component Comm1, the channel table, the cell
// sender, the display-setting run with its frame log, and the port command.
// The window, each command, the tests and the benchmark build one from a
// RunConfig and drive it through these operations and signals; none of them
// assembles or reaches the parts.
class MeterSession : public QObject {
    Q_OBJECT
public:
    MeterSession(Dialogs& dialogs, const RunConfig& config, QObject* parent = nullptr);
    // The same over other serial devices (a test's fakes).
    MeterSession(Dialogs& dialogs, const RunConfig& config,
                 std::unique_ptr<SerialDeviceFactory> devices, QObject* parent = nullptr);
    ~MeterSession() override;

    // The start-up: connect the table, close the port, probe the table
    // (asking for its folder while it fails). False when the operator
    // cancelled the prompt. A failing connect escapes to the caller's report.
    // probeFailed hears why each probe failed, after the system's message.
    bool start(const std::function<void(const QString& reason)>& probeFailed = {});
    // The window's start-up: the same, but without any table at all the
    // operator first chooses how to make one (FirstStart).
    bool start(TableDialogs& firstStart,
               const std::function<void(const QString& reason)>& probeFailed = {});

    // Opens the port with the choices; whether it is open afterwards. A
    // missing choice is refused with its message; an ECommError of the open
    // escapes, the port left closed.
    bool openPort(const PortChoices& choices);
    void closePort();
    bool portOpen() const;
    // The entry and the line settings the port was last given.
    TComPortNumber portEntry() const;
    CommSettings portSettings() const;
    // When not empty, the device opened instead of the chosen entry's.
    void setPortPath(const QString& path);

    // One display-setting run of the inputs, shown on the view. Errors of the
    // table, the port or a number conversion escape to the caller's report.
    // A dry run opens nothing and stores nothing; its frames are in dryRunFrames().
    RunOutcome send(const RunInputs& inputs, RunView& view, Delivery delivery = Delivery::Meter);
    // Many channels, of one meter or of a bus of them, in one go: every item
    // checked first (all faults told in the result, nothing sent), then sent
    // in order with one progress across all frames and a result per item.
    // Errors of the table that are no item's escape as from send().
    BatchResult sendBatch(const Batch& batch, BatchView& view, Delivery delivery = Delivery::Meter);
    // The faults sendBatch() would find before its first frame; nothing is sent.
    QList<BatchFault> checkBatch(const Batch& batch);
    // Why the texts cannot be written into the channel (which the table
    // holds), by the checks a run makes before its first frame.
    QList<FieldFault> fieldFaults(const QString& channel, DisplayModel model,
                                  const ChannelTexts& texts);
    // A run or a batch.
    bool sending() const;
    // The exit button: a run or batch under way stops between two frames; the port closes.
    void stop();
    // Ends the program after the no-reply message, the port closed first.
    // Without one (the command line, tests) the run returns NoReply instead.
    void setExitFunction(std::function<void()> exitFunction);

    // Every row of the channel table, in table order.
    QList<ChannelRow> channelRows();
    // What the record says each meter holds: the device's channels (every
    // device's without one), and whether the table holds a record at all.
    // Both raise DatabaseError.
    QList<WrittenChannel> written(std::optional<int> device = std::nullopt);
    bool hasWrittenRecord();
    // The same with each row's place in the table, as the table window edits
    // them; and one change of the table written in one transaction, which the
    // next run reads. Both raise DatabaseError.
    QList<StoredChannel> storedChannels();
    void changeChannels(const ChannelChange& change);
    // The last import or delete of the table window, kept to be taken back:
    // what it was, and taking it back in one transaction. Both raise
    // DatabaseError.
    std::optional<QString> undoableChannelChange();
    void undoChannelChange();
    // Asked while a statement waits for a table another program has locked:
    // true gives the wait up at once (a stop signal came).
    void setTableWaitGivenUp(std::function<bool()> givenUp);

    // The frames and replies of the last run or batch, every try of a frame
    // sent again among them; the list lives as long as the session.
    const QList<FrameExchange>& frameLog() const;
    // Frames of the last run or batch that went out, and how many of them
    // took more than one try.
    int framesSent() const;
    int retriedFrames() const;
    // The frames of the last dry run or dry batch, in order, as they would
    // have gone out (CR included).
    const QList<QByteArray>& dryRunFrames() const;
    const FramePacing& pacing() const;
    void setPacing(const FramePacing& pacing);
    // How the fixed wait is spent; the event-loop wait unless a benchmark
    // compares another.
    void setFixedWait(std::function<void(int)> wait);

    // The folder the glyphs are read from, the previews' as well as the run's.
    const FontFolder& fontFolder() const;
    void setFontFolder(FontFolder fonts);

Q_SIGNALS:
    // A hang-up closed the port, before the operator is told.
    void portLost();
    // A frame went out and its reply was looked at.
    void frameExchanged(const kiv::FrameExchange& exchange);
    // A run has ended with its outcome; not sent for a start refused because
    // a run is sending already, nor for an error that escapes the run.
    void runEnded(kiv::RunOutcome outcome);
    // A batch has ended; not sent for one refused because something is sending.
    void batchEnded(const kiv::BatchResult& result);
    // The table window wrote a change to the channel table.
    void channelsChanged();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace kiv
