#include <QCoreApplication>
#include <gtest/gtest.h>

// Every test may use timers, socket notifiers and event loops.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
