#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qv {

// Where a box of the given size goes on a screen: centred, but below keepClear when centred it
// would cover it, and never off the screen. The result is the top-left of the box's frame.
QPoint placeClearOf(const QSize& box, const QRect& screen, const QRect& keepClear);

}  // namespace qv
