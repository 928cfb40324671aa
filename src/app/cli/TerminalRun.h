#pragma once

#include "OptionPortChoices.h"
#include "StopSignals.h"
#include "TerminalDialogs.h"
#include "TerminalLine.h"
#include "run/FixedRunInputs.h"
#include "run/MeterSession.h"

#include <memory>
#include <optional>

namespace kiv {

class CommandOptions;

// The display-setting run of `send` and `restore`: a session built from the
// user's settings and the options, the channel table connected and the port
// opened as the window would, each run reported on the terminal with its exit
// status. From the moment the table is open, SIGINT, SIGTERM and SIGHUP stop
// the run, as the window's 退出 does: before the first frame nothing is sent
// (also when the signal came while a check blocked), later the run stops
// between two frames, the port closes and the field in progress is not
// stored.
class TerminalRun {
public:
    // The options that send and restore share, besides the fields.
    static void addOptions(CommandOptions& options);
    // Raises UsageError for a refused option or setting.
    explicit TerminalRun(const CommandOptions& options);

    // Connects the table and opens the port: kExitOk, or the status to end
    // with when either fails. A table that cannot be read is told by the
    // system's message and then by the reason.
    int start();
    // One run of the given fields for the chosen model and device; its status.
    // After a stop signal, 1 without a run.
    int runOnce(FixedRunInputs inputs);
    // The signal that stopped the runs, 0 while none did.
    int stoppedBy() const { return stoppedBy_; }
    // "stopped by SIGTERM"
    QString stopText() const;

    MeterSession& session() { return *session_; }
    TerminalDialogs& dialogs() { return dialogs_; }

private:
    void watchStopSignals();
    // Takes a stop signal that came while no event loop ran; whether one did.
    bool takeStop();
    // Says on stderr what the stop left behind.
    void reportStop(bool fieldUnderWay) const;

    TerminalLine line_;
    TerminalDialogs dialogs_{line_};
    std::unique_ptr<MeterSession> session_;
    OptionPortChoices ports_;
    DisplayModel model_ = DisplayModel::r_vfd;
    QString device_;
    bool trace_ = false;
    std::unique_ptr<StopSignals> stopSignals_;
    int stoppedBy_ = 0;
    // Whether a run of this command has sent a frame.
    bool sentAny_ = false;
};

} // namespace kiv
