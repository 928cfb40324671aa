/*
 * Checks the advice given when a serial device may not be opened, from the device's mode, group
 * number and group name. A group is suggested only if it can both read and write and is not root;
 * otherwise the hint sends the user to an administrator.
 */
#include "serial/AccessHint.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace kiv;

namespace {

TEST(AccessHint, NamesOnlyAGroupThatGrantsAccessAndIsNotRoot) {
    const struct {
        mode_t mode;
        gid_t gid;
        const char* name;
        // A group without a name is joined by its number, so gid 1234 gives "1234".
        const char* join; // the group to join, or nothing
    } cases[] = {
        {S_IFCHR | 0660, 20, "dialout", "dialout"}, {S_IFCHR | 0666, 20, "dialout", "dialout"},
        {S_IFCHR | 0660, 1234, "", "1234"}, // a group without a name
        {S_IFCHR | 0660, 0, "root", nullptr},       {S_IFCHR | 0600, 0, "root", nullptr},
        {S_IFCHR | 0620, 5, "tty", nullptr}, // the group may only write
        {S_IFCHR | 0640, 20, "dialout", nullptr},   {S_IFCHR | 0600, 20, "dialout", nullptr},
    };
    for (const auto& c : cases) {
        const QString hint = AccessHint::forOwnership(c.mode, c.gid, QString::fromLatin1(c.name));
        SCOPED_TRACE(hint.toStdString());
        if (c.join != nullptr) {
            EXPECT_TRUE(hint.contains(
                QStringLiteral("sudo usermod -aG %1 $USER").arg(QString::fromLatin1(c.join))));
        } else {
            // The mask drops the device type bits, and the rest is shown as four octal digits:
            // S_IFCHR | 0620 reads "mode 0620".
            EXPECT_FALSE(hint.contains(QStringLiteral("usermod")));
            EXPECT_TRUE(hint.contains(QStringLiteral("administrator")));
            EXPECT_TRUE(hint.contains(
                QStringLiteral("mode %1").arg(c.mode & 0777, 4, 8, QLatin1Char('0'))));
        }
    }
}

TEST(AccessHint, AMissingDeviceNamesNoGroup) {
    const QString hint = AccessHint::forDevice("/dev/kivmeter-no-such-tty");
    EXPECT_FALSE(hint.contains(QStringLiteral("usermod")));
    EXPECT_TRUE(hint.contains(QStringLiteral("administrator")));
}

} // namespace
