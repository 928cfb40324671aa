#pragma once

#include "ReplyPace.h"
#include "ScriptedDialogs.h"
#include "SimulatedMeter.h"
#include "SyntheticFonts.h"
#include "channels/ChannelTable.h"
#include "glyph/DeviceNumberSource.h"
#include "glyph/GlyphTransfer.h"
#include "run/DisplaySettingRun.h"
#include "run/FixedRunInputs.h"
#include "run/RunConfig.h"
#include "run/RunView.h"
#include "serial/TComm1.h"

#include <QTemporaryDir>
#include <optional>

namespace kiv::test {

// What the run shows, kept for the test: the panel as the run last showed it
// and every change of it, the bar's position and every move of it.
class FakeView : public RunView {
public:
    Panel panel = Panel::Idle;
    int progress = 0;
    QList<int> progressHistory;
    QList<Panel> panelHistory;
    bool sending = false;

    void showPanel(Panel shown) override {
        panel = shown;
        panelHistory << panel;
    }
    void setProgressPosition(int position) override {
        progress = position;
        progressHistory << position;
    }
    int progressPosition() const override { return progress; }
    void setSending(bool s) override { sending = s; }
};

// A whole run's world: synthetic fonts, a channel table, a simulated meter on
// a pty and the port opened to it, with the run's parts built one by one, so
// that a test can reach each of them (the session keeps them to itself).
class RunWorld {
public:
    // Channel 1: name at 0100, unit at 0200, print unit at 0300.
    explicit RunWorld(sim::MeterOptions meter = {}, FramePacing pacing = kAnsweredPace);

    // The meter falls silent after this many answers. The frames after them
    // wait only a moment: nothing will come for them, however long they wait.
    void expectSilenceAfter(int answers);

    // Rows beyond channel 1: (td, nameaddr, unitaddr, puaddr).
    void addChannel(int td, const QByteArray& nameaddr, const QByteArray& unitaddr,
                    const QByteArray& puaddr);
    // Changes the table as another program would.
    void alterTable(const char* sql);
    // The stored name and unit of every row with the channel number.
    QList<std::pair<QByteArray, QByteArray>> stored(int td) const;
    QString fontDir() const { return fonts.path(); }
    // The channel table's file.
    QString tableFile() const;
    // Addresses of the accepted frames, in order.
    QList<int> acceptedAddresses() const;

    QTemporaryDir fonts;
    QTemporaryDir database;
    ScriptedDialogs dialogs;
    SimulatedMeter meter;
    RunConfig config;
    FixedDeviceNumber noDevice{QStringLiteral("0")};
    TComm comm;
    ChannelTable table;
    GlyphTransfer transfer;
    CommFramePort port{comm};
    RecordingFramePort dryPort;
    DisplaySettingRun run;
    // r_vfd, channel 1, device 1, no field.
    FixedRunInputs inputs;
    FakeView view;
    int exits = 0;
};

} // namespace kiv::test
