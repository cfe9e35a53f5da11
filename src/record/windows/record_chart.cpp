/*
 * Draws two charts side by side from the RecordSummary handed to setSummary, which stores it and
 * schedules a repaint. paintEvent halves the widget. The left half shows the totals as a line on a
 * 0 to 100 scale, and the right half shows the losses per question type as groups of three bars on
 * a 0 to 40 scale. With no totals, it shows a single placeholder text instead.
 */
#include "record/windows/record_chart.h"

#include "resources/picture_kit.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qv {
namespace {

constexpr int kMargin = 8;
constexpr int kTitleHeight = 18;
constexpr int kAxisWidth = 26;

const QColor kAxis(0x80, 0x80, 0x80);
const QColor kGrid(0xE0, 0xE0, 0xE0);
const QColor kLine(0x00, 0x00, 0xC0);

// The plotting area of a panel below its title, with room on the left for the scale; the scale
// runs from 0 to top in steps.
QRect plotArea(QPainter& painter, const QRect& panel, const QString& title, int top, int step) {
    painter.setPen(Qt::black);
    painter.drawText(QRect(panel.left(), panel.top(), panel.width(), kTitleHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter, title);
    const QRect plot(panel.left() + kAxisWidth, panel.top() + kTitleHeight + 4,
                     panel.width() - kAxisWidth - kMargin, panel.height() - kTitleHeight - 12);
    for (int value = 0; value <= top; value += step) {
        // Integer scaling: with a plot 100 px high and top 40, the line for 10 lies 25 px above
        // the bottom. top must not be 0.
        const int y = plot.bottom() - value * plot.height() / top;
        painter.setPen(value == 0 ? kAxis : kGrid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(kAxis);
        painter.drawText(QRect(panel.left(), y - 8, kAxisWidth - 4, 16),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    return plot;
}

}  // namespace

RecordChart::RecordChart(QWidget* parent) : QWidget(parent) {
    setFont(pictures::chineseFont(12));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Built once and kept; the order matches lostByType and the legend names.
const std::array<QColor, 3>& RecordChart::typeColours() {
    static const std::array<QColor, 3> colours = {
        QColor(0x1F, 0x5F, 0xBF), QColor(0xE0, 0x80, 0x10), QColor(0x20, 0x90, 0x40)};
    return colours;
}

void RecordChart::setSummary(RecordSummary summary) {
    summary_ = std::move(summary);
    update();
}

void RecordChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect all = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (summary_.totals.empty()) {
        painter.setPen(kAxis);
        painter.drawText(all, Qt::AlignCenter, QStringLiteral("还没有练习记录"));
        return;
    }
    // Each panel is half the width less kMargin, which leaves a gap between them.
    const int half = all.width() / 2;
    paintTotals(painter, QRect(all.left(), all.top(), half - kMargin, all.height()));
    paintLosses(painter,
                QRect(all.left() + half + kMargin, all.top(), half - kMargin, all.height()));
}

void RecordChart::paintTotals(QPainter& painter, const QRect& panel) const {
    const QRect plot = plotArea(painter, panel, QStringLiteral("总分"), 100, 20);
    const std::vector<int>& totals = summary_.totals;
    const auto pointAt = [&](size_t i) {
        // A single total is centred, because spreading needs size minus 1 steps. With a width of
        // 300 and four totals, the points sit at 0, 100, 200 and 300 px from the left.
        const int x = totals.size() == 1
                          ? plot.center().x()
                          : plot.left() + static_cast<int>(i * static_cast<size_t>(plot.width()) /
                                                           (totals.size() - 1));
        const int value = std::clamp(totals[i], 0, 100);
        return QPointF(x, plot.bottom() - value * plot.height() / 100.0);
    };
    QPainterPath line(pointAt(0));
    for (size_t i = 1; i < totals.size(); ++i) line.lineTo(pointAt(i));
    painter.setPen(QPen(kLine, 2));
    painter.drawPath(line);
    // Dots only while they stay apart.
    if (totals.size() <= static_cast<size_t>(plot.width() / 6)) {
        painter.setBrush(kLine);
        for (size_t i = 0; i < totals.size(); ++i) painter.drawEllipse(pointAt(i), 2.5, 2.5);
    }
}

void RecordChart::paintLosses(QPainter& painter, const QRect& panel) const {
    const size_t count = summary_.lostByType[0].size();
    // Room below for the legend.
    const QRect plot = plotArea(painter, panel.adjusted(0, 0, 0, -18),
                                QStringLiteral("最近%1次失分").arg(count), 40, 10);
    // Groups share the width evenly and each holds three bars after 2 px of padding. With a width
    // of 340 and 10 attempts, group is 34 and bar is 10. The max calls keep both at least 1 when
    // there are no attempts or the plot is very narrow.
    const int group = std::max(1, plot.width() / static_cast<int>(std::max<size_t>(count, 1)));
    const int bar = std::max(1, (group - 4) / 3);
    painter.setPen(Qt::NoPen);
    for (size_t i = 0; i < count; ++i) {
        for (size_t t = 0; t < 3; ++t) {
            const int lost = std::clamp(summary_.lostByType[t][i], 0, 40);
            const int height = lost * plot.height() / 40;
            painter.setBrush(typeColours()[t]);
            painter.drawRect(
                plot.left() + static_cast<int>(i) * group + 2 + static_cast<int>(t) * bar,
                plot.bottom() - height, bar, height);
        }
    }
    // The legend, below the plot, where no bar reaches.
    const std::array<QString, 3> names = {QStringLiteral("基本操作"), QStringLiteral("简单应用"),
                                          QStringLiteral("综合应用")};
    int x = plot.left();
    // Each legend entry is 76 px wide: a 10 px swatch, a 3 px gap and 62 px of text.
    for (size_t t = 0; t < 3; ++t, x += 76) {
        painter.setBrush(typeColours()[t]);
        painter.setPen(Qt::NoPen);
        painter.drawRect(x, plot.bottom() + 12, 10, 10);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x + 13, plot.bottom() + 8, 62, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         names[t]);
    }
}

}  // namespace qv
