#include "PortMap.h"
#include "KivError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

using enum TComPortNumber;
using Source = PortMap::Source;

TEST(PortMap, DefaultsAreTheBuiltInPorts) {
    const PortMap map;
    EXPECT_EQ(map.device(pnCOM1), "/dev/ttyS0");
    EXPECT_EQ(map.device(pnCOM10), "/dev/ttyS9");
    EXPECT_EQ(map.device(pnCOM16), "/dev/ttyS15");
    EXPECT_EQ(map.entry(pnCOM2).source, Source::Default);
}

TEST(PortMap, FileSetsEntriesAndEnvironmentOverridesThem) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("kivmeter/ports.ini"));
    PortMap::store(ini, pnCOM1, QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"));
    PortMap::store(ini, pnCOM3, QStringLiteral("ttyUSB0"));
    PortMap::store(ini, pnCOM16, QStringLiteral("/dev/ttyACM0"));

    QProcessEnvironment env;
    env.insert(QStringLiteral("KIVMETER_PORT_COM3"), QStringLiteral("/dev/pts/7"));
    env.insert(QStringLiteral("KIVMETER_PORT_COM4"), QStringLiteral("ttyACM1"));
    const PortMap map = PortMap::load(ini, env);

    EXPECT_EQ(map.device(pnCOM1), "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0");
    EXPECT_EQ(map.entry(pnCOM1).source, Source::File);
    EXPECT_EQ(map.device(pnCOM3), "/dev/pts/7");
    EXPECT_EQ(map.entry(pnCOM3).source, Source::Environment);
    EXPECT_EQ(map.device(pnCOM4), "/dev/ttyACM1");
    EXPECT_EQ(map.device(pnCOM16), "/dev/ttyACM0");
    EXPECT_EQ(map.device(pnCOM2), "/dev/ttyS1");
    EXPECT_EQ(map.entry(pnCOM2).source, Source::Default);

    PortMap::erase(ini, pnCOM16);
    const PortMap after = PortMap::load(ini, {});
    EXPECT_EQ(after.device(pnCOM16), "/dev/ttyS15");
    EXPECT_EQ(after.entry(pnCOM16).source, Source::Default);
    EXPECT_EQ(after.device(pnCOM3), "/dev/ttyUSB0") << "without the environment the file counts";
}

TEST(PortMap, MissingFileMeansDefaults) {
    QTemporaryDir dir;
    const PortMap map = PortMap::load(dir.filePath(QStringLiteral("none.ini")), {});
    EXPECT_EQ(map.device(pnCOM5), "/dev/ttyS4");
}

TEST(PortMap, StoreReportsAFileItCannotWrite) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_THROW(PortMap::store(blocker + QStringLiteral("/ports.ini"), pnCOM1,
                                QStringLiteral("/dev/ttyUSB0")),
                 KivError);
}

TEST(PortMap, EntryNames) {
    EXPECT_EQ(PortMap::entryName(pnCOM1), "COM1");
    EXPECT_EQ(PortMap::entryName(pnCOM16), "COM16");
    EXPECT_EQ(PortMap::parseEntryName(QStringLiteral("com9")), pnCOM9);
    EXPECT_EQ(PortMap::parseEntryName(QStringLiteral("COM16")), pnCOM16);
    for (const char* bad : {"COM0", "COM17", "COM01", "C0M9", "COM", "ttyS0", "COM1x"}) {
        EXPECT_FALSE(PortMap::parseEntryName(QString::fromLatin1(bad))) << bad;
    }
}

} // namespace
