// Windows's console events reach a command as its stop signals do elsewhere.

#include "app/cli/StopSignals.h"
#include "support/EventWait.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <windows.h>

using namespace kiv;
using namespace std::chrono_literals;

namespace {

TEST(StopSignals, CtrlCInTheConsoleStopsAsSigint) {
    StopSignals signals;
    int stoppedBy = 0;
    QObject::connect(&signals, &StopSignals::stopRequested, [&](int n) { stoppedBy = n; });
    EXPECT_EQ(signals.pending(), 0);
    // To every process of this console: this test's own among them.
    if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
        GTEST_SKIP() << "no console to send Ctrl-C in";
    }
    EXPECT_TRUE(test::waitUntil([&] { return stoppedBy != 0; }, 10s));
    EXPECT_EQ(stoppedBy, SIGINT);
    EXPECT_EQ(signals.pending(), SIGINT);
    EXPECT_EQ(StopSignals::name(stoppedBy), QStringLiteral("SIGINT"));
    EXPECT_EQ(StopSignals::name(1), QStringLiteral("SIGHUP"));
}

} // namespace
