#pragma once

#include <QString>
#include <optional>

namespace kiv {

// Whether the window has a desktop to open on. Without one, Qt's platform
// start ends the process with an abort and advice to reinstall, which does not
// apply; the window mode says instead what it needs, and where the commands
// are that need none.
class DesktopCheck {
public:
    // Why there is no desktop to try, from the environment: no display is
    // named (DISPLAY, WAYLAND_DISPLAY) and no platform chosen (QT_QPA_PLATFORM).
    // Nothing when there is one to try.
    static std::optional<QString> unnamed();
    // What the operator is told, Chinese first, then English, then the detail.
    static QString message(const QString& detail);
};

} // namespace kiv
