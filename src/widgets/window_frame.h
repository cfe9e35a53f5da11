#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

namespace qv {

// The window manager's frame (title bar and borders) around a top-level window that has not
// been shown yet, asked for with _NET_REQUEST_FRAME_EXTENTS and waited for a short, bounded
// while. Zero margins without a window manager that answers (or on the offscreen platform).
QMargins frameMarginsBeforeShow(QWidget* window);

// The frame the window manager has put around a window now, read from the window itself (the
// toolkit's own idea of it may lag behind); zero margins when there is none.
QMargins frameMargins(QWidget* window);

// Places a window so that its outer top-left corner, frame included, is at topLeft.
void moveOuterTo(QWidget* window, QPoint topLeft);

// Sizes a window that is about to be shown so that its outer rectangle, frame included, is
// outer pixels: the sizes the forms give are outer sizes, and the frame is known only once the
// window manager has decorated the window, which would be too late for its first look. A window
// of fixed size stays fixed, at the new size.
void setOuterSizeBeforeShow(QWidget* window, QSize outer);

}  // namespace qv
