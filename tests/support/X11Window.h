#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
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
    std::optional<QString> text(const char* name) const;
    // The window a WINDOW property names (WM_TRANSIENT_FOR).
    std::optional<WId> window(const char* name) const;
    // The atoms an ATOM list property holds (_NET_WM_ALLOWED_ACTIONS), by name.
    QStringList atoms(const char* name) const;
    // The values of a property of 32-bit numbers, whatever its type (_MOTIF_WM_HINTS).
    QList<quint32> numbers(const char* name) const;
    // Where the window lies on the screen with the window manager's frame
    // around it: the window's top-level ancestor below the root.
    std::optional<QRect> frame() const;
    // Sends the window a press and a release of the key with this keysym
    // (XK_KP_Enter is 0xff8d), as the server delivers a key typed on it, with
    // the modifiers of state held (ControlMask is 4); Qt reads it through the
    // keyboard map like any other.
    void typeKey(quint32 keysym, quint16 state = 0) const;
    // Asks the window manager to close the window, as its close button does;
    // the manager sends the window WM_DELETE_WINDOW.
    void requestClose() const;

    // The operator's keyboard and mouse, through the server's test extension:
    // the server delivers them as it delivers real ones, to the window that
    // holds the focus (or lies under the pointer), after its grabs and the
    // window manager. False when the server lacks the extension.
    // A key with this keysym, with Control held for kControl.
    static constexpr quint16 kControl = 4;
    static bool press(quint32 keysym, quint16 state = 0);
    // Printable ASCII, one key a character, Shift held where the keyboard
    // needs it.
    static bool type(const QString& text);
    // The first button, pressed and released at a point of the screen.
    static bool click(const QPoint& global);

private:
    WId window_;
};

} // namespace kiv::test
