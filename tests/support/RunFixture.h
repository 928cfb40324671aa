#pragma once

#include "ChannelTable.h"
#include "DeviceNumberSource.h"
#include "DisplaySettingRun.h"
#include "GlyphTransfer.h"
#include "RunInputs.h"
#include "RunView.h"
#include "ScriptedDialogs.h"
#include "SimulatedMeter.h"
#include "SyntheticFonts.h"
#include "TComm1.h"

#include <QTemporaryDir>
#include <optional>

namespace kiv::test {

// The operator's choices as plain values.
class FakeInputs : public RunInputs {
public:
    int model = 0;
    bool name = false, unit = false, printUnit = false;
    QString channel = QStringLiteral("1");
    QString device = QStringLiteral("1");
    QByteArray nameBytes, unitBytes, printUnitBytes;

    int modelIndex() const override { return model; }
    bool nameTicked() const override { return name; }
    bool unitTicked() const override { return unit; }
    bool printUnitTicked() const override { return printUnit; }
    QString channelText() const override { return channel; }
    QString deviceNumberText() const override { return device; }
    QByteArray nameText() const override { return nameBytes; }
    QByteArray unitText() const override { return unitBytes; }
    QByteArray printUnitText() const override { return printUnitBytes; }
};

class FakeView : public RunView {
public:
    int panel = 218;
    int progress = 0;
    QList<int> progressHistory;
    QList<int> panelHistory;
    bool sending = false;

    void setPanelHeight(int pixels) override {
        panel = pixels;
        panelHistory << pixels;
    }
    int panelHeight() const override { return panel; }
    void setProgressPosition(int position) override {
        progress = position;
        progressHistory << position;
    }
    int progressPosition() const override { return progress; }
    void setSending(bool s) override { sending = s; }
};

// A whole run's world: synthetic fonts, a channel table, a simulated meter on
// a pty and the port opened to it.
class RunWorld {
public:
    // The pace of the tests: on as soon as the meter has answered, with a
    // ceiling no scheduling delay reaches, so that whether a frame was answered
    // never depends on how fast this process runs.
    static constexpr FramePacing kPacing{Pace::Reply, 30000, 0};

    // Channel 1: name at 0100, unit at 0200, print unit at 0300.
    explicit RunWorld(sim::MeterOptions meter = {}, FramePacing pacing = kPacing);

    // The meter falls silent after this many answers. The frames after them
    // wait only a moment: nothing will come for them, however long they wait.
    void expectSilenceAfter(int answers);

    // Rows beyond channel 1: (td, nameaddr, unitaddr, puaddr).
    void addChannel(int td, const QByteArray& nameaddr, const QByteArray& unitaddr,
                    const QByteArray& puaddr);
    // The stored name and unit of every row with the channel number.
    QList<std::pair<QByteArray, QByteArray>> stored(int td) const;
    QString fontDir() const { return fonts.path(); }
    // Addresses of the accepted frames, in order.
    QList<int> acceptedAddresses() const;

    QTemporaryDir fonts;
    QTemporaryDir database;
    ScriptedDialogs dialogs;
    FixedDeviceNumber device{QStringLiteral("1")};
    GlyphTransfer transfer;
    ChannelTable table;
    SimulatedMeter meter;
    TComm comm;
    DisplaySettingRun run;
    FakeInputs inputs;
    FakeView view;
    int exits = 0;
};

} // namespace kiv::test
