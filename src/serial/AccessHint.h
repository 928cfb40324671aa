#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

namespace kiv {

// What to tell a user who may not open a device. Joining the device's group
// helps only when that group may read and write it, and root's group is never
// one to join; otherwise only the administrator can grant access.
class AccessHint {
public:
    // For the device at path as it is now.
    static QString forDevice(const QByteArray& path);
    // For a device of this mode owned by group gid, called groupName (empty
    // when the group has no name).
    static QString forOwnership(mode_t mode, gid_t gid, const QString& groupName);
};

} // namespace kiv
