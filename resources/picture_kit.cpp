#include "picture_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qv::pictures {

QFont chineseFont(int pixelSize, bool bold, const QString& family) {
    // One family only: fontconfig resolves the Windows name through the face aliases (a list of
    // families would let Qt pass over the name it does not know to the next one). Without the
    // aliases, glyph fallback still finds an installed Chinese face.
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QPixmap gradient(QSize size, const QColor& top, const QColor& bottom) {
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    paintGradient(painter, size, top, bottom);
    return pixmap;
}

void paintGradient(QPainter& painter, QSize size, const QColor& top, const QColor& bottom) {
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.fillRect(QRect(QPoint(0, 0), size), fill);
}

QPixmap buttonFace(QSize size, const QString& caption, const QColor& base, bool highlighted,
                   int pixelSize) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintButtonFace(painter, size, caption, base, highlighted, pixelSize);
    return pixmap;
}

void paintButtonFace(QPainter& painter, QSize size, const QString& caption, const QColor& base,
                     bool highlighted, int pixelSize) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.addRoundedRect(face, face.height() / 2.5, face.height() / 2.5);
    const QColor light = highlighted ? base.lighter(165) : base.lighter(125);
    const QColor dark = highlighted ? base.lighter(115) : base.darker(130);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    painter.fillPath(path, fill);
    painter.setPen(
        QPen(highlighted ? QColor(255, 240, 160) : base.darker(170), highlighted ? 2 : 1));
    painter.drawPath(path);
    painter.setFont(chineseFont(pixelSize, true));
    painter.setPen(highlighted ? QColor(120, 40, 0) : Qt::white);
    painter.drawText(face, Qt::AlignCenter, caption);
}

}  // namespace qv::pictures
