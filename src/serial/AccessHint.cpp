/*
 * Chooses between two pieces of advice from a device's mode and owning group: join the group, or
 * ask the administrator. forDevice() looks both up and leaves the choice to forOwnership(), which
 * touches no file and so can be given any values.
 */
#include "AccessHint.h"

#include <QCoreApplication>
#include <grp.h>
#include <sys/stat.h>

namespace kiv {
namespace {

QString administratorHint(const QString& details) {
    return QCoreApplication::translate(
               "AccessHint", "No group that a user can join may read and write the device%1: ask "
                             "the administrator for access, for example a udev rule that gives it "
                             "to the group dialout with mode 0660")
        .arg(details);
}

} // namespace

QString AccessHint::forDevice(const QByteArray& path) {
    struct stat st {};
    // Without a stat result there is no group or mode to name, so the hint goes out without
    // details.
    if (::stat(path.constData(), &st) != 0) {
        return administratorHint({});
    }
    // Null when the group ID has no entry; the empty name then makes forOwnership() show the
    // number.
    const group* g = ::getgrgid(st.st_gid);
    return forOwnership(st.st_mode, st.st_gid,
                        g != nullptr ? QString::fromLocal8Bit(g->gr_name) : QString());
}

QString AccessHint::forOwnership(mode_t mode, gid_t gid, const QString& groupName) {
    const QString group = groupName.isEmpty() ? QString::number(gid) : groupName;
    const bool groupMayUse = (mode & S_IRGRP) != 0 && (mode & S_IWGRP) != 0;
    if (groupMayUse && gid != 0) {
        return QCoreApplication::translate(
                   "AccessHint", "The user must be in the group that owns the device, '%1': sudo "
                                 "usermod -aG %1 $USER, then log in again")
            .arg(group);
    }
    // The mask drops the file type bits: a character device with st_mode 020600 is shown as 0600,
    // in octal and padded to four digits.
    return administratorHint(
        QCoreApplication::translate("AccessHint", " (it belongs to group '%1', mode %2)")
            .arg(group)
            .arg(mode & 07777, 4, 8, QLatin1Char('0')));
}

} // namespace kiv
