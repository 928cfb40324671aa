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
    // growsBy: how far the window's bottom comes down at times (the main
    // window while a run sends); a window beside it stays clear of that too.
    explicit WindowPlacement(const QWidget& window, int growsBy = 0);

    // The frame of a top-level window as the window system has it now.
    // QWidget's own is learnt only when the window moves or resizes, so a
    // frame that the window manager makes after that would be missed.
    static QRect frameOf(const QWidget& window);

    // Where the frame of a window whose client area has the size goes:
    // centred on the window, frame on frame.
    QPoint centred(const QSize& size) const;
    // The frame of a window of the client size beside the window: the first
    // side, right, below, left or above, where the whole frame fits the
    // screen, along the window's edge as far as the screen lets it; else,
    // made smaller but not below minimum, the side with the most room; else
    // below, within the screen.
    QRect beside(const QSize& size, const QSize& minimum = {}) const;
    // Sizes and moves a top-level widget, not yet shown, to its place beside
    // the window, from its size and its smallest useful size.
    void placeBeside(QWidget& widget) const;

    // Moves a top-level widget, not yet shown, so that its frame comes to
    // frameTopLeft.
    void place(QWidget& widget, const QPoint& frameTopLeft) const;

private:
    QSize framed(const QSize& size) const;
    QPoint within(const QRect& frame) const;

    QRect frame_;
    QMargins margins_;
    QRect available_;
    int growsBy_;
};

} // namespace kiv
