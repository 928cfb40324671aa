#include "DialogOwner.h"

#include <QApplication>
#include <QWidget>

namespace kiv {

QWidget* dialogOwner(QWidget* window) {
    QWidget* active = QApplication::activeWindow();
    // A window just closed may still count as active for a moment.
    if (window == nullptr || active == nullptr || !active->isVisible()) {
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
