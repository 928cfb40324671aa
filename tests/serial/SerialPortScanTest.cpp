/*
 * Builds a small sysfs and /dev tree in a temporary folder and checks what SerialPortScan lists
 * from it. FakeSystem writes the folders, attribute files and symbolic links, and machine() uses
 * it to lay out one computer with USB, on-board, card and virtual ttys. Each test scans such a
 * tree by passing its two roots to SerialPortScan, so the ports of the computer running the tests
 * play no part. The relative links must resolve inside the tree, since the scan reaches drivers
 * and USB facts through them.
 */
#include "serial/SerialPortScan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace kiv;

namespace {

// A sysfs and a /dev as the kernel and udev lay them out, in a temporary folder.
class FakeSystem {
public:
    QString sys() const { return dir_.filePath(QStringLiteral("sys")); }
    QString dev() const { return dir_.filePath(QStringLiteral("dev")); }

    // Paths given to the writing helpers are relative to the temporary folder. A failed ASSERT
    // leaves only the helper it stands in: the test is marked as failed, but the calls after it
    // still run.
    void folder(const QString& path) { ASSERT_TRUE(QDir().mkpath(dir_.filePath(path))); }
    void file(const QString& path, const QByteArray& text) {
        folder(QFileInfo(path).path());
        QFile f(dir_.filePath(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The added newline imitates a sysfs attribute, so a reader has to trim it: "0403" is
        // stored with a line end and expected without one.
        f.write(text + '\n');
    }
    // The target is stored as given and resolved from the folder that holds the link. It need not
    // exist yet, but the link's own path must be free or symlink() fails.
    void link(const QString& path, const QString& target) {
        folder(QFileInfo(path).path());
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(),
                            QFile::encodeName(dir_.filePath(path)).constData()),
                  0)
            << path.toStdString();
    }
    // sys/devices/<device> with its driver and bus, and the tty <name> below it
    // in the tty class.
    void tty(const QString& name, const QString& device, const QString& bus,
             const QString& driver) {
        // Climbs from the device's folder to sys. A path with n slashes has n + 1 folders, and
        // devices is one more: platform/serial8250 has one slash and needs three steps.
        const QString up = QStringLiteral("../").repeated(device.count(u'/') + 2);
        const QString classDir = QStringLiteral("sys/devices/%1/tty/%2").arg(device, name);
        folder(classDir);
        // Three steps up from <device>/tty/<name> is the parent of the device, so the device's
        // last folder name is appended to come back to it.
        link(classDir + QStringLiteral("/device"),
             QStringLiteral("../../../") + QFileInfo(device).fileName());
        link(QStringLiteral("sys/class/tty/") + name,
             QStringLiteral("../../devices/%1/tty/%2").arg(device, name));
        if (!driver.isEmpty()) {
            folder(QStringLiteral("sys/bus/%1/drivers/%2").arg(bus, driver));
            link(QStringLiteral("sys/devices/%1/driver").arg(device),
                 up + QStringLiteral("bus/%1/drivers/%2").arg(bus, driver));
        }
        folder(QStringLiteral("sys/bus/") + bus);
        link(QStringLiteral("sys/devices/%1/subsystem").arg(device),
             up + QStringLiteral("bus/") + bus);
        // An ordinary file takes the place of the device node, as creating a real one needs root.
        file(QStringLiteral("dev/") + name, {});
    }
    void usbDevice(const QString& device, const QByteArray& vendor, const QByteArray& product,
                   const QByteArray& manufacturer, const QByteArray& name,
                   const QByteArray& serial) {
        const QString at = QStringLiteral("sys/devices/") + device;
        file(at + QStringLiteral("/idVendor"), vendor);
        file(at + QStringLiteral("/idProduct"), product);
        file(at + QStringLiteral("/manufacturer"), manufacturer);
        file(at + QStringLiteral("/product"), name);
        // Without a serial number the file is left out altogether, whereas an empty product name
        // still gets a file holding just a newline. Both have to come out as empty text.
        if (!serial.isEmpty()) {
            file(at + QStringLiteral("/serial"), serial);
        }
    }

private:
    // Deletes the tree when it is destroyed, so a FakeSystem must outlive the scans of its
    // folders.
    QTemporaryDir dir_;
};

const QString kUsb = QStringLiteral("pci0000:00/0000:00:14.0/usb1");

// An FTDI adapter, an ACM modem without a serial number, the on-board port
// (serial core below its pnp device), a phantom 8250 port without a UART, a
// card's two ports, virtual consoles and the pty master.
FakeSystem machine() {
    FakeSystem s;
    s.usbDevice(kUsb + QStringLiteral("/1-2"), "0403", "6001", "FTDI", "FT232R USB UART",
                "A50285BI");
    // The USB attributes lie two folders above this device but one above the ACM modem's, so the
    // ids can only be found by climbing until a folder has them.
    s.tty(QStringLiteral("ttyUSB0"), kUsb + QStringLiteral("/1-2/1-2:1.0/ttyUSB0"),
          QStringLiteral("usb-serial"), QStringLiteral("ftdi_sio"));
    s.usbDevice(kUsb + QStringLiteral("/1-3"), "2341", "0043", "Arduino (www.arduino.cc)", "", "");
    s.tty(QStringLiteral("ttyACM0"), kUsb + QStringLiteral("/1-3/1-3:1.0"), QStringLiteral("usb"),
          QStringLiteral("cdc_acm"));

    // The nearest driver here is "port" on the serial-base bus. The folder above has that bus but
    // no driver, and only the pnp device above both has the driver "serial" that the port is
    // expected to report.
    s.tty(QStringLiteral("ttyS0"), QStringLiteral("pnp0/00:00/00:00:0/00:00:0.0"),
          QStringLiteral("serial-base"), QStringLiteral("port"));
    s.link(QStringLiteral("sys/devices/pnp0/00:00/00:00:0/subsystem"),
           QStringLiteral("../../../../bus/serial-base"));
    s.folder(QStringLiteral("sys/bus/pnp/drivers/serial"));
    s.link(QStringLiteral("sys/devices/pnp0/00:00/driver"),
           QStringLiteral("../../../bus/pnp/drivers/serial"));
    // Written through the class link, so it lands in the device's own tty folder. tty() must run
    // first: otherwise this call would create a real folder at that path and the link could not be
    // made.
    s.file(QStringLiteral("sys/class/tty/ttyS0/type"), "4");

    s.tty(QStringLiteral("ttyS1"), QStringLiteral("platform/serial8250"),
          QStringLiteral("platform"), QStringLiteral("serial8250"));
    // Apart from this value ttyS1 looks like a usable port, with a driver and a file in dev, yet
    // it has to be missing from the list.
    s.file(QStringLiteral("sys/class/tty/ttyS1/type"), "0");
    for (const char* card : {"ttyS2", "ttyS10"}) {
        const QString name = QString::fromLatin1(card);
        s.tty(name, QStringLiteral("pci0000:00/0000:00:1e.0/") + name, QStringLiteral("pci"),
              QStringLiteral("serial"));
        s.file(QStringLiteral("sys/class/tty/%1/type").arg(name), "4");
    }

    // These are in the tty class but have no device link, which is what sets them apart from ttys
    // with hardware.
    for (const char* virtualTty : {"tty0", "tty1", "ptmx", "console"}) {
        const QString name = QString::fromLatin1(virtualTty);
        s.folder(QStringLiteral("sys/devices/virtual/tty/") + name);
        s.link(QStringLiteral("sys/class/tty/") + name,
               QStringLiteral("../../devices/virtual/tty/") + name);
    }

    s.link(QStringLiteral("dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"),
           QStringLiteral("../../ttyUSB0"));
    s.link(QStringLiteral("dev/serial/by-id/usb-Arduino__www.arduino.cc__0043-if00"),
           QStringLiteral("../../ttyACM0"));
    return s;
}

TEST(SerialPortScan, ListsEveryTtyWithHardwareBehindIt) {
    const FakeSystem s = machine();
    const QList<SerialPortInfo> ports = SerialPortScan(s.sys(), s.dev()).ports();
    QStringList names;
    for (const SerialPortInfo& p : ports) {
        names << p.name;
    }
    // Numbers within names sort by value: ttyS2 comes before ttyS10, which plain text order would
    // reverse.
    EXPECT_EQ(names, (QStringList{"ttyACM0", "ttyS0", "ttyS2", "ttyS10", "ttyUSB0"}));
}

// Finds a port by name. A missing one is recorded as a failure and an empty entry returned,
// because the ASSERT macros cannot be used in a function that returns a value.
SerialPortInfo named(const QList<SerialPortInfo>& ports, const char* name) {
    for (const SerialPortInfo& p : ports) {
        if (p.name == QLatin1String(name)) {
            return p;
        }
    }
    ADD_FAILURE() << name << " is not listed";
    return {};
}

TEST(SerialPortScan, TellsAdaptersApartByTheirUsbFactsAndLinks) {
    const FakeSystem s = machine();
    const QList<SerialPortInfo> ports = SerialPortScan(s.sys(), s.dev()).ports();
    const SerialPortInfo ftdi = named(ports, "ttyUSB0");
    // The path is built on the dev folder given to the scan, not on a fixed /dev.
    EXPECT_EQ(ftdi.device, s.dev() + QStringLiteral("/ttyUSB0"));
    EXPECT_EQ(ftdi.driver, "ftdi_sio");
    EXPECT_EQ(ftdi.vendorId, "0403");
    EXPECT_EQ(ftdi.productId, "6001");
    EXPECT_EQ(ftdi.manufacturer, "FTDI");
    EXPECT_EQ(ftdi.product, "FT232R USB UART");
    EXPECT_EQ(ftdi.serial, "A50285BI");
    EXPECT_EQ(
        ftdi.byIdLinks,
        QStringList{s.dev() +
                    QStringLiteral("/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0")});

    const SerialPortInfo acm = named(ports, "ttyACM0");
    EXPECT_EQ(acm.driver, "cdc_acm");
    EXPECT_EQ(acm.vendorId, "2341");
    EXPECT_EQ(acm.manufacturer, "Arduino (www.arduino.cc)");
    EXPECT_TRUE(acm.product.isEmpty());
    EXPECT_TRUE(acm.serial.isEmpty());
    EXPECT_EQ(acm.byIdLinks.size(), 1);
}

TEST(SerialPortScan, BuiltInPortsNameTheirHardwaresDriver) {
    const FakeSystem s = machine();
    const QList<SerialPortInfo> ports = SerialPortScan(s.sys(), s.dev()).ports();
    for (const SerialPortInfo& builtIn :
         {named(ports, "ttyS0"), named(ports, "ttyS2"), named(ports, "ttyS10")}) {
        EXPECT_EQ(builtIn.driver, "serial") << builtIn.name.toStdString();
        EXPECT_FALSE(builtIn.isUsb());
        EXPECT_TRUE(builtIn.byIdLinks.isEmpty());
    }
}

TEST(SerialPortScan, ASystemWithoutSerialDevicesHasNone) {
    // Not even the class folder exists here, and the scan must answer with an empty list rather
    // than an error.
    QTemporaryDir empty;
    EXPECT_TRUE(SerialPortScan(empty.path(), empty.path()).ports().isEmpty());
}

} // namespace
