/*
 * Turns a failed start of the development environment into the student's message and wraps it,
 * together with the offer of the set-up check, as message requests. The two wine problems get the
 * commands that install what is missing; the other failures get the general not-installed message.
 */
#include "ide_start.h"

#include "exam/vocabulary.h"

namespace qv {

QString ideStartFailureText(StartFailure failure) {
    switch (failure) {
        case StartFailure::NoWine:
            return QStringLiteral(
                "没有找到wine，无法启动Visual Basic。\n请先安装wine（以管理员身份执行）：\n"
                "dpkg --add-architecture i386 && apt-get update && "
                "apt-get install wine wine32:i386");
        case StartFailure::NoWine32:
            return QStringLiteral(
                "本机的wine不能运行32位程序（缺少wine32），无法启动Visual Basic。\n"
                "请以管理员身份执行：\n"
                "dpkg --add-architecture i386 && apt-get update && apt-get install wine32:i386");
        // Both break out of the switch to the general message below, as would any value outside
        // the listed cases.
        case StartFailure::NotFound:
        case StartFailure::NotRunnable:
            break;
    }
    return QStringLiteral("你没有安装Visual Basic,或者没有安装在默认位置.");
}

namespace ide_start_messages {

MessageRequest failure(StartFailure failure) {
    return {ideStartFailureText(failure), kExamTipTitle, MsgButtons::Ok, MsgIcon::Information, 1};
}

MessageRequest offerSetupCheck() {
    return {QStringLiteral("要打开“环境检查”，看看这台机器还缺少什么吗？"), kExamTipTitle,
            MsgButtons::YesNo, MsgIcon::Question, 1};
}

}  // namespace ide_start_messages
}  // namespace qv
