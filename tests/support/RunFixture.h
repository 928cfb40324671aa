#pragma once

#include "MeterSession.h"
#include "RunInputs.h"
#include "RunView.h"
#include "ScriptedDialogs.h"
#include "SimulatedMeter.h"
#include "SyntheticFonts.h"

#include <QTemporaryDir>
#include <optional>

namespace kiv::test {

// The operator's choices as plain values; the model as the index of the
// window's entry (0 r_vfd, 1 c_vfd, 2 r_lcd, 3 c_lcd), any other for none.
class FakeInputs : public RunInputs {
public:
    int modelEntry = 0;
    bool name = false, unit = false, printUnit = false;
    QString channel = QStringLiteral("1");
    QString device = QStringLiteral("1");
    QByteArray nameBytes, unitBytes, printUnitBytes;

    std::optional<DisplayModel> model() const override {
        return modelEntry >= 0 && modelEntry < 4
                   ? std::optional(kDisplayModels[static_cast<std::size_t>(modelEntry)])
                   : std::nullopt;
    }
    bool nameTicked() const override { return name; }
    bool unitTicked() const override { return unit; }
    bool printUnitTicked() const override { return printUnit; }
    QString channelText() const override { return channel; }
    QString deviceNumberText() const override { return device; }
    QByteArray nameText() const override { return nameBytes; }
    QByteArray unitText() const override { return unitBytes; }
    QByteArray printUnitText() const override { return printUnitBytes; }
};

// Shows the panel in the window's heights: 238 while sending, 218 otherwise.
class FakeView : public RunView {
public:
    int panel = 218;
    int progress = 0;
    QList<int> progressHistory;
    QList<int> panelHistory;
    bool sending = false;

    void showPanel(Panel shown) override {
        panel = shown == Panel::Sending ? 238 : 218;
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
    // Changes the table as another program would.
    void alterTable(const char* sql);
    // The stored name and unit of every row with the channel number.
    QList<std::pair<QByteArray, QByteArray>> stored(int td) const;
    QString fontDir() const { return fonts.path(); }
    // Addresses of the accepted frames, in order.
    QList<int> acceptedAddresses() const;

    QTemporaryDir fonts;
    QTemporaryDir database;
    ScriptedDialogs dialogs;
    SimulatedMeter meter;
    MeterSession session;
    // The session's parts, by the names the tests use.
    TComm& comm;
    ChannelTable& table;
    GlyphTransfer& transfer;
    DisplaySettingRun& run;
    FakeInputs inputs;
    FakeView view;
    int exits = 0;
};

} // namespace kiv::test
