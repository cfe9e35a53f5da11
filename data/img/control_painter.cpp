/*
 * Paints the controls of a VB form description in the classic look, over a tree of Control
 * objects. paintChildren is the entry: it paints a parent's children in two passes, handing each
 * to paintControl. paintControl sizes the control from its twip properties, picks its font and
 * colours, and draws it by type from the edge, arrow, scroll bar and text pieces of classic_look.
 * Frame and PictureBox call back into paintChildren, so nested controls are drawn from their
 * container's origin and on its background; types with no branch draw nothing.
 */
#include "control_painter.h"

#include "classic_look.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace figures {
namespace {

QFont controlFont(const Control& c) {
    QFont font(kFontFamily);
    // Point size to pixels at 96 per inch, rounded, never below 9: 9 pt gives 12 px, while 6 pt
    // gives 8 and is raised to 9.
    font.setPixelSize(std::max(9, static_cast<int>(std::lround(c.fontSize * 96.0 / 72.0))));
    font.setBold(c.fontBold);
    font.setUnderline(c.fontUnderline);
    return font;
}

QRect controlRect(const Control& c, QPoint origin) {
    // Twips are turned into pixels by integer division, so fractions of a pixel are dropped;
    // positions are relative to origin, the container's top-left.
    return QRect(origin.x() + c.twips(QStringLiteral("Left")) / kTwipsPerPixel,
                 origin.y() + c.twips(QStringLiteral("Top")) / kTwipsPerPixel,
                 c.twips(QStringLiteral("Width")) / kTwipsPerPixel,
                 c.twips(QStringLiteral("Height")) / kTwipsPerPixel);
}

int alignmentFlags(const Control& c) {
    // Alignment 1 is right, 2 is centred, and any other value is left.
    switch (c.twips(QStringLiteral("Alignment"))) {
        case 1:
            return Qt::AlignRight;
        case 2:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

void listItems(QPainter& p, const QRect& inner, const Control& c) {
    const QFont font = controlFont(c);
    const int rowHeight = QFontMetrics(font).height() + 1;
    const int columns = std::max(1, c.twips(QStringLiteral("Columns")));
    const int columnWidth = inner.width() / columns;
    const int rows = std::max(1, inner.height() / rowHeight);
    p.save();
    p.setClipRect(inner);
    // Items fill columns top to bottom: item i goes to column i / rows and row i % rows. With 3
    // rows and 2 columns, items 0-2 fill the first column and 3-5 the second, and item 6 ends the
    // loop, as no further column fits. The clip keeps long text inside the list.
    for (qsizetype i = 0; i < c.items.size(); ++i) {
        const int column = static_cast<int>(i) / rows;
        const int row = static_cast<int>(i) % rows;
        if (column >= columns) break;
        const QRect cell(inner.left() + column * columnWidth + 2, inner.top() + row * rowHeight,
                         columnWidth - 4, rowHeight);
        drawText(p, cell, c.items.at(i), font, kText, Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.restore();
}

void paintShape(QPainter& p, const Control& c, const QRect& r) {
    const int border = std::max(1, c.twips(QStringLiteral("BorderWidth"), 1));
    QPen pen(vbColour(c.text(QStringLiteral("BorderColor")), kText), border);
    pen.setJoinStyle(Qt::MiterJoin);
    // FillStyle defaults to 1, which no case names, so such a shape gets no pattern fill;
    // FillColor falls back to black.
    const int fillStyle = c.twips(QStringLiteral("FillStyle"), 1);
    const QColor fill = vbColour(c.text(QStringLiteral("FillColor")), kText);
    Qt::BrushStyle style = Qt::NoBrush;
    switch (fillStyle) {
        case 0:
            style = Qt::SolidPattern;
            break;
        case 2:
            style = Qt::HorPattern;
            break;
        case 3:
            style = Qt::VerPattern;
            break;
        case 4:
            style = Qt::FDiagPattern;
            break;
        case 5:
            style = Qt::BDiagPattern;
            break;
        case 6:
            style = Qt::CrossPattern;
            break;
        case 7:
            style = Qt::DiagCrossPattern;
            break;
        default:
            break;
    }
    // The pen is centred on the path, so the box shrinks by half the border width to keep the
    // stroke inside r.
    const QRectF box = QRectF(r).adjusted(border / 2.0, border / 2.0, -border / 2.0, -border / 2.0);
    QPainterPath path;
    // Shapes 1 and 3 take the largest square centred in the box, 3 drawing a circle in it; 2 is an
    // ellipse filling the box, 4 a rounded box, 5 a rounded square, and anything else the plain
    // box.
    switch (c.twips(QStringLiteral("Shape"))) {
        case 1:
        case 3: {
            const qreal side = std::min(box.width(), box.height());
            const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side,
                                side);
            if (c.twips(QStringLiteral("Shape")) == 3) {
                path.addEllipse(square);
            } else {
                path.addRect(square);
            }
            break;
        }
        case 2:
            path.addEllipse(box);
            break;
        case 4:
            path.addRoundedRect(box, 12, 12);
            break;
        case 5: {
            const qreal side = std::min(box.width(), box.height());
            path.addRoundedRect(
                QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side), 12,
                12);
            break;
        }
        default:
            path.addRect(box);
            break;
    }
    p.save();
    // Only shapes 2 and above have curves, so squares and rectangles are drawn without
    // antialiasing and keep crisp edges.
    p.setRenderHint(QPainter::Antialiasing, c.twips(QStringLiteral("Shape")) >= 2);
    // The opaque back colour goes first, then the pattern over it, then the border, so neither
    // fill covers the outline.
    if (c.twips(QStringLiteral("BackStyle")) == 1) {
        p.fillPath(path, vbColour(c.text(QStringLiteral("BackColor")), kWindow));
    }
    if (style != Qt::NoBrush) p.fillPath(path, QBrush(fill, style));
    p.strokePath(path, pen);
    p.restore();
}

void paintControl(QPainter& p, Control& c, QPoint origin, const QColor& parentBack) {
    // Only an explicit Visible of "0" hides a control; a control without the property is painted.
    if (c.props.value(QStringLiteral("Visible")) == QStringLiteral("0")) return;
    const QRect r = controlRect(c, origin);
    const QFont font = controlFont(c);
    const QString caption = c.text(QStringLiteral("Caption"));
    const QColor fore = vbColour(c.text(QStringLiteral("ForeColor")), kText);
    const QString& t = c.type;
    if (t == QStringLiteral("VB.CommandButton")) {
        QRect face = r;
        // A default button gets a one-pixel black frame, and its raised face moves one pixel
        // inward.
        if (c.flag(QStringLiteral("Default"))) {
            p.setPen(kDarkShadow);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            face = r.adjusted(1, 1, -1, -1);
        }
        raisedEdge(p, face);
        drawText(p, face, caption, font, kText, Qt::AlignCenter);
    } else if (t == QStringLiteral("VB.TextBox")) {
        sunkenEdge(p, r, vbColour(c.text(QStringLiteral("BackColor")), kWindow));
        const bool multi = c.flag(QStringLiteral("MultiLine"));
        QRect inner = r.adjusted(4, 2, -4, -2);
        // Only a multi-line box with ScrollBars 2 or more shows a vertical bar, its thumb at the
        // top; the text area then stops short of the bar.
        if (multi && c.twips(QStringLiteral("ScrollBars")) >= 2) {
            scrollBar(p, QRect(r.right() - 17, r.top() + 2, 16, r.height() - 4), false, 0);
            inner.setRight(r.right() - 20);
        }
        drawText(p, inner, c.text(QStringLiteral("Text")), font, fore,
                 alignmentFlags(c) | (multi ? Qt::AlignTop : Qt::AlignVCenter));
    } else if (t == QStringLiteral("VB.Label")) {
        // BackStyle defaults to 1, an opaque fill with BackColor or else the container's
        // background.
        if (c.twips(QStringLiteral("BackStyle"), 1) == 1) {
            p.fillRect(r, vbColour(c.text(QStringLiteral("BackColor")), parentBack));
        }
        QRect inner = r;
        if (c.twips(QStringLiteral("BorderStyle")) == 1) {
            sunkenEdge(p, r, vbColour(c.text(QStringLiteral("BackColor")), parentBack));
            inner = r.adjusted(2, 2, -2, -2);
        }
        // AutoSize widens the label to fit its caption, never narrowing it, sets the height to one
        // text line and refills the resized area.
        if (c.flag(QStringLiteral("AutoSize"))) {
            const QRect fit = QFontMetrics(font).boundingRect(caption);
            inner.setSize(QSize(std::max(inner.width(), fit.width() + 2), fit.height()));
            p.fillRect(inner, vbColour(c.text(QStringLiteral("BackColor")), parentBack));
        }
        drawText(p, inner, caption, font, fore,
                 alignmentFlags(c) | Qt::AlignTop | Qt::TextWordWrap);
    } else if (t == QStringLiteral("VB.OptionButton") || t == QStringLiteral("VB.CheckBox")) {
        const bool option = t == QStringLiteral("VB.OptionButton");
        const int box = 13;
        const QRect mark(r.left(), r.center().y() - box / 2, box, box);
        // An option button is on for a true Value flag; a check box only for Value 1, so any other
        // value draws an empty box.
        const bool on =
            option ? c.flag(QStringLiteral("Value")) : c.twips(QStringLiteral("Value")) == 1;
        p.save();
        if (option) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(kShadow);
            p.setBrush(kWindow);
            p.drawEllipse(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5));
            p.setPen(kDarkShadow);
            p.setBrush(Qt::NoBrush);
            // The darker arc covers the upper-left half of the circle, 45 to 225 degrees in Qt's
            // sixteenths of a degree, giving the sunken look.
            p.drawArc(QRectF(mark).adjusted(1.5, 1.5, -1.5, -1.5), 45 * 16, 180 * 16);
            if (on) {
                p.setPen(Qt::NoPen);
                p.setBrush(kText);
                p.drawEllipse(QRectF(mark.center().x() - 1.5, mark.center().y() - 1.5, 4, 4));
            }
        } else {
            sunkenEdge(p, mark, kWindow);
            if (on) {
                QPen pen(kText, 2);
                p.setPen(pen);
                p.drawPolyline(QPolygon() << QPoint(mark.left() + 3, mark.top() + 6)
                                          << QPoint(mark.left() + 5, mark.top() + 9)
                                          << QPoint(mark.left() + 10, mark.top() + 3));
            }
        }
        p.restore();
        // The caption starts 5 pixels past the 13-pixel mark, vertically centred like it.
        drawText(p, r.adjusted(box + 5, 0, 0, 0), caption, font, fore,
                 Qt::AlignLeft | Qt::AlignVCenter);
    } else if (t == QStringLiteral("VB.Frame")) {
        const QFontMetrics metrics(font);
        // The line starts half a text height down so the caption sits across it. The grey
        // rectangle and its white copy one pixel down and right make the groove, and the caption's
        // patch, filled with parentBack, breaks it.
        const int top = r.top() + metrics.height() / 2;
        const QRect line(r.left(), top, r.width() - 1, r.bottom() - top - 1);
        p.setPen(kShadow);
        p.drawRect(line);
        p.setPen(kHighlight);
        p.drawRect(line.translated(1, 1));
        const QRect label(r.left() + 8, r.top(), metrics.horizontalAdvance(caption) + 4,
                          metrics.height());
        p.fillRect(label, parentBack);
        drawText(p, label, caption, font, fore, Qt::AlignCenter);
        // A frame's children are placed from its top-left corner and drawn on the same background
        // as the frame.
        paintChildren(p, c, r.topLeft(), parentBack);
    } else if (t == QStringLiteral("VB.ListBox") || t == QStringLiteral("VB.FileListBox") ||
               t == QStringLiteral("VB.DirListBox")) {
        sunkenEdge(p, r, kWindow);
        QRect inner = r.adjusted(2, 2, -2, -2);
        const int rowHeight = QFontMetrics(font).height() + 1;
        const int columns = std::max(1, c.twips(QStringLiteral("Columns")));
        const int rows = std::max(1, inner.height() / rowHeight);
        // A multi-column list scrolls sideways once items exceed columns × rows, and a single
        // column gets a vertical bar once items exceed rows: 10 rows, 1 column and 11 items draws
        // a vertical bar. Each bar takes 16 pixels from the item area.
        if (columns > 1 && c.items.size() > columns * rows) {
            scrollBar(p, QRect(inner.left(), inner.bottom() - 15, inner.width(), 16), true, 0);
            inner.setBottom(inner.bottom() - 16);
        } else if (columns == 1 && c.items.size() > rows) {
            scrollBar(p, QRect(inner.right() - 15, inner.top(), 16, inner.height()), false, 0);
            inner.setRight(inner.right() - 16);
        }
        // Directory entries step 8 pixels further right each and use rows 2 pixels taller than the
        // other lists, each entry behind a folder mark.
        if (t == QStringLiteral("VB.DirListBox")) {
            p.save();
            p.setClipRect(inner);
            for (qsizetype i = 0; i < c.items.size(); ++i) {
                const int y = inner.top() + static_cast<int>(i) * (rowHeight + 2);
                const int x = inner.left() + 2 + static_cast<int>(i) * 8;
                p.fillRect(QRect(x, y + 4, 14, 10), QColor(255, 220, 100));
                p.setPen(QColor(128, 96, 0));
                p.drawRect(QRect(x, y + 4, 14, 10));
                drawText(p, QRect(x + 18, y, inner.width(), rowHeight + 2), c.items.at(i), font,
                         kText, Qt::AlignLeft | Qt::AlignVCenter);
            }
            p.restore();
        } else {
            listItems(p, inner, c);
        }
    } else if (t == QStringLiteral("VB.ComboBox") || t == QStringLiteral("VB.DriveListBox")) {
        const int style = c.twips(QStringLiteral("Style"));
        // The edit part is one text line plus 8 pixels, but never taller than the control.
        const int editHeight = std::min(r.height(), QFontMetrics(font).height() + 8);
        const QRect edit(r.left(), r.top(), r.width(), editHeight);
        sunkenEdge(p, edit, kWindow);
        QRect textArea = edit.adjusted(4, 2, -4, -2);
        // Style 1 has no drop button; its list is drawn open below the edit part instead.
        if (style != 1) {
            const QRect button(edit.right() - 17, edit.top() + 2, 16, edit.height() - 4);
            raisedEdge(p, button);
            arrowGlyph(p, button, Qt::DownArrow);
            textArea.setRight(button.left() - 2);
        }
        // A drive list always shows "c:", whatever its properties.
        const QString shown = t == QStringLiteral("VB.DriveListBox")
                                  ? QStringLiteral("c:")
                                  : c.text(QStringLiteral("Text"));
        drawText(p, textArea, shown, font, kText, Qt::AlignLeft | Qt::AlignVCenter);
        if (style == 1) {
            const QRect list(r.left(), edit.bottom() + 1, r.width(), r.bottom() - edit.bottom());
            sunkenEdge(p, list, kWindow);
            listItems(p, list.adjusted(2, 2, -2, -2), c);
        }
    } else if (t == QStringLiteral("VB.HScrollBar") || t == QStringLiteral("VB.VScrollBar")) {
        const int min = c.twips(QStringLiteral("Min"));
        // Max defaults to 32767 and Value to Min. Min 0, Max 100, Value 25 gives position 0.25;
        // Max equal to Min gives 0 rather than dividing by zero, and scrollBar clamps values out
        // of range.
        const int max = c.twips(QStringLiteral("Max"), 32767);
        const int value = c.twips(QStringLiteral("Value"), min);
        const double position = max == min ? 0.0 : double(value - min) / double(max - min);
        scrollBar(p, r, t == QStringLiteral("VB.HScrollBar"), position);
    } else if (t == QStringLiteral("VB.PictureBox")) {
        sunkenEdge(p, r, vbColour(c.text(QStringLiteral("BackColor")), kFace));
        // Children sit 2 pixels inside the sunken edge and get kFace as their background, not the
        // box's own BackColor.
        paintChildren(p, c, r.topLeft() + QPoint(2, 2), kFace);
    } else if (t == QStringLiteral("VB.Image")) {
        // An Image draws only its optional border; no picture is painted.
        if (c.twips(QStringLiteral("BorderStyle")) == 1) sunkenEdge(p, r, parentBack);
    } else if (t == QStringLiteral("VB.Shape")) {
        paintShape(p, c, r);
    } else if (t == QStringLiteral("VB.Line")) {
        QPen pen(vbColour(c.text(QStringLiteral("BorderColor")), kText),
                 std::max(1, c.twips(QStringLiteral("BorderWidth"), 1)));
        p.setPen(pen);
        // Line ends are twips relative to the container; dividing a QPoint rounds to the nearest
        // pixel, where controlRect truncates.
        p.drawLine(origin + QPoint(c.twips(QStringLiteral("X1")), c.twips(QStringLiteral("Y1"))) /
                                kTwipsPerPixel,
                   origin + QPoint(c.twips(QStringLiteral("X2")), c.twips(QStringLiteral("Y2"))) /
                                kTwipsPerPixel);
    }
    // Timers, common dialogs and menus are not seen on the running form's client area.
}

}  // namespace

void paintChildren(QPainter& p, Control& parent, QPoint origin, const QColor& back) {
    static const QStringList light = {QStringLiteral("VB.Shape"), QStringLiteral("VB.Line"),
                                      QStringLiteral("VB.Image"), QStringLiteral("VB.Label")};
    // Pass 0 paints the Shape, Line, Image and Label children and pass 1 all the others, each pass
    // in child order, so these light controls always end up beneath the rest.
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& child : parent.children) {
            if (light.contains(child->type) == (pass == 0)) paintControl(p, *child, origin, back);
        }
    }
}

}  // namespace figures
