#include "widgets/cell_label.h"
#include "widgets/font_faces.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using namespace Qt::Literals::StringLiterals;

QFont songFont() {
    QFont font(kSongFace);
    font.setPixelSize(12);
    return font;
}

// Labels stacked one line apart on a white ground, as the answers window places its table.
struct Sheet {
    explicit Sheet(const QStringList& lines) : ground(std::make_unique<QWidget>()) {
        ground->setAutoFillBackground(true);
        ground->setPalette(QPalette(Qt::white));
        int y = 0;
        for (const QString& line : lines) {
            auto* label = new CellLabel(ground.get(), line);
            label->setFont(songFont());
            label->setAutoSize(true);
            label->move(0, y);
            y += label->height();
        }
        ground->resize(400, y);
    }
    QImage image() const { return ground->grab().toImage(); }
    std::unique_ptr<QWidget> ground;
};

bool dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

TEST(CellLabel, CellsAreHalfTheFontSizeWideAndLinesTheFontSizeHigh) {
    CellLabel label(nullptr, u"┃一、1   15│"_s);
    label.setFont(songFont());
    EXPECT_EQ(label.cellWidth(), 6);
    EXPECT_EQ(label.lineHeight(), 12);
    // ┃ 2, 一 2, 、 2, "1" 1, three blanks, "15" 2, │ 2: 14 cells.
    EXPECT_EQ(label.sizeHint(), QSize(14 * 6, 12));
}

TEST(CellLabel, RulesOfStackedLabelsMeetWithoutGapsOrStrays) {
    const Sheet sheet({u"┏━━━┯━━━┓"_s, u"┃　　　│　　　┃"_s, u"┠───┼───┨"_s, u"┃　　　│　　　┃"_s,
                       u"┗━━━┷━━━┛"_s});
    const QImage image = sheet.image();
    // The middles of the rule characters' two cells, and of the rule lines.
    const int columns[] = {6, 54, 102};
    const int rows[] = {6, 30, 54};
    for (const int x : columns) {
        for (int y = rows[0]; y <= rows[2]; ++y) {
            EXPECT_TRUE(dark(image, x, y)) << x << "," << y;
        }
    }
    for (const int y : rows) {
        for (int x = columns[0]; x <= columns[2]; ++x)
            EXPECT_TRUE(dark(image, x, y)) << x << "," << y;
    }
    // Between the rules the cells are empty: nothing crosses them and nothing sticks out.
    for (const int y : {18, 42}) {
        for (int x = 0; x < image.width(); ++x) {
            const bool onRule =
                (x >= 4 && x <= 7) || (x >= 52 && x <= 55) || (x >= 100 && x <= 103);
            if (!onRule) {
                EXPECT_FALSE(dark(image, x, y)) << x << "," << y;
            }
        }
    }
    for (int x = 108; x < image.width(); ++x) {
        EXPECT_FALSE(dark(image, x, 30)) << x;
    }
}

// The first and last ink columns of a label's text between x0 and x1.
std::pair<int, int> inkBetween(const QImage& image, int top, int x0, int x1) {
    int first = -1;
    int last = -1;
    for (int x = x0; x <= x1; ++x) {
        for (int y = top + 1; y < top + 11; ++y) {
            if (!dark(image, x, y)) continue;
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last};
}

TEST(CellLabel, NumbersKeepTheirCellsSoColumnsLineUpAndStayOffTheRules) {
    // A three-character number cell after the rule: "100" fills it, " 15" and "  9" leave
    // blanks in front; all end in the same cell, whatever the face's digit widths.
    const Sheet sheet({u"│100│"_s, u"│ 15│"_s, u"│  9│"_s});
    const QImage image = sheet.image();
    // Rules at the middles of cells 0-1 and 5-6: x 6 and 36; the digits in cells 2 to 4.
    int lastInk = -1;
    for (int row = 0; row < 3; ++row) {
        const auto [first, last] = inkBetween(image, row * 12, 8, 34);
        ASSERT_GE(first, 12) << row;  // not before the number cell
        EXPECT_LE(last, 29) << row;   // not past it
        if (row == 0) lastInk = last;
        EXPECT_NEAR(last, lastInk, 1) << row;
    }
}

}  // namespace
}  // namespace qv
