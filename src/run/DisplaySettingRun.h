#pragma once

#include "ChannelWrite.h"
#include "CommFramePort.h"
#include "Delivery.h"
#include "FieldCheck.h"
#include "RecordingFramePort.h"
#include "RunOutcome.h"
#include "channels/ChannelRow.h"
#include "common/DisplayModel.h"

#include <QByteArray>
#include <optional>

namespace kiv {

class ChannelTable;
class Dialogs;
class GlyphTransfer;
class RunInputs;
class RunView;
class TComm;

// The display-setting run: checks the operator's choices in their order, sends
// the ticked fields (name, unit, print unit) and stores the name and the unit
// written. Every ticked field's text and address, every glyph it will send and
// whether the table can be written are checked before the first frame, so a
// refusal leaves nothing half-sent on the meter. The window's button and the
// command line both drive it.
class DisplaySettingRun {
public:
    using Outcome = RunOutcome;

    // The ports are the session's, shared with its batches.
    DisplaySettingRun(Dialogs& dialogs, TComm& comm, ChannelTable& table, GlyphTransfer& transfer,
                      CommFramePort& port, RecordingFramePort& dryPort);

    // Errors of the channel table (a bad address or a table that cannot be
    // written among them, found before any frame), the port or a number
    // conversion escape to the caller's standard error report, as the run
    // leaves them. A dry run checks the same, in the same order, but for the
    // port; its frames are kept instead of sent and nothing is stored.
    Outcome send(const RunInputs& inputs, RunView& view, Delivery delivery = Delivery::Meter);

    bool sending() const { return sending_; }
    // The frames and replies of the last run.
    CommFramePort& framePort() { return port_; }
    // The line of a dry run; its frames are those of the last dry run.
    RecordingFramePort& dryRunPort() { return dryPort_; }
    // Stops a sending run before its next frame.
    void requestStop();

private:
    // The fields as checked, and the channel's addresses.
    struct RunPlan {
        ChannelTexts texts;
        ChannelAddresses addresses;
    };
    // Everything the run will send, before its first frame: the outcome when
    // it ends the run.
    std::optional<Outcome> check(const RunInputs& inputs, DisplayModel model, RunPlan& plan);
    Outcome sendPlan(const RunInputs& inputs, RunView& view, DisplayModel model,
                     const RunPlan& plan, Delivery delivery);
    void error(const QString& text);

    Dialogs& dialogs_;
    TComm& comm_;
    ChannelTable& table_;
    GlyphTransfer& transfer_;
    ChannelWrite write_;
    CommFramePort& port_;
    RecordingFramePort& dryPort_;
    bool sending_ = false;
};

} // namespace kiv
