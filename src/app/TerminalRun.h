#pragma once

#include "FixedRunInputs.h"
#include "MeterSession.h"
#include "OptionPortChoices.h"
#include "TerminalDialogs.h"

#include <memory>
#include <optional>

namespace kiv {

class CommandOptions;

// The display-setting run of `send` and `restore`: a session built from the
// user's settings and the options, the channel table connected and the port
// opened as the window would, each run reported on the terminal with its exit
// status.
class TerminalRun {
public:
    // The options that send and restore share, besides the fields.
    static void addOptions(CommandOptions& options);
    // Raises UsageError for a refused option or setting.
    explicit TerminalRun(const CommandOptions& options);

    // Connects the table and opens the port; the status to end with when
    // either fails.
    std::optional<int> start();
    // One run of the given fields for the chosen model and device; its status.
    int runOnce(FixedRunInputs inputs);

    MeterSession& session() { return *session_; }
    TerminalDialogs& dialogs() { return dialogs_; }

private:
    TerminalDialogs dialogs_;
    std::unique_ptr<MeterSession> session_;
    OptionPortChoices ports_;
    DisplayModel model_ = DisplayModel::r_vfd;
    QString device_;
    bool trace_ = false;
};

} // namespace kiv
