/*
 * Finds the window a box belongs to and where on screen the box goes. dialogOwner tries the active
 * modal window, then the active window, then the largest visible top-level window that is not
 * minimised. placeOverOwner centres the box over that owner's frame, or puts it just below an
 * owner shorter than the box, then clamps it into the available area of the owner's screen.
 */
#include "dialog_placement.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>

namespace qv {
namespace {

// Pixels left between the bottom of an owner too low to hold the box and the top of the box.
constexpr int kGapBelowStrip = 8;

// Widened to qint64 so that width times height cannot overflow int.
qint64 area(const QWidget* w) {
    return qint64(w->width()) * w->height();
}

}  // namespace

QWidget* dialogOwner() {
    for (QWidget* candidate : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (candidate != nullptr && candidate->isVisible() && !candidate->isMinimized())
            return candidate;
    }
    QWidget* largest = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized()) continue;
        if (largest == nullptr || area(w) > area(largest)) largest = w;
    }
    return largest;
}

QPoint placeOverOwner(const QSize& boxSize, const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect over = owner != nullptr ? owner->frameGeometry() : room;
    QPoint place(over.x() + (over.width() - boxSize.width()) / 2,
                 over.y() + (over.height() - boxSize.height()) / 2);
    // Example: an owner frame at y 0 that is 40 high and a box 200 high would centre at y -80;
    // instead y becomes 39 + 1 + 8 = 48.
    if (owner != nullptr && over.height() < boxSize.height())
        place.setY(over.bottom() + 1 + kGapBelowStrip);
    // The max keeps clamp's upper bound from falling below its lower one: with a room 1024 wide
    // from 0 and a box 1200 wide the bound is -176, so x is pinned to 0.
    place.setX(std::clamp(place.x(), room.left(),
                          std::max(room.left(), room.right() + 1 - boxSize.width())));
    place.setY(std::clamp(place.y(), room.top(),
                          std::max(room.top(), room.bottom() + 1 - boxSize.height())));
    return place;
}

}  // namespace qv
