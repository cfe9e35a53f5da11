/*
 * Tests placeClearOf, which returns the top-left corner of a box on a screen: centred when that
 * stays clear of the given area, otherwise just below it, and never above the screen's top.
 */
#include "platform/box_placement.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(BoxPlacement, CentredUnlessThatCoversTheAreaToKeepClear) {
    const QRect screen(0, 0, 1024, 768);
    const QRect bar(281, 0, 462, 19);  // the exam bar at the top edge
    struct Case {
        const char* what;
        QSize box;
        QRect screen;
        QRect keepClear;
        QPoint expected;
    };
    const Case cases[] = {
        {"small box: centred, clear of the bar anyway", {300, 120}, screen, bar, {362, 304}},
        {"tall box would cover the bar: just below it", {400, 700}, screen, bar, {312, 27}},
        {"nothing to keep clear", {400, 700}, screen, {}, {312, 14}},
        {"box taller than the screen stays on it", {400, 900}, screen, bar, {312, 0}},
        {"second screen to the right",
         {300, 120},
         {1024, 0, 800, 600},
         {1193, 0, 462, 19},
         {1274, 220}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placeClearOf(c.box, c.screen, c.keepClear), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace qv
