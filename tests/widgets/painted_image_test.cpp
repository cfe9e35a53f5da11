#include "widgets/controls.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace qv {
namespace {

// A picture given as a painting is drawn only when shown, at the size given, and a picture given
// as pixels later takes its place.
TEST(PaintedImage, IsPaintedWhenShownAndGivesWayToPixels) {
    int paintings = 0;
    VbImage image(nullptr, QSize(30, 20), [&paintings](QPainter& painter) {
        ++paintings;
        painter.fillRect(0, 0, 30, 20, Qt::red);
        painter.fillRect(10, 5, 4, 4, Qt::blue);
    });
    EXPECT_EQ(image.size(), QSize(30, 20));
    EXPECT_EQ(paintings, 0);

    const QImage shown = image.grab().toImage();
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(shown.size(), QSize(30, 20));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(11, 6), QColor(Qt::blue));

    QPixmap green(12, 8);
    green.fill(Qt::green);
    image.setPicture(green);
    const QImage replaced = image.grab().toImage();
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(replaced.size(), QSize(12, 8));
    EXPECT_EQ(replaced.pixelColor(11, 6), QColor(Qt::green));
}

}  // namespace
}  // namespace qv
