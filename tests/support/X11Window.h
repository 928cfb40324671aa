#pragma once

#include <QString>
#include <QWindow>
#include <optional>

namespace kiv::test {

// What the X server holds for a window, read over the application's own
// connection, so that every request Qt made before is answered first. Only
// on the xcb platform; elsewhere onX11() is false and the rest gives nothing.
class X11Window {
public:
    static bool onX11();
    // A window manager has announced itself on the root window.
    static bool windowManagerRunning();

    explicit X11Window(WId window) : window_(window) {}

    // A text property (_NET_WM_NAME, WM_CLASS ...) as UTF-8.
    std::optional<QString> text(const char* property) const;
    // The window a WINDOW property names (WM_TRANSIENT_FOR).
    std::optional<WId> window(const char* property) const;
    // Asks the window manager to close the window, as its close button does;
    // the manager sends the window WM_DELETE_WINDOW.
    void requestClose() const;

private:
    WId window_;
};

} // namespace kiv::test
