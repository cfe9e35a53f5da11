/*
 * Holds the rules for the hand-in and the time-out: whether the development environment is still
 * open, the two password checks, and the message and input boxes shown at those steps.
 */
#include "hand_in_rules.h"

#include "exam/vocabulary.h"

namespace qv {

bool vbIdeOpen(WindowListBox& list) {
    // The list is refilled first, so a window found by an earlier check cannot count.
    Module1::ListTopWindows(list);
    for (int i = 0; i < list.ListCount(); ++i) {
        // Stops at the first matching title; an empty list gives false.
        if (titleContainsVbIde(list.List(i))) return true;
    }
    return false;
}

bool isDelayPassword(const std::optional<QString>& answer) {
    // A cancelled prompt has no value and fails without any comparison.
    return answer && *answer == kDelayPassword;
}

bool isEndPassword(const QString& typed) {
    return typed.toLower() == kEndPassword;
}

namespace hand_in_messages {

MessageRequest confirmHandIn() {
    return {QStringLiteral("确认要交卷吗?若要交卷,则考生不能再次进入!"), kInfoTitle,
            MsgButtons::OkCancel, MsgIcon::Information, 2};
}

MessageRequest ideStillOpen() {
    return {QStringLiteral("Visual Basic 还没有退出，请先退出再交卷。"), kInfoTitle, MsgButtons::Ok,
            MsgIcon::None, 1};
}

InputRequest delayPassword() {
    return {QStringLiteral("考试时间结束。请输入延时密码,退出Visual Basic 并进行交卷。"),
            kInfoTitle, QString()};
}

MessageRequest wrongEndPassword() {
    return {QStringLiteral("密码不正确,请重新输入"), kEndExamTitle, MsgButtons::Ok,
            MsgIcon::Information, 1};
}

}  // namespace hand_in_messages
}  // namespace qv
