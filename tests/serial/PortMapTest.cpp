/*
 * Checks which device each numbered port entry has before anything is configured, and the rules
 * for turning an entry into its name and a typed name back into an entry.
 */
#include "serial/PortMap.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

using enum TComPortNumber;
using Source = PortMap::Source;

TEST(PortMap, DefaultsAreTheBuiltInPorts) {
    const PortMap map;
#ifdef _WIN32
    // Windows's own ports; a port is named in capitals, a device path kept.
    EXPECT_EQ(map.device(pnCOM1), "COM1");
    EXPECT_EQ(map.device(pnCOM16), "COM16");
    EXPECT_EQ(PortMap::normalisedDevice(QStringLiteral("com12")), "COM12");
    EXPECT_EQ(PortMap::normalisedDevice(QStringLiteral("\\\\.\\COM20")), "\\\\.\\COM20");
#else
    EXPECT_EQ(map.device(pnCOM1), "/dev/ttyS0");
    // The tty number is the entry's number less one, so COM10 is ttyS9.
    EXPECT_EQ(map.device(pnCOM10), "/dev/ttyS9");
    EXPECT_EQ(map.device(pnCOM16), "/dev/ttyS15");
#endif
    EXPECT_EQ(map.entry(pnCOM2).source, Source::Default);
}

TEST(PortMap, EntryNames) {
    EXPECT_EQ(PortMap::entryName(pnCOM1), "COM1");
    EXPECT_EQ(PortMap::entryName(pnCOM16), "COM16");
    EXPECT_EQ(PortMap::parseEntryName(QStringLiteral("com9")), pnCOM9);
    EXPECT_EQ(PortMap::parseEntryName(QStringLiteral("COM16")), pnCOM16);
    // These lie just outside 1 to 16 or break the spelling: COM01 has a leading zero, C0M9 a zero
    // for the letter O.
    for (const char* bad : {"COM0", "COM17", "COM01", "C0M9", "COM", "ttyS0", "COM1x"}) {
        EXPECT_FALSE(PortMap::parseEntryName(QString::fromLatin1(bad))) << bad;
    }
}

} // namespace
