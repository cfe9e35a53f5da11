/*
 * Paints the start window's pictures with the painter it is given. The background is a blue
 * gradient with a faint grid of keys, a title band with two title lines, and a rounded frame for
 * the buttons. The two button faces, green and red, are drawn at kStartButtonSize.
 */
#include "start_pictures.h"

#include "picture_kit.h"

#include <QPainter>
#include <QPainterPath>

namespace qv::pictures {

void paintStartBackground(QPainter& painter) {
    const QSize size = kStartBackgroundSize;
    paintGradient(painter, size, QColor(18, 92, 170), QColor(10, 44, 96));
    painter.setRenderHint(QPainter::Antialiasing);
    // A faint grid of "keys" behind the title, like a keyboard seen from above.
    painter.setPen(QPen(QColor(255, 255, 255, 22), 1));
    // Rows sit at y 250, 278, 306 and 334. Since y / 28 is 8, 9, 10 and 11, every second row
    // shifts 14 pixels right, and keys 34 wide at steps of 42 leave 8-pixel gaps.
    for (int y = 250; y < 360; y += 28) {
        for (int x = 40 + (y / 28 % 2) * 14; x < 600; x += 42)
            painter.drawRoundedRect(x, y, 34, 22, 4, 4);
    }
    // A white band for the title.
    QLinearGradient band(0, 40, 0, 200);
    band.setColorAt(0, QColor(255, 255, 255, 40));
    band.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(0, 40, size.width(), 160, band);
    painter.setFont(chineseFont(40, true, kHeiFace));
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(QRect(0, 70, size.width(), 56), Qt::AlignCenter,
                     QStringLiteral("全国计算机等级考试模拟系统"));
    painter.setFont(chineseFont(26, true, kHeiFace));
    painter.setPen(QColor(255, 224, 120));
    painter.drawText(QRect(0, 136, size.width(), 40), Qt::AlignCenter,
                     QStringLiteral("二级 Visual Basic 上机考试"));
    // The frame in which the two buttons sit.
    painter.setPen(QPen(QColor(255, 255, 255, 90), 2));
    painter.setBrush(QColor(0, 0, 0, 50));
    // A radius of 28, half the 56-pixel height, gives the frame fully round ends.
    painter.drawRoundedRect(QRectF(100, 372, 440, 56), 28, 28);
}

void paintStartEnterButton(QPainter& painter, bool highlighted) {
    paintButtonFace(painter, kStartButtonSize, QStringLiteral("进入考试"), QColor(30, 140, 60),
                    highlighted);
}

void paintStartExitButton(QPainter& painter, bool highlighted) {
    paintButtonFace(painter, kStartButtonSize, QStringLiteral("退出系统"), QColor(170, 50, 40),
                    highlighted);
}

}  // namespace qv::pictures
