/*
 * Paints a caption character by character on fixed half-width cells instead of at the font's own
 * advances. cellsOf gives each character's cell count, and sizeHint and paintEvent lay the boxes
 * out from it, left to right. A character listed in kRules is filled as rectangles by drawRule
 * instead of being drawn as a glyph.
 */
#include "cell_label.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace qv {
namespace {

// The arms of a box-drawing character: 0 none, 1 light, 2 heavy.
struct Rule {
    char16_t c;
    int left, right, up, down;
};
// Only these 32 characters are drawn as rules; other box-drawing characters still take two cells
// but come from the font.
constexpr std::array<Rule, 32> kRules{{
    {u'─', 1, 1, 0, 0}, {u'━', 2, 2, 0, 0}, {u'│', 0, 0, 1, 1}, {u'┃', 0, 0, 2, 2},
    {u'┌', 0, 1, 0, 1}, {u'┐', 1, 0, 0, 1}, {u'└', 0, 1, 1, 0}, {u'┘', 1, 0, 1, 0},
    {u'├', 0, 1, 1, 1}, {u'┤', 1, 0, 1, 1}, {u'┬', 1, 1, 0, 1}, {u'┴', 1, 1, 1, 0},
    {u'┼', 1, 1, 1, 1}, {u'┏', 0, 2, 0, 2}, {u'┓', 2, 0, 0, 2}, {u'┗', 0, 2, 2, 0},
    {u'┛', 2, 0, 2, 0}, {u'┣', 0, 2, 2, 2}, {u'┫', 2, 0, 2, 2}, {u'┳', 2, 2, 0, 2},
    {u'┻', 2, 2, 2, 0}, {u'╋', 2, 2, 2, 2}, {u'┠', 0, 1, 2, 2}, {u'┨', 1, 0, 2, 2},
    {u'┯', 2, 2, 0, 1}, {u'┷', 2, 2, 1, 0}, {u'┿', 2, 2, 1, 1}, {u'╂', 1, 1, 2, 2},
    {u'┝', 0, 2, 1, 1}, {u'┥', 2, 0, 1, 1}, {u'┰', 1, 1, 0, 2}, {u'┸', 1, 1, 2, 0},
}};

const Rule* ruleOf(QChar c) {
    const auto it = std::find_if(kRules.begin(), kRules.end(),
                                 [c](const Rule& rule) { return rule.c == c.unicode(); });
    return it == kRules.end() ? nullptr : &*it;
}

// A stroke of weight 1 or 2 pixels centred on the middle line of its box.
int strokeStart(int middle, int weight) {
    // Weight 1 fills the middle line only; weight 2 also fills the line before it.
    return middle - weight / 2;
}

void drawRule(QPainter& painter, const Rule& rule, const QRect& box, const QColor& colour) {
    const int midX = box.left() + box.width() / 2;
    const int midY = box.top() + box.height() / 2;
    // Each arm is extended past the middle by the thickness of the other direction, so the
    // crossing is filled.
    const int across = std::max(rule.up, rule.down);
    const int along = std::max(rule.left, rule.right);
    // Each arm runs from the box's edge over the middle, so arms and neighbours join.
    if (rule.left) {
        // For ┼ in a 16-pixel box at x 0: midX 8, across 1, so the left arm covers x 0 to 8 and
        // the right arm x 7 to 15.
        painter.fillRect(
            QRect(box.left(), strokeStart(midY, rule.left), midX + across - box.left(), rule.left),
            colour);
    }
    if (rule.right) {
        painter.fillRect(QRect(midX - across, strokeStart(midY, rule.right),
                               box.right() + 1 - (midX - across), rule.right),
                         colour);
    }
    if (rule.up) {
        painter.fillRect(
            QRect(strokeStart(midX, rule.up), box.top(), rule.up, midY + along - box.top()),
            colour);
    }
    if (rule.down) {
        painter.fillRect(QRect(strokeStart(midX, rule.down), midY - along, rule.down,
                               box.bottom() + 1 - (midY - along)),
                         colour);
    }
}

}  // namespace

CellLabel::CellLabel(QWidget* parent, const QString& caption) : VbLabel(parent, caption) {}

int CellLabel::cellsOf(QChar c) {
    const char16_t u = c.unicode();
    const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2500 && u <= 0x257F) ||
                      (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3) ||
                      (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) ||
                      (u >= 0xFF00 && u <= 0xFF60) || (u >= 0xFFE0 && u <= 0xFFE6);
    return wide ? 2 : 1;
}

int CellLabel::lineHeight() const {
    // Never below 2, so cellWidth is at least 1: a 16-pixel font gives 8-pixel cells.
    return std::max(2, QFontInfo(font()).pixelSize());
}

int CellLabel::cellWidth() const {
    return lineHeight() / 2;
}

QSize CellLabel::sizeHint() const {
    int cells = 0;
    // "ab中" counts 1 + 1 + 2 = 4 cells, which is 32 × 16 pixels with a 16-pixel font.
    for (const QChar c : text()) cells += cellsOf(c);
    return QSize(cells * cellWidth(), lineHeight());
}

void CellLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    const QColor colour = palette().color(QPalette::WindowText);
    painter.setPen(colour);
    const int cell = cellWidth();
    int x = 0;
    for (const QChar c : text()) {
        // Each box spans the widget's full height, not lineHeight, so rules reach its top and
        // bottom edges.
        const QRect box(x, 0, cellsOf(c) * cell, height());
        if (const Rule* rule = ruleOf(c)) {
            drawRule(painter, *rule, box, colour);
        } else {
            // TextDontClip lets a glyph wider than its cells spill over instead of being cut off.
            painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, c);
        }
        x += box.width();
    }
}

}  // namespace qv
