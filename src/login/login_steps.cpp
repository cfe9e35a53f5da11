/*
 * Maps each login step to the captions of its two buttons and sorts a typed second-login password
 * into redraw, resume or refused.
 */
#include "login_steps.h"

#include "exam/vocabulary.h"
#include "platform/text_rules.h"

namespace qv {

QString stepCaption(LoginStep step) {
    switch (step) {
        case LoginStep::CheckTicket:
            return QStringLiteral("考号验证");
        case LoginStep::CheckPassword:
            return QStringLiteral("密码验证");
        case LoginStep::DrawPaper:
            return QStringLiteral("抽取试题");
    }
    // Reached only for a value outside the three enumerators, for example one made by a cast.
    return QString();
}

QString otherButtonCaption(LoginStep step) {
    return step == LoginStep::CheckTicket ? QStringLiteral("退出登录") : QStringLiteral("重输考号");
}

SecondLogin secondLoginByPassword(const QString& typed) {
    const QString password = lowerText(typed);
    if (password == kRedrawPassword) return SecondLogin::Redraw;
    if (password == kContinuePassword) return SecondLogin::Resume;
    return SecondLogin::Refused;
}

}  // namespace qv
