#include <QCoreApplication>
#include <gtest/gtest.h>

// Every test may use timers, socket notifiers and event loops.
int main(int argc, char** argv) {
    // No test needs a screen, and every test may look at the build's outputs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("KIVMETER_BUILD_DIR")) {
        qputenv("KIVMETER_BUILD_DIR", KIVMETER_DEFAULT_BUILD_DIR);
    }
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
