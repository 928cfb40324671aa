#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace kiv;

namespace {

// Which side of the window's frame a frame lies on.
QString sideOf(const QRect& frame, const QRect& window) {
    if (frame.left() > window.right()) {
        return QStringLiteral("right");
    }
    if (frame.right() < window.left()) {
        return QStringLiteral("left");
    }
    if (frame.top() > window.bottom()) {
        return QStringLiteral("below");
    }
    if (frame.bottom() < window.top()) {
        return QStringLiteral("above");
    }
    return QStringLiteral("over");
}

} // namespace

// A window beside the main one goes to its right, else below, left or above
// it, wherever its whole frame fits the screen; a dialog goes on its centre.
TEST(WindowPlacement, BesideTheWindowWhereThereIsRoomAndCentredOnIt) {
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        // A window manager frames a resizable window otherwise than the fixed
        // main window; its own placement of the real windows is WindowOnX11's.
        GTEST_SKIP() << "the offscreen platform's frames";
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize other(500, 300);
    const struct {
        const char* where;
        QPoint at; // the window's frame, as a share of the screen's room
        const char* side;
    } cases[] = {
        {"top left", {0, 0}, "right"},
        {"top right", {100, 0}, "below"},
        {"bottom right", {100, 100}, "left"},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setFixedSize(488, 218);
        window.move(screen.left() + (screen.width() - 490) * c.at.x() / 100,
                    screen.top() + (screen.height() - 240) * c.at.y() / 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const WindowPlacement placement(window);

        QWidget beside;
        beside.resize(other);
        placement.place(beside, placement.beside(other));
        beside.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&beside));
        EXPECT_EQ(sideOf(beside.frameGeometry(), window.frameGeometry()), QString(c.side))
            << c.where;
        const QRect b = beside.frameGeometry();
        EXPECT_TRUE(screen.contains(b))
            << c.where << " " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();

        // A box, smaller than the window, is never held back by the screen's edge.
        const QSize box(265, 84);
        QWidget centred;
        centred.resize(box);
        placement.place(centred, placement.centred(box));
        centred.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&centred));
        const QPoint off = centred.frameGeometry().center() - window.frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 2) << c.where << " " << off.x() << "," << off.y();
    }
}
