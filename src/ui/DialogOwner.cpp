#include "DialogOwner.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace kiv {
namespace {

// The last window Qt named active, then the window it belongs to and so on
// up: a dialog closed since may be gone.
QList<QPointer<QWidget>>& lastActive() {
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The window and the windows it belongs to, nearest first.
QList<QPointer<QWidget>> ownersOf(QWidget* window) {
    QList<QPointer<QWidget>> chain;
    for (QWidget* w = window; w != nullptr;
         w = w->parentWidget() != nullptr ? w->parentWidget()->window() : nullptr) {
        chain << w;
    }
    return chain;
}

} // namespace

void followActiveWindow() {
    static QPointer<QCoreApplication> followed;
    if (qApp == nullptr || followed == qApp) {
        return;
    }
    followed = qApp;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] {
        if (QWidget* active = QApplication::activeWindow()) {
            lastActive() = ownersOf(active);
        }
    });
}

QWidget* dialogOwner(QWidget* window) {
    // While the focus passes from a dialog just closed (a file dialog, say)
    // to the next window, Qt names none active, or still the closed one: the
    // operator works in the window that dialog belonged to.
    QList<QPointer<QWidget>> candidates = ownersOf(QApplication::activeWindow());
    candidates += lastActive();
    QWidget* active = nullptr;
    for (const QPointer<QWidget>& w : candidates) {
        if (w != nullptr && w->isVisible()) {
            active = w;
            break;
        }
    }
    if (window == nullptr || active == nullptr) {
        return window;
    }
    for (const QWidget* w = active; w != nullptr; w = w->parentWidget()) {
        if (w == window) {
            return active;
        }
    }
    return window;
}

} // namespace kiv
