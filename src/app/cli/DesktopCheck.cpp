/*
 * Judges from environment variables alone whether there is a desktop to try, and builds the
 * two-language text for when there is none.
 */
#include "DesktopCheck.h"

#include <QCoreApplication>
#include <QtGlobal>

namespace kiv {

std::optional<QString> DesktopCheck::unnamed() {
#ifdef Q_OS_WIN
    // The desktop is always there.
    return std::nullopt;
#else
    // One non-empty variable is enough, and an empty one counts as unset. No display is contacted,
    // so a name that leads nowhere still passes here and fails only when the platform starts.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(name)) {
            return std::nullopt;
        }
    }
    return QCoreApplication::translate("DesktopCheck",
                                       "DISPLAY and WAYLAND_DISPLAY are not set, and "
                                       "QT_QPA_PLATFORM chooses no platform.");
#endif
}

QString DesktopCheck::message(const QString& detail) {
    return QCoreApplication::translate("DesktopCheck",
                                       "窗口需要图形桌面（X11 或 Wayland），这里没有。"
                                       "命令不需要桌面：kivmeter --help 列出全部命令。\n"
                                       "The window needs a desktop (X11 or Wayland), and there "
                                       "is none here. The commands need none: kivmeter --help "
                                       "lists them.\n%1")
        .arg(detail);
}

} // namespace kiv
