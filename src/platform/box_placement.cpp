#include "box_placement.h"

#include <algorithm>

namespace qv {
namespace {

// Room for the title bar the window manager puts above the box's contents.
constexpr int kTitleBar = 40;
constexpr int kGap = 8;

}  // namespace

QPoint placeClearOf(const QSize& box, const QRect& screen, const QRect& keepClear) {
    const int height = box.height() + kTitleBar;
    const int x = std::max(screen.x(), screen.x() + (screen.width() - box.width()) / 2);
    int y = screen.y() + (screen.height() - height) / 2;
    if (QRect(x, y, box.width(), height).intersects(keepClear)) {
        y = keepClear.bottom() + 1 + kGap;
    }
    y = std::max(screen.y(), std::min(y, screen.bottom() + 1 - height));
    return {x, y};
}

}  // namespace qv
