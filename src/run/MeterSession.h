#pragma once

#include "ChannelTable.h"
#include "DeviceNumberSource.h"
#include "DisplaySettingRun.h"
#include "GlyphTransfer.h"
#include "PortCommand.h"
#include "RunConfig.h"
#include "TComm1.h"

#include <functional>
#include <memory>

namespace kiv {

class Dialogs;
class SerialDeviceFactory;

// Everything a run needs, owned as one for as long as the program lives: the
// serial component Comm1, the channel table, the cell sender, the
// display-setting run with its frame log, and the port command. The window,
// each command, the tests and the benchmark build one from a RunConfig and
// drive it; none of them assembles these parts itself.
class MeterSession {
public:
    MeterSession(Dialogs& dialogs, const RunConfig& config);
    // The same over other serial devices (a test's fakes).
    MeterSession(Dialogs& dialogs, const RunConfig& config,
                 std::unique_ptr<SerialDeviceFactory> devices);

    TComm& comm() { return comm_; }
    ChannelTable& table() { return table_; }
    GlyphTransfer& transfer() { return transfer_; }
    DisplaySettingRun& run() { return run_; }
    PortCommand& portCommand() { return portCommand_; }
    // The frames and replies of the last run.
    CommFramePort& frameLog() { return run_.framePort(); }

    // The start-up: connect the table, close the port, probe the table
    // (asking for its folder while it fails). False when the operator
    // cancelled the prompt. A failing connect escapes to the caller's report.
    // probeFailed hears why each probe failed, after the system's message.
    bool start(const std::function<void(const QString& reason)>& probeFailed = {});
    // Ends the program after the no-reply message, the port closed first.
    // Without one (the command line, tests) the run returns NoReply instead.
    void setExitFunction(std::function<void()> exitFunction);
    // The exit button: a run under way stops between two frames; the port closes.
    void stop();

private:
    Dialogs& dialogs_;
    FixedDeviceNumber noDevice_{QStringLiteral("0")};
    TComm comm_;
    ChannelTable table_;
    GlyphTransfer transfer_;
    DisplaySettingRun run_;
    PortCommand portCommand_;
};

} // namespace kiv
