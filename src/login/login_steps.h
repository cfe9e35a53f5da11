#pragma once

#include <QString>

namespace qv {

// Where the login stands: its main button takes the next step, and its caption says which.
enum class LoginStep {
    CheckTicket,    // 考号验证: the ticket is typed
    CheckPassword,  // 密码验证: a second login waits for the proctor's password
    DrawPaper,      // 抽取试题: everything is checked, the paper may be drawn
};

// The main button's caption for a step.
QString stepCaption(LoginStep step);
// The other button's caption: 退出登录 while the ticket is typed, 重输考号 once it was accepted.
QString otherButtonCaption(LoginStep step);

// The password that lets a second login go on: the redraw or the continue password, compared
// lower-cased; nothing when it is neither.
enum class SecondLogin { Refused, Redraw, Resume };
SecondLogin secondLoginByPassword(const QString& typed);

}  // namespace qv
