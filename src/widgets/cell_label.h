#pragma once

#include "controls.h"

namespace qv {

// A label that lays its caption out on a grid of half-width cells, as 宋体 does: Chinese
// characters, full-width forms and the box-drawing characters take two cells, the rest one. A
// cell is half the font's pixel size wide and a line is the pixel size high, whatever the
// installed face's own widths, so tables written with box-drawing rules line up. The rules are
// drawn as lines through the middle of their two cells and reach the edges of the label, so the
// rules of labels placed one line apart join.
class CellLabel : public VbLabel {
  public:
    explicit CellLabel(QWidget* parent = nullptr, const QString& caption = QString());

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static int cellsOf(QChar c);
    int cellWidth() const;
    int lineHeight() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qv
