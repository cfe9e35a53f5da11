/*
 * Checks the top-left corner that placeOverOwner returns for a box of a given size over an owner
 * window. The cases are written relative to the top left of the available screen area and shifted
 * by its origin, so they hold on any screen layout.
 */
#include "widgets/dialog_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(DialogPlacement, OverItsOwnerBelowAStripAndAlwaysOnTheScreen) {
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint origin = room.topLeft();
    struct Case {
        const char* name;
        QRect owner;  // relative to the screen's top left; empty: no owner
        QSize box;
        QPoint expected;
    };
    // In the first case the box is centred: 100 + (400 − 200) / 2 = 200 on both axes. For the
    // strip, x is 169 + (462 − 300) / 2 = 250. The third box would run past the right and bottom
    // edges, so it is pulled back until its right edge is at room.width().
    const std::vector<Case> cases = {
        {"centred over a window", {100, 100, 400, 300}, {200, 100}, {200, 200}},
        {"below a strip too low to hold it", {169, 0, 462, 19}, {300, 120}, {250, 27}},
        {"pulled back onto the screen",
         {room.width() - 100, room.height() - 100, 200, 200},
         {300, 100},
         {room.width() - 300, room.height() - 100}},
        {"no owner: the middle of the screen",
         {},
         {300, 100},
         {(room.width() - 300) / 2, (room.height() - 100) / 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget owner;
        owner.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        owner.setGeometry(c.owner.translated(origin));
        // Only a real owner is shown, and it is waited for until exposed, so that its geometry on
        // screen is settled before placing.
        if (!c.owner.isEmpty()) {
            owner.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        }
        EXPECT_EQ(placeOverOwner(c.box, c.owner.isEmpty() ? nullptr : &owner), c.expected + origin);
    }
}

}  // namespace
}  // namespace qv
