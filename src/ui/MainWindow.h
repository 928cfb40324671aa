#pragma once

#include "ChannelTable.h"
#include "DeviceNumberSource.h"
#include "DisplaySettingRun.h"
#include "GlyphTransfer.h"
#include "PortCommand.h"
#include "TComm1.h"
#include "Unit1.h"

#include <memory>

namespace kiv {

class FrameLogDialog;

// The program's window with the owners of its logic: the serial component,
// the channel table, the cell sender, the run and the port command, wired to
// the handlers of TForm1.
class MainWindow {
public:
    // exitFunction ends the program after the no-reply message.
    MainWindow(Dialogs& dialogs, std::function<void()> exitFunction);
    ~MainWindow();

    // The creation handler: connect the table, close the port, probe the table
    // (asking for its folder). False when the operator cancelled the prompt.
    bool start();

    TForm1& form() { return form_; }
    TComm& comm() { return comm_; }
    ChannelTable& table() { return table_; }
    GlyphTransfer& transfer() { return transfer_; }
    DisplaySettingRun& run() { return run_; }
    FrameLogDialog& frameLog() { return *frameLog_; }

    // Redraws the name and unit previews for the chosen model and texts.
    void refreshPreviews();

private:
    class FormDeviceNumber : public DeviceNumberSource {
    public:
        explicit FormDeviceNumber(const TForm1& form) : form_(form) {}
        QString deviceNumberText() const override { return form_.deviceNumberText(); }

    private:
        const TForm1& form_;
    };

    Dialogs& dialogs_;
    TComm comm_;
    ChannelTable table_;
    TForm1 form_;
    FormDeviceNumber device_;
    GlyphTransfer transfer_;
    DisplaySettingRun run_;
    PortCommand portCommand_;
    std::unique_ptr<FrameLogDialog> frameLog_;
    bool cancelled_ = false;
};

} // namespace kiv
