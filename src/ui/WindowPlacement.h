#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kiv {

// Where a window of the program opens relative to the main window. The window
// system frames a new window as it framed the main one, so the main window's
// frame tells the new one's before it is shown.
class WindowPlacement {
public:
    explicit WindowPlacement(const QWidget& window);

    // Where the frame of a window whose client area has the size goes:
    // centred on the window, frame on frame.
    QPoint centred(const QSize& size) const;
    // Beside the window: right of it, else below, left or above it, the first
    // side where the whole frame fits the screen (moved along that side as
    // far as needed); else below it, within the screen.
    QPoint beside(const QSize& size) const;

    // The size, made small enough for its frame to fit the screen.
    QSize fitting(const QSize& size) const;

    // Moves a top-level widget, not yet shown, so that its frame comes to
    // frameTopLeft.
    void place(QWidget& widget, const QPoint& frameTopLeft) const;

private:
    QSize framed(const QSize& size) const;
    QPoint within(const QRect& frame) const;

    QRect frame_;
    QMargins margins_;
    QRect available_;
};

} // namespace kiv
