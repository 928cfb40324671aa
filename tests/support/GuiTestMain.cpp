#include <QApplication>
#include <gtest/gtest.h>

// Tests of widgets need a QApplication. They run on the offscreen platform,
// also when ctest lists them, which it does without the tests' environment,
// unless the environment chooses another (xcb, on an X server).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (qEnvironmentVariableIsEmpty("KIVMETER_BUILD_DIR")) {
        qputenv("KIVMETER_BUILD_DIR", KIVMETER_DEFAULT_BUILD_DIR);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
