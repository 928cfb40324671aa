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
// it, wherever its whole frame fits the screen clear of the main window as
// it grows; else, smaller, where there is most room.
// A dialog goes on its centre.
TEST(WindowPlacement, BesideTheWindowWhereThereIsRoomAndCentredOnIt) {
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        // A window manager frames a resizable window otherwise than the fixed
        // main window; its own placement of the real windows is WindowOnX11's.
        GTEST_SKIP() << "the offscreen platform's frames";
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    constexpr int kGrowth = 20;
    const struct {
        const char* where;
        QPoint at; // the window's frame, as a share of the screen's room
        QSize size;
        const char* side;
        bool whole; // else made smaller
    } cases[] = {
        {"top left", {0, 0}, {500, 300}, "right", true},
        {"top right", {100, 0}, {500, 300}, "below", true},
        {"bottom right", {100, 100}, {500, 300}, "left", true},
        {"top left, too wide for the right", {0, 0}, {1000, 400}, "below", true},
        {"top left, too large for any side", {0, 0}, {1000, 900}, "below", false},
    };
    for (const auto& c : cases) {
        QWidget window;
        window.setFixedSize(488, 218);
        window.move(screen.left() + (screen.width() - 490) * c.at.x() / 100,
                    screen.top() + (screen.height() - 240 - kGrowth) * c.at.y() / 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const WindowPlacement placement(window, kGrowth);
        const QRect grown = WindowPlacement::frameOf(window).adjusted(0, 0, 0, kGrowth);

        QWidget beside;
        beside.resize(c.size);
        beside.setMinimumSize(200, 150);
        placement.placeBeside(beside);
        beside.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&beside));
        const QRect b = WindowPlacement::frameOf(beside);
        EXPECT_EQ(sideOf(b, grown), QString(c.side)) << c.where;
        EXPECT_EQ(beside.size() == c.size, c.whole) << c.where;
        EXPECT_TRUE(screen.contains(b))
            << c.where << " " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height();

        // A box, smaller than the window, is never held back by the screen's edge.
        const QSize box(265, 84);
        QWidget centred;
        centred.resize(box);
        placement.place(centred, placement.centred(box));
        centred.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&centred));
        const QPoint off =
            WindowPlacement::frameOf(centred).center() - WindowPlacement::frameOf(window).center();
        EXPECT_LE(off.manhattanLength(), 2) << c.where << " " << off.x() << "," << off.y();
    }
}
