/*
 * Converts VB colour strings to QColor and draws the classic Windows look from painter primitives:
 * two-pixel raised and sunken edges, arrow triangles, scroll bars and text, in the scheme colours
 * the header declares. scrollBar is built from raisedEdge and arrowGlyph. The drawing functions
 * leave the painter's pen, and for drawText its font, changed, with no save or restore.
 */
#include "classic_look.h"

#include <QPainter>
#include <QPoint>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace figures {

QColor vbColour(const QString& value, const QColor& fallback) {
    // Only values starting "&H" are read; mid(2, 8) takes at most eight hex digits, so the
    // trailing "&" of "&H00BBGGRR&" is left out, and an empty or non-hex rest fails toUInt and
    // gives the fallback.
    if (!value.startsWith(QStringLiteral("&H"))) return fallback;
    bool ok = false;
    const quint32 v = value.mid(2, 8).toUInt(&ok, 16);
    if (!ok) return fallback;
    // With the top bit set, the low byte picks a scheme colour: 0x05 gives kWindow, 0x08 and 0x12
    // give kText, and any other, as in "&H8000000F&", gives kFace.
    if (v & 0x80000000u) {
        switch (v & 0xFF) {
            case 0x05:
                return kWindow;
            case 0x08:
            case 0x12:
                return kText;
            default:
                return kFace;
        }
    }
    // Otherwise the bytes run red, green, blue from the low end: "&H000080FF&" gives red 255,
    // green 128, blue 0.
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// Highlight lines stop one pixel short, so the dark shadow drawn after them owns the bottom-left
// and top-right corner pixels; the grey line inside gives the second pixel of depth.
void raisedEdge(QPainter& p, const QRect& r) {
    p.fillRect(r, kFace);
    p.setPen(kHighlight);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(kDarkShadow);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(kShadow);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

void sunkenEdge(QPainter& p, const QRect& r, const QColor& fill) {
    p.fillRect(r, fill);
    p.setPen(kShadow);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(kDarkShadow);
    p.drawLine(r.left() + 1, r.top() + 1, r.right() - 2, r.top() + 1);
    p.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 2);
    p.setPen(kHighlight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(kLight);
    p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
}

// A filled triangle about the centre, its tip two pixels past it and its base three pixels to
// either side; DownArrow and any other direction take the last case.
void arrowGlyph(QPainter& p, const QRect& r, Qt::ArrowType direction) {
    const QPoint c = r.center();
    QPolygon tri;
    switch (direction) {
        case Qt::LeftArrow:
            tri << QPoint(c.x() - 2, c.y()) << QPoint(c.x() + 1, c.y() - 3)
                << QPoint(c.x() + 1, c.y() + 3);
            break;
        case Qt::RightArrow:
            tri << QPoint(c.x() + 2, c.y()) << QPoint(c.x() - 1, c.y() - 3)
                << QPoint(c.x() - 1, c.y() + 3);
            break;
        case Qt::UpArrow:
            tri << QPoint(c.x(), c.y() - 2) << QPoint(c.x() - 3, c.y() + 1)
                << QPoint(c.x() + 3, c.y() + 1);
            break;
        default:
            tri << QPoint(c.x(), c.y() + 2) << QPoint(c.x() - 3, c.y() - 1)
                << QPoint(c.x() + 3, c.y() - 1);
            break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kText);
    p.drawPolygon(tri);
    p.setBrush(Qt::NoBrush);
}

// The track is the length less three thicknesses, for two buttons and the thumb. A bar 100 by 16
// at position 0.5 has track 52 and puts its thumb 16 + 26 = 42 pixels in; at 1 the thumb ends
// flush against the end button.
void scrollBar(QPainter& p, const QRect& r, bool horizontal, double position) {
    p.fillRect(r, QColor(224, 224, 224));
    const int thick = horizontal ? r.height() : r.width();
    QRect first = horizontal ? QRect(r.left(), r.top(), thick, thick)
                             : QRect(r.left(), r.top(), thick, thick);
    QRect last = horizontal ? QRect(r.right() - thick + 1, r.top(), thick, thick)
                            : QRect(r.left(), r.bottom() - thick + 1, thick, thick);
    raisedEdge(p, first);
    raisedEdge(p, last);
    arrowGlyph(p, first, horizontal ? Qt::LeftArrow : Qt::UpArrow);
    arrowGlyph(p, last, horizontal ? Qt::RightArrow : Qt::DownArrow);
    const int track = (horizontal ? r.width() : r.height()) - 3 * thick;
    const int offset =
        thick + static_cast<int>(std::lround(std::clamp(position, 0.0, 1.0) * track));
    raisedEdge(p, horizontal ? QRect(r.left() + offset, r.top(), thick, thick)
                             : QRect(r.left(), r.top() + offset, thick, thick));
}

void drawText(QPainter& p, const QRect& r, const QString& text, const QFont& font,
              const QColor& colour, int flags) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

}  // namespace figures
