#pragma once

// Paints the controls of a running form's client area as the classic look shows them.

#include "form_file.h"

#include <QColor>
#include <QPoint>

class QPainter;

namespace figures {

// Paints the children of parent with origin as parent's client corner on a background of
// back: the lightweight controls first, under the windowed ones, as on the running form.
void paintChildren(QPainter& p, Control& parent, QPoint origin, const QColor& back);

}  // namespace figures
