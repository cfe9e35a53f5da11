/*
 * Paints the login window's pictures: the 640 by 455 background with its title, a panel for the
 * data lines and the two button plates, a glow for a highlighted item, and a strip shown while
 * waiting. Each function builds its own pixmap and painter, and the plate places are fixed in
 * kButtonPlates.
 */
#include "login_pictures.h"

#include "picture_kit.h"

#include <QPainter>
#include <QPainterPath>

namespace qv::pictures {
namespace {

// Where the login's two step buttons sit on the background (pixels).
constexpr QRect kButtonPlates[] = {QRect(317, 375, 105, 34), QRect(472, 375, 105, 34)};

// A translucent dark fill with a light 1.5-pixel rim lets the background gradient show through the
// panel.
void drawPanel(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
    painter.setBrush(QColor(0, 20, 60, 70));
    painter.drawRoundedRect(area, 14, 14);
}

}  // namespace

QPixmap loginBackground() {
    const QSize size(640, 455);
    QPixmap pixmap = gradient(size, QColor(22, 112, 190), QColor(12, 52, 110));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A title band at the top.
    QLinearGradient band(0, 0, 0, 110);
    band.setColorAt(0, QColor(255, 255, 255, 55));
    band.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(0, 0, size.width(), 110, band);
    painter.setFont(chineseFont(34, true, kHeiFace));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 28, size.width(), 48), Qt::AlignCenter,
                     QStringLiteral("考 生 登 录"));
    painter.setFont(chineseFont(15, false));
    painter.setPen(QColor(255, 224, 120));
    painter.drawText(QRect(0, 80, size.width(), 24), Qt::AlignCenter,
                     QStringLiteral("二级 Visual Basic 上机考试 · 请输入准考证号"));
    // The panel behind the three data lines.
    drawPanel(painter, QRectF(110, 128, 420, 188));
    // The lines at y 198 and 268 split the panel, which runs from y 128 to 316, into three rows.
    painter.setPen(QPen(QColor(255, 255, 255, 45), 1));
    for (int y : {198, 268}) painter.drawLine(130, y, 510, y);
    // The plates of the two step buttons; the captions are drawn by the window.
    for (const QRect& plate : kButtonPlates) {
        QPainterPath path;
        path.addRoundedRect(QRectF(plate), 12, 12);
        // The fill runs from each plate's own top to its bottom, so both plates shade alike
        // instead of taking slices of one gradient.
        QLinearGradient fill(0, plate.top(), 0, plate.bottom());
        fill.setColorAt(0, QColor(60, 150, 220));
        fill.setColorAt(1, QColor(20, 80, 150));
        painter.fillPath(path, fill);
        painter.setPen(QPen(QColor(255, 255, 255, 120), 1));
        painter.drawPath(path);
    }
    return pixmap;
}

QPixmap loginHighlight() {
    const QSize size(77, 22);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centred on the picture with a radius of half its width, 38.5 pixels. The glow is clear at
    // that radius, so the short ends fade out, while the top and bottom edges, only 11 pixels from
    // the centre, keep most of it.
    QRadialGradient glow(size.width() / 2.0, size.height() / 2.0, size.width() / 2.0);
    glow.setColorAt(0, QColor(255, 236, 150, 230));
    glow.setColorAt(0.7, QColor(255, 190, 60, 160));
    glow.setColorAt(1, QColor(255, 160, 0, 0));
    QPainterPath path;
    path.addRoundedRect(QRectF(pixmap.rect()), 10, 10);
    painter.fillPath(path, glow);
    return pixmap;
}

QPixmap loginWait() {
    const QSize size(260, 30);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset keeps the 1-pixel outline inside the picture.
    path.addRoundedRect(QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(path, QColor(255, 250, 220));
    painter.setPen(QPen(QColor(200, 120, 0), 1));
    painter.drawPath(path);
    // An hourglass.
    painter.setBrush(QColor(200, 120, 0));
    // The two triangles meet at (17, 15). The text starts at x 32, clear of the hourglass's right
    // side at 24.
    const QPointF top[] = {{10, 6}, {24, 6}, {17, 15}};
    const QPointF bottom[] = {{17, 15}, {24, 24}, {10, 24}};
    painter.drawPolygon(top, 3);
    painter.drawPolygon(bottom, 3);
    painter.setFont(chineseFont(15, true));
    painter.setPen(QColor(120, 50, 0));
    painter.drawText(QRect(32, 0, size.width() - 36, size.height()), Qt::AlignVCenter,
                     QStringLiteral("正在抽取试题,请稍候..."));
    return pixmap;
}

}  // namespace qv::pictures
