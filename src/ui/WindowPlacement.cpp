#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace kiv {

QRect WindowPlacement::frameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameGeometry() : window.frameGeometry();
}

WindowPlacement::WindowPlacement(const QWidget& window, int growsBy)
    : frame_(frameOf(window)), growsBy_(growsBy) {
    const QWindow* handle = window.windowHandle();
    const QRect client = handle != nullptr ? handle->geometry() : window.geometry();
    margins_ = QMargins(client.left() - frame_.left(), client.top() - frame_.top(),
                        frame_.right() - client.right(), frame_.bottom() - client.bottom());
    const QScreen* screen = window.screen();
    available_ = screen != nullptr ? screen->availableGeometry() : frame_;
}

QSize WindowPlacement::framed(const QSize& size) const {
    return size.grownBy(margins_);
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

QRect WindowPlacement::beside(const QSize& size, const QSize& minimum) const {
    const QRect grown = frame_.adjusted(0, 0, 0, growsBy_);
    const QRect& a = available_;
    struct Side {
        QRect room; // the screen on that side of the window
        QPoint at;  // where a frame of the size starts along the window's edge
    };
    const QSize outer = framed(size);
    const auto sides = [&](const QSize& s) {
        return QList<Side>{
            {QRect(QPoint(grown.right() + 1, a.top()), a.bottomRight()),
             QPoint(grown.right() + 1, grown.top())},
            {QRect(QPoint(a.left(), grown.bottom() + 1), a.bottomRight()),
             QPoint(grown.left(), grown.bottom() + 1)},
            {QRect(a.topLeft(), QPoint(grown.left() - 1, a.bottom())),
             QPoint(grown.left() - s.width(), grown.top())},
            {QRect(a.topLeft(), QPoint(a.right(), grown.top() - 1)),
             QPoint(grown.left(), grown.top() - s.height())},
        };
    };
    // The frame of size s on a side, moved along it into its room.
    const auto on = [](const Side& side, const QSize& s) {
        const QRect& room = side.room;
        return QRect(QPoint(std::clamp(side.at.x(), room.left(), room.right() + 1 - s.width()),
                            std::clamp(side.at.y(), room.top(), room.bottom() + 1 - s.height())),
                     s);
    };
    const auto fits = [](const Side& side, const QSize& s) {
        return s.width() <= side.room.width() && s.height() <= side.room.height();
    };
    for (const Side& side : sides(outer)) {
        if (fits(side, outer)) {
            return on(side, outer);
        }
    }
    const QSize least = framed(minimum.expandedTo(QSize(1, 1)));
    std::optional<QRect> roomiest;
    for (const Side& side : sides(outer)) {
        const QSize smaller = outer.boundedTo(side.room.size());
        if (smaller.width() < least.width() || smaller.height() < least.height()) {
            continue;
        }
        const QRect frame = on(side, smaller);
        const auto area = [](const QRect& r) { return qint64{r.width()} * r.height(); };
        if (!roomiest || area(frame) > area(*roomiest)) {
            roomiest = frame;
        }
    }
    if (roomiest) {
        return *roomiest;
    }
    const QSize onScreen = outer.boundedTo(a.size());
    return QRect(within(QRect(sides(onScreen)[1].at, onScreen)), onScreen);
}

void WindowPlacement::placeBeside(QWidget& widget) const {
    const QRect frame = beside(widget.size(), widget.minimumSizeHint());
    widget.resize(frame.size().shrunkBy(margins_));
    place(widget, frame.topLeft());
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
