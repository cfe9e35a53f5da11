#pragma once

#include "widgets/font_faces.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

class QPainter;

namespace qv::pictures {

// Small painting helpers shared by the window pictures.
// A face by its Windows name (宋体 unless named), which the face aliases map to a packaged one.
QFont chineseFont(int pixelSize, bool bold = false, const QString& family = kSongFace);

// A rounded button face with a caption; highlighted faces are lighter and glow. Painted into a
// picture of its own, or where the painter draws (a button of that size at the origin).
QPixmap buttonFace(QSize size, const QString& caption, const QColor& base, bool highlighted,
                   int pixelSize = 16);
void paintButtonFace(QPainter& painter, QSize size, const QString& caption, const QColor& base,
                     bool highlighted, int pixelSize = 16);

// A vertical gradient filling the whole picture.
QPixmap gradient(QSize size, const QColor& top, const QColor& bottom);
void paintGradient(QPainter& painter, QSize size, const QColor& top, const QColor& bottom);

}  // namespace qv::pictures
