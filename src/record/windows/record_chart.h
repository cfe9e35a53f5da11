// RecordChart, the two charts of the practice record window.
#pragma once

#include "record/record_views.h"

#include <QWidget>

namespace qv {

// The total of every attempt as a line (oldest on the left), and beside it the points lost per
// question type over the last attempts as groups of three bars. Drawn by hand: a chart library
// would decide the program's licence and slow its start.
class RecordChart : public QWidget {
    Q_OBJECT
  public:
    explicit RecordChart(QWidget* parent = nullptr);

    void setSummary(RecordSummary summary);
    const RecordSummary& summary() const { return summary_; }

    // The bar colours of 基本操作, 简单应用 and 综合应用.
    static const std::array<QColor, 3>& typeColours();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void paintTotals(QPainter& painter, const QRect& area) const;
    void paintLosses(QPainter& painter, const QRect& area) const;
    RecordSummary summary_;
};

}  // namespace qv
