#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Tests of widgets need a QApplication. They run on the offscreen platform,
// also when ctest lists them, which it does without the tests' environment,
// unless the environment chooses another (xcb, on an X server). The offscreen
// screen is as large as the X server's, so that windows find the same room
// beside each other on both: also when the environment already asks for the
// offscreen platform without saying how large its screen is.
int main(int argc, char** argv) {
#ifdef _WIN32
    // A colon parts the platform's arguments, and a drive letter has one: the
    // file is named from the current folder there.
    QTemporaryDir dir(QStringLiteral("offscreen-XXXXXX"));
#else
    QTemporaryDir dir;
#endif
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QFile config(dir.filePath(QStringLiteral("offscreen.json")));
        if (dir.isValid() && config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0,)"
                         R"( "width": 1280, "height": 1024}]})");
            config.close();
#ifdef _WIN32
            const QString name = QDir::current().relativeFilePath(config.fileName());
#else
            const QString name = config.fileName();
#endif
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(name));
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    if (qEnvironmentVariableIsEmpty("KIVMETER_BUILD_DIR")) {
        qputenv("KIVMETER_BUILD_DIR", KIVMETER_DEFAULT_BUILD_DIR);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
