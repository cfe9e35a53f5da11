/*
 * Tests the hand-in rules without any window. vbIdeOpen fills a WindowListBox from the installed
 * window list and reports whether any title carries the IDE text. The two password checks compare
 * typed text, and hand_in_messages builds the boxes the hand-in path shows. The fake desktop is
 * installed for the first test and reset with nullptr at its end.
 */
#include "examination/hand_in_rules.h"

#include "support/fake_window_list.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(HandInRules, TheIdeIsOpenWhileAnyTitleNamesIt) {
    struct Case {
        std::vector<QString> titles;
        bool open;
    };
    // The match is case-sensitive. The lower-case title and another product's name give false,
    // while the text anywhere in any one title gives true, even beside other windows.
    const std::vector<Case> cases = {
        {{}, false},
        {{QStringLiteral("工程1 - Microsoft Visual Basic [设计]")}, true},
        {{QStringLiteral("Microsoft Visual Basic")}, true},
        {{QStringLiteral("microsoft visual basic")}, false},
        {{QStringLiteral("Quorvane"), QStringLiteral("Microsoft Visual Basic [运行]")}, true},
        {{QStringLiteral("Microsoft Visual C++")}, false},
    };
    FakeWindowList desktop;
    installWindowList(&desktop);
    for (const Case& c : cases) {
        desktop.windows.clear();
        // Handles count up from 1 for each title. The count check below shows the list holds one
        // entry per window, not only the matching ones.
        quint32 handle = 1;
        for (const QString& title : c.titles) desktop.windows.push_back({title, handle++});
        WindowListBox list;
        EXPECT_EQ(vbIdeOpen(list), c.open) << c.titles.size();
        EXPECT_EQ(list.ListCount(), static_cast<int>(c.titles.size()));
    }
    // Every question looks afresh: a window closed since the last look is gone.
    desktop.upcoming.push_back({});
    WindowListBox list;
    EXPECT_FALSE(vbIdeOpen(list));
    installWindowList(nullptr);
}

// The delay password must be exactly three plus signs with nothing before them, and an absent
// value is refused. The end password ignores case but not a trailing space, and empty text is
// refused.
TEST(HandInRules, Passwords) {
    EXPECT_TRUE(isDelayPassword(QStringLiteral("+++")));
    EXPECT_FALSE(isDelayPassword(QStringLiteral(" +++")));
    EXPECT_FALSE(isDelayPassword(QStringLiteral("++")));
    EXPECT_FALSE(isDelayPassword(std::nullopt));
    EXPECT_TRUE(isEndPassword(QStringLiteral("qzt")));
    EXPECT_TRUE(isEndPassword(QStringLiteral("QzT")));
    EXPECT_FALSE(isEndPassword(QStringLiteral("qzt ")));
    EXPECT_FALSE(isEndPassword(QString()));
}

TEST(HandInRules, TheBoxesReadAsTheStudentSeesThem) {
    const MessageRequest confirm = hand_in_messages::confirmHandIn();
    EXPECT_EQ(confirm.text, QStringLiteral("确认要交卷吗?若要交卷,则考生不能再次进入!"));
    EXPECT_EQ(confirm.buttons, MsgButtons::OkCancel);
    // defaultButton counts from 1, so 2 is the second button of OkCancel.
    EXPECT_EQ(confirm.defaultButton, 2);  // Cancel
    EXPECT_EQ(hand_in_messages::ideStillOpen().text,
              QStringLiteral("Visual Basic 还没有退出，请先退出再交卷。"));
    EXPECT_EQ(hand_in_messages::delayPassword().title, QStringLiteral("Quorvane_信息提示"));
    EXPECT_EQ(hand_in_messages::wrongEndPassword().title, QStringLiteral("结束考试"));
}

}  // namespace
}  // namespace qv::test
