/*
 * Checks tellIdeStartFailure with scripted answers. The first box is the failure message. A Yes/No
 * offer of the check window follows only when an opener has been set, and the opener runs only on
 * Yes. Each case clears the opener afterwards, so later tests start unwired.
 */
#include "examination/ide_start.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

const QString kPartMessage = QStringLiteral("你没有安装Visual Basic,或者没有安装在默认位置.");

// The set-up check is offered after the message, which keeps its text; only Yes opens it.
TEST(IdeStartFailure, TheCheckWindowIsOfferedAfterTheMessage) {
    struct Case {
        bool wired;
        MsgResult answer;
        int boxes;
        int opened;
    };
    const std::vector<Case> cases = {
        {true, MsgResult::Yes, 2, 1},
        {true, MsgResult::No, 2, 0},
        {false, MsgResult::Yes, 1, 0},
    };
    for (const Case& c : cases) {
        ScopedScriptedDialogs boxes;
        int opened = 0;
        // An empty std::function means no opener. The offer box is then skipped and only the first
        // scripted answer is used.
        setCheckWindowOpener(c.wired ? std::function<void()>([&] { ++opened; })
                                     : std::function<void()>());
        // Answers are queued in order: Ok for the message, then the case's answer for the offer.
        boxes.dialogs.answer(MsgResult::Ok);
        boxes.dialogs.answer(c.answer);
        tellIdeStartFailure(StartFailure::NotFound);
        setCheckWindowOpener({});
        ASSERT_EQ(static_cast<int>(boxes.dialogs.messages.size()), c.boxes);
        EXPECT_EQ(boxes.dialogs.messages[0].text, kPartMessage);
        EXPECT_EQ(opened, c.opened);
        if (c.boxes < 2) continue;
        const MessageRequest& offer = boxes.dialogs.messages[1];
        EXPECT_TRUE(offer.text.contains(QStringLiteral("环境检查")));
        EXPECT_EQ(offer.title, QStringLiteral("考试提示"));
        EXPECT_EQ(offer.buttons, MsgButtons::YesNo);
        EXPECT_EQ(offer.defaultButton, 1);
    }
}

}  // namespace
}  // namespace qv::test
