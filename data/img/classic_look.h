#pragma once

// The classic Windows look of the examination's time: its colours and font, VB's colour values,
// and the pieces every control is drawn from (3D edges, arrows, scroll bars, text).

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QPainter;

namespace figures {

inline const QString kFontFamily = QStringLiteral("WenQuanYi Micro Hei");

// The classic scheme's colours.
inline const QColor kFace(192, 192, 192);
inline const QColor kShadow(128, 128, 128);
inline const QColor kDarkShadow(0, 0, 0);
inline const QColor kLight(223, 223, 223);
inline const QColor kHighlight(255, 255, 255);
inline const QColor kWindow(255, 255, 255);
inline const QColor kText(0, 0, 0);
inline const QColor kCaptionLeft(0, 0, 128);
inline const QColor kCaptionRight(16, 132, 208);

// A colour property "&H00BBGGRR&", or a system colour "&H8000000F&" in the classic scheme;
// anything else is the fallback.
QColor vbColour(const QString& value, const QColor& fallback);

// Two-pixel 3D edges: raised for buttons and the window, sunken for fields.
void raisedEdge(QPainter& p, const QRect& r);
void sunkenEdge(QPainter& p, const QRect& r, const QColor& fill);

void arrowGlyph(QPainter& p, const QRect& r, Qt::ArrowType direction);
// A scroll bar with its thumb at position, from 0 (the start) to 1 (the end).
void scrollBar(QPainter& p, const QRect& r, bool horizontal, double position);
void drawText(QPainter& p, const QRect& r, const QString& text, const QFont& font,
              const QColor& colour, int flags);

}  // namespace figures
