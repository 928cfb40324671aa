#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kiv {

WindowPlacement::WindowPlacement(const QWidget& window) : frame_(window.frameGeometry()) {
    const QRect client = window.geometry();
    margins_ = QMargins(client.left() - frame_.left(), client.top() - frame_.top(),
                        frame_.right() - client.right(), frame_.bottom() - client.bottom());
    const QScreen* screen = window.screen();
    available_ = screen != nullptr ? screen->availableGeometry() : frame_;
}

QSize WindowPlacement::framed(const QSize& size) const {
    return size.grownBy(margins_);
}

QSize WindowPlacement::fitting(const QSize& size) const {
    return size.boundedTo(available_.size().shrunkBy(margins_));
}

QPoint WindowPlacement::within(const QRect& frame) const {
    // A frame larger than the screen keeps its top left on it.
    const int x =
        std::max(available_.left(), std::min(frame.left(), available_.right() + 1 - frame.width()));
    const int y =
        std::max(available_.top(), std::min(frame.top(), available_.bottom() + 1 - frame.height()));
    return {x, y};
}

QPoint WindowPlacement::centred(const QSize& size) const {
    const QSize outer = framed(size);
    const QPoint topLeft(frame_.left() + (frame_.width() - outer.width()) / 2,
                         frame_.top() + (frame_.height() - outer.height()) / 2);
    return within(QRect(topLeft, outer));
}

QPoint WindowPlacement::beside(const QSize& size) const {
    const QSize outer = framed(size);
    // Along its side of the window, as far as the screen lets it.
    const QRect sides[] = {
        QRect(QPoint(frame_.right() + 1, frame_.top()), outer),
        QRect(QPoint(frame_.left(), frame_.bottom() + 1), outer),
        QRect(QPoint(frame_.left() - outer.width(), frame_.top()), outer),
        QRect(QPoint(frame_.left(), frame_.top() - outer.height()), outer),
    };
    for (const QRect& side : sides) {
        const QRect shifted(within(side), outer);
        if (available_.contains(shifted) && !shifted.intersects(frame_)) {
            return shifted.topLeft();
        }
    }
    return within(sides[1]);
}

void WindowPlacement::place(QWidget& widget, const QPoint& frameTopLeft) const {
    // Before a window is shown, platforms differ in what move() places: the
    // frame, where the platform knows it already, or the client area, which
    // the window manager then frames where it stands. Either way the client
    // area belongs inside a frame like the window's. The platform's window is
    // made first, so that what move() did can be read back.
    widget.winId();
    const QPoint client = frameTopLeft + QPoint(margins_.left(), margins_.top());
    widget.move(frameTopLeft);
    const QPoint off = widget.geometry().topLeft() - client;
    if (!off.isNull()) {
        widget.move(widget.pos() - off);
    }
}

} // namespace kiv
