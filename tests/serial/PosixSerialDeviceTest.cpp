/*
 * Runs PosixSerialDevice on the slave end of a pseudo-terminal, so opening and configuring go
 * through the real system calls without an adapter. Settings go in through apply() and are checked
 * with readBack(), which shows what the device kept rather than what was asked. The other tests
 * make the constructor fail and check the reason and the hint that its exception carries.
 */
#include "serial/PosixSerialDevice.h"
#include "serial/SerialDeviceError.h"
#include "support/PtyPair.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kiv;
using namespace kiv::test;
using Reason = SerialDeviceError::Reason;

namespace {

// Opens the path and gives the reason of the failure. A device that does open is closed again at
// the end of the try block and gives Other, so a test that expects a specific reason fails in that
// case too.
Reason openFails(const QString& path) {
    try {
        PosixSerialDevice device(path);
    } catch (const SerialDeviceError& e) {
        return e.reason();
    }
    return Reason::Other;
}

TEST(PosixSerialDevice, KeepsEveryRateExactly) {
    PtyPair pty;
    PosixSerialDevice device(pty.slavePath());
    for (int i = 0; i < kBaudRateCount; ++i) {
        SerialSettings s;
        // The cast needs the rates to be numbered from 0 without gaps up to kBaudRateCount.
        s.baudRate = baudRateValue(static_cast<TBaudRate>(i));
        ASSERT_NO_THROW(device.apply(s)) << s.baudRate;
        EXPECT_EQ(device.readBack().baudRate, s.baudRate);
    }
}

TEST(PosixSerialDevice, FlowControlAndStopBitsAsAsked) {
    PtyPair pty;
    PosixSerialDevice device(pty.slavePath());
    SerialSettings s;
    s.stopBits = TStopBits::SB2;
    s.rts = RtsLine::Handshake;
    s.xonXoff = true;
    device.apply(s);
    const SerialSettings got = device.readBack();
    EXPECT_EQ(got.stopBits, TStopBits::SB2);
    EXPECT_EQ(got.rts, RtsLine::Handshake);
    EXPECT_TRUE(got.xonXoff);
    // Default settings on the same open device show that apply() also clears what an earlier call
    // switched on.
    s = SerialSettings{};
    device.apply(s);
    EXPECT_EQ(device.readBack().rts, RtsLine::Low);
    EXPECT_FALSE(device.readBack().xonXoff);
}

TEST(PosixSerialDevice, RefusesStopBitsTheLineCannotFrame) {
    PtyPair pty;
    PosixSerialDevice device(pty.slavePath());
    SerialSettings s;
    s.stopBits = TStopBits::SB1_5;
    EXPECT_THROW(device.apply(s), SerialDeviceError);
    // With five data bits a common UART sends 1.5 stop bits where it would send two for longer
    // characters, so two must be refused here.
    s.dataBits = 5;
    s.stopBits = TStopBits::SB2;
    EXPECT_THROW(device.apply(s), SerialDeviceError);
}

TEST(PosixSerialDevice, OpenFailuresSayWhy) {
    EXPECT_EQ(openFails(QStringLiteral("/dev/kivmeter-no-such-tty")), Reason::NoDevice);
    PtyPair pty;
    // Has to stay alive during the next line: its hold on the device is what makes the second open
    // report Busy.
    PosixSerialDevice first(pty.slavePath());
    EXPECT_EQ(openFails(pty.slavePath()), Reason::Busy);

    // The constructor accepts a path that is no terminal; the refusal comes only when the queues
    // are set up.
    PosixSerialDevice notATty(QStringLiteral("/dev/null"));
    EXPECT_THROW(notATty.setupQueues(4096, 4096), SerialDeviceError);
}

// A device that no group may use: the hint sends the user to the administrator.
TEST(PosixSerialDevice, PermissionDeniedSaysWhoCanGrantAccess) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root opens any device";
    }
    PtyPair pty;
    const QByteArray path = pty.slavePath().toLocal8Bit();
    ASSERT_EQ(::chmod(path.constData(), 0), 0);
    try {
        PosixSerialDevice device(pty.slavePath());
        FAIL() << "opened";
    } catch (const SerialDeviceError& e) {
        EXPECT_EQ(e.reason(), Reason::PermissionDenied);
        EXPECT_TRUE(e.message().startsWith("permission denied.")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("administrator")) << e.message().toStdString();
        // With mode 0 no group membership would help, so the message must not suggest joining one.
        EXPECT_FALSE(e.message().contains("usermod")) << e.message().toStdString();
    }
}

// A device that its group may use: the hint names that group.
TEST(PosixSerialDevice, PermissionDeniedNamesAGroupThatGrantsAccess) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root opens any device";
    }
    PtyPair pty;
    const QByteArray path = pty.slavePath().toLocal8Bit();
    // The owner's bits count first, so the owner is refused too.
    ASSERT_EQ(::chmod(path.constData(), 0060), 0);
    // Read from the device itself, because the group of a pseudo-terminal depends on how the
    // system is set up.
    struct stat st {};
    ASSERT_EQ(::stat(path.constData(), &st), 0);
    const group* g = ::getgrgid(st.st_gid);
    if (st.st_gid == 0 || g == nullptr) {
        GTEST_SKIP() << "the pseudo-terminal belongs to root's group or to no named group";
    }
    try {
        PosixSerialDevice device(pty.slavePath());
        FAIL() << "opened";
    } catch (const SerialDeviceError& e) {
        EXPECT_EQ(e.reason(), Reason::PermissionDenied);
        EXPECT_TRUE(e.message().contains(
            QStringLiteral("sudo usermod -aG %1 $USER").arg(QString::fromLocal8Bit(g->gr_name))))
            << e.message().toStdString();
    }
}

} // namespace
