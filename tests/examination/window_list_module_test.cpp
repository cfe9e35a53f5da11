/*
 * Tests the window-list helpers. Module1::ListTopWindows refills a WindowListBox from the
 * installed window list and returns how many windows it holds, and titleContainsVbIde tests a
 * single title for the IDE text.
 */
#include "examination/module1.h"
#include "support/fake_window_list.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(ListTopWindows, FillsTitlesAndHandlesAfreshAtEveryCall) {
    FakeWindowList desktop;
    installWindowList(&desktop);
    // Two snapshots are queued and each call takes the next one, so the second call sees only the
    // window with handle 13.
    desktop.upcoming = {
        {{QStringLiteral("Quorvane"), 11}, {QStringLiteral("Microsoft Visual Basic [设计]"), 12}},
        {{QStringLiteral("工程1 - Microsoft Visual Basic"), 13}},
    };
    WindowListBox list;
    EXPECT_EQ(Module1::ListTopWindows(list), 2);
    EXPECT_EQ(list.List(1), QStringLiteral("Microsoft Visual Basic [设计]"));
    EXPECT_EQ(list.ItemData(0), 11u);
    // The count drops from 2 to 1, so the list is emptied before it is refilled, not appended to.
    EXPECT_EQ(Module1::ListTopWindows(list), 1);
    EXPECT_EQ(list.ListCount(), 1);
    EXPECT_EQ(list.List(0), QStringLiteral("工程1 - Microsoft Visual Basic"));
    EXPECT_EQ(list.ItemData(0), 13u);
    installWindowList(nullptr);
}

TEST(IdeTitle, TheTextCountsAnywhereAndExactly) {
    struct Case {
        QString title;
        bool contains;
    };
    // Case matters, a title missing its last letter fails, and an empty QString gives false.
    const std::vector<Case> cases = {
        {QStringLiteral("Microsoft Visual Basic"), true},
        {QStringLiteral("Microsoft Visual Basic [设计]"), true},
        {QStringLiteral("工程1 - Microsoft Visual Basic [设计]"), true},
        {QStringLiteral("Microsoft Visual Basi"), false},
        {QStringLiteral("MICROSOFT VISUAL BASIC"), false},
        {QStringLiteral("Quorvane_二级Visual Basic考试系统"), false},
        {QString(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titleContainsVbIde(c.title), c.contains) << c.title.toStdString();
}

}  // namespace
}  // namespace qv::test
