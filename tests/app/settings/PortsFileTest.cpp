/*
 * Stores, erases and loads the devices of COM ports in an ini file, with environment variables
 * laid over the file and built-in defaults beneath it. A new PortsFile is made for each step, so
 * what one step stored reaches the next only through the disk. Each test works in a temporary
 * folder of its own.
 */
#include "app/settings/PortsFile.h"
#include "common/KivError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

using enum TComPortNumber;
using Source = PortMap::Source;

TEST(PortsFile, FileSetsEntriesAndEnvironmentOverridesThem) {
#ifdef _WIN32
    GTEST_SKIP() << "the entries name device paths of Linux";
#endif
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("kivmeter/ports.ini"));
    // The folder kivmeter does not exist yet in the temporary folder, so the first store has to
    // create it; the later ones must keep the entries already there.
    PortsFile(ini).store(pnCOM1, QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"));
    PortsFile(ini).store(pnCOM3, QStringLiteral("ttyUSB0"));
    PortsFile(ini).store(pnCOM16, QStringLiteral("/dev/ttyACM0"));

    QProcessEnvironment env;
    env.insert(QStringLiteral("KIVMETER_PORT_COM3"), QStringLiteral("/dev/pts/7"));
    // COM4 is not in the file, so a variable can also add an entry; its bare name ttyACM1 comes
    // back as /dev/ttyACM1.
    env.insert(QStringLiteral("KIVMETER_PORT_COM4"), QStringLiteral("ttyACM1"));
    const PortMap map = PortsFile(ini).load(env);

    EXPECT_EQ(map.device(pnCOM1), "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
    EXPECT_EQ(map.entry(pnCOM1).source, Source::File);
    EXPECT_EQ(map.device(pnCOM3), "/dev/pts/7");
    EXPECT_EQ(map.entry(pnCOM3).source, Source::Environment);
    EXPECT_EQ(map.device(pnCOM4), "/dev/ttyACM1");
    EXPECT_EQ(map.device(pnCOM16), "/dev/ttyACM0");
    // Defaults count from zero: COM2 is ttyS1 and COM16 is ttyS15.
    EXPECT_EQ(map.device(pnCOM2), "/dev/ttyS1");
    EXPECT_EQ(map.entry(pnCOM2).source, Source::Default);

    PortsFile(ini).erase(pnCOM16);
    const PortMap after = PortsFile(ini).load({});
    EXPECT_EQ(after.device(pnCOM16), "/dev/ttyS15");
    EXPECT_EQ(after.entry(pnCOM16).source, Source::Default);
    EXPECT_EQ(after.device(pnCOM3), "/dev/ttyUSB0") << "without the environment the file counts";
}

TEST(PortsFile, MissingFileMeansDefaults) {
#ifdef _WIN32
    GTEST_SKIP() << "the defaults are Linux's built-in ports";
#endif
    QTemporaryDir dir;
    const PortMap map = PortsFile(dir.filePath(QStringLiteral("none.ini"))).load({});
    EXPECT_EQ(map.device(pnCOM5), "/dev/ttyS4");
}

TEST(PortsFile, StoreReportsAFileItCannotWrite) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The parent of this path is a regular file, so no folder can be made there and store has to
    // throw.
    EXPECT_THROW(PortsFile(blocker + QStringLiteral("/ports.ini"))
                     .store(pnCOM1, QStringLiteral("/dev/ttyUSB0")),
                 KivError);
}

} // namespace
