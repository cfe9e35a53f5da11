/*
 * Draws a FrameBox border by hand: the QFrame draws no frame of its own, and paintEvent paints
 * one-pixel lines in palette colours chosen by borderStyle_. Position and size go through the
 * twips helpers.
 */
#include "frame_box.h"

#include "twips.h"

#include <QPainter>

namespace qv {

FrameBox::FrameBox(QWidget* parent, int borderStyle) : QFrame(parent), borderStyle_(borderStyle) {
    setFrameShape(QFrame::NoFrame);
    // Every frame box gets the same fixed tooltip text.
    setToolTip(QStringLiteral("Orlenix Studio"));
}

void FrameBox::place(int left, int top, int width, int height) {
    setGeometry(twipsRect(left, top, width, height));
}

int FrameBox::Width() const {
    return pixelsToTwips(width());
}

int FrameBox::Height() const {
    return pixelsToTwips(height());
}

void FrameBox::setHeight(int twips) {
    // A negative height in twips gives a height of 0.
    resize(width(), std::max(0, twipsToPixels(twips)));
}

void FrameBox::setBorderStyle(int style) {
    borderStyle_ = style;
    // Repaints at once, so the new border shows at the current size.
    update();
}

void FrameBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const QColor shadow = palette().color(QPalette::Shadow);
    // Shrunk by one so the right and bottom lines fall inside the widget: a 100 by 50 box draws
    // from 0,0 to 99,49.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    // Top and left edges take the first colour, bottom and right the second.
    const auto edge = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    switch (borderStyle_) {
        // Sunken: dark over light outside, shadow over midlight one pixel in.
        case 4:
            edge(outer, dark, light);
            edge(outer.adjusted(1, 1, -1, -1), shadow, palette().color(QPalette::Midlight));
            break;
        // Etched: light over dark outside, reversed one pixel in.
        case 5:
            edge(outer, light, dark);
            edge(outer.adjusted(1, 1, -1, -1), dark, light);
            break;
        // Any other style draws a single dark rectangle.
        default:
            painter.setPen(dark);
            painter.drawRect(outer);
            break;
    }
}

}  // namespace qv
