#include "DeviceHold.h"

#include "common/UniqueFd.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>

namespace kiv {
namespace {

// The process that holds a whole-file lock (flock) on the file, or 0.
long lockHolder(const struct stat& st) {
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // "1: FLOCK  ADVISORY  WRITE 1234 00:19:5 0 EOF": the device of the file's
    // file system in hex, then its inode.
    const QByteArray file = QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(static_cast<qulonglong>(st.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A waiter's line has "->" after the number.
        if (fields.size() >= 6 && fields[1] == "FLOCK" && fields[5] == file) {
            return fields[4].toLong();
        }
    }
    return 0;
}

bool isPseudoTerminal(const struct stat& st) {
    // The kernel's Unix 98 pty slaves: majors 136 to 143.
    return S_ISCHR(st.st_mode) && major(st.st_rdev) >= 136 && major(st.st_rdev) <= 143;
}

} // namespace

std::optional<QString> DeviceHold::heldBy(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISCHR(st.st_mode)) {
        return std::nullopt;
    }
    if (const long pid = lockHolder(st); pid > 0) {
        return QCoreApplication::translate("DeviceHold",
                                           "in use by another program (process %1 holds its lock)")
            .arg(pid);
    }
    if (!isPseudoTerminal(st)) {
        return std::nullopt;
    }
    UniqueFd fd(::open(name.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        return errno == EBUSY ? std::optional(QCoreApplication::translate(
                                    "DeviceHold", "in use by another program (held exclusively)"))
                              : std::nullopt;
    }
    int exclusive = 0;
    if (::ioctl(fd.get(), TIOCGEXCL, &exclusive) == 0 && exclusive != 0) {
        // Only a privileged user gets this far.
        return QCoreApplication::translate("DeviceHold",
                                           "in use by another program (held exclusively)");
    }
    return std::nullopt;
}

} // namespace kiv
