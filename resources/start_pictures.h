#pragma once

#include <QSize>

class QPainter;

namespace qv::pictures {

// The start screen: a background of 640 x 455 pixels and the enter and exit buttons. The
// screen paints them where they are shown, so they cost nothing before it appears.
constexpr QSize kStartBackgroundSize(640, 455);
constexpr QSize kStartButtonSize(105, 33);
void paintStartBackground(QPainter& painter);
void paintStartEnterButton(QPainter& painter, bool highlighted);
void paintStartExitButton(QPainter& painter, bool highlighted);

}  // namespace qv::pictures
