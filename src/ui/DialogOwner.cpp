#include "DialogOwner.h"

#include <QApplication>
#include <QWidget>

namespace kiv {

QWidget* dialogOwner(QWidget* window) {
    QWidget* active = QApplication::activeWindow();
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
