/*
 * Runs a MeterSession against a simulated meter and checks what its signals, return values and
 * dialogs report. SessionWorld frees the meter's line and gives the session its path; a test then
 * attaches listeners, calls start and openPort, and sends. Listeners are attached first so that
 * their counts cover the whole run, and two of them show that a signal is not used up by one
 * receiver.
 */
#include "run/MeterSession.h"
#include "run/FixedPortChoices.h"
#include "support/RunFixture.h"

#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

// A session over the world's fonts, table and meter; the world's own port is
// closed, so that the session's may open the meter's line.
struct SessionWorld {
    explicit SessionWorld(sim::MeterOptions options = {}) : world(std::move(options)) {
        world.comm.setPortOpen(false);
        session.setPortPath(world.meter.path());
    }

    // How often each of two listeners heard each signal.
    struct Heard {
        int exchanges = 0;
        int lost = 0;
        QList<RunOutcome> ended;
    };
    void listen(Heard& heard) {
        // The connections hold heard by reference, so a Heard has to stay in place for as long as
        // the session may still emit.
        QObject::connect(&session, &MeterSession::frameExchanged,
                         [&heard](const FrameExchange&) { ++heard.exchanges; });
        QObject::connect(&session, &MeterSession::portLost, [&heard] { ++heard.lost; });
        QObject::connect(&session, &MeterSession::runEnded,
                         [&heard](RunOutcome outcome) { heard.ended << outcome; });
    }

    // The session is built from world.dialogs and world.config, so world must be declared first;
    // it is then also destroyed last.
    RunWorld world;
    MeterSession session{world.dialogs, world.config};
};

} // namespace

TEST(MeterSession, EveryListenerHearsEachFrameAndTheRunsEnd) {
    SessionWorld s;
    SessionWorld::Heard first, second;
    s.listen(first);
    s.listen(second);
    ASSERT_TRUE(s.session.start());
    ASSERT_TRUE(s.session.openPort(FixedPortChoices()));
    // Opening is never a toggle: an open port stays open.
    ASSERT_TRUE(s.session.openPort(FixedPortChoices()));
    s.world.inputs.texts.name = "kg";
    EXPECT_EQ(s.session.send(s.world.inputs, s.world.view), RunOutcome::Done);
    // A name fills 64 bytes and a frame carries four of them: 64 / 4 = 16 exchanges.
    EXPECT_EQ(s.session.frameLog().size(), 16);
    for (const auto* heard : {&first, &second}) {
        EXPECT_EQ(heard->exchanges, 16);
        EXPECT_EQ(heard->ended, QList<RunOutcome>{RunOutcome::Done});
        EXPECT_EQ(heard->lost, 0);
    }
    EXPECT_EQ(s.session.channelRows().value(0).name, QByteArray("kg"));
    s.session.closePort();
    EXPECT_FALSE(s.session.portOpen());
}

TEST(MeterSession, AHangUpIsHeardByEveryListenerAndEndsTheRun) {
    sim::MeterOptions options;
    options.fault = sim::FaultMode::HangUpAfter;
    // Three lies well below the 16 frames a name needs, so the line drops while the run is still
    // sending.
    options.faultValue = 3;
    SessionWorld s(options);
    SessionWorld::Heard first, second;
    s.listen(first);
    s.listen(second);
    ASSERT_TRUE(s.session.start());
    ASSERT_TRUE(s.session.openPort(FixedPortChoices()));
    s.world.inputs.texts.name = "kg";
    EXPECT_EQ(s.session.send(s.world.inputs, s.world.view), RunOutcome::PortClosed);
    EXPECT_FALSE(s.session.portOpen());
    for (const auto* heard : {&first, &second}) {
        EXPECT_EQ(heard->lost, 1);
        EXPECT_EQ(heard->ended, QList<RunOutcome>{RunOutcome::PortClosed});
    }
}

TEST(MeterSession, AMissingChoiceKeepsThePortClosedWithItsMessage) {
    SessionWorld s;
    FixedPortChoices choices;
    // Clearing the baud rate alone leaves the other choices valid, which ties the message below to
    // this one setting.
    choices.baud.reset();
    EXPECT_FALSE(s.session.openPort(choices));
    EXPECT_FALSE(s.session.portOpen());
    EXPECT_EQ(s.world.dialogs.texts(),
              QStringList{QStringLiteral("无法打开串口!波特率设置不正确")});
}
