/*
 * Builds each login message box as a MessageRequest of text, title, buttons and icon. It also
 * formats the strings handed to the notice window, the main window and the exam bar. Each text is
 * a fixed sentence with the ticket, name, count, process or host spliced in.
 */
#include "login_texts.h"

#include "exam/question_bank.h"
#include "exam/vocabulary.h"

namespace qv {
namespace login_messages {

MessageRequest emptyTicket() {
    return {QStringLiteral("准号证号不能为空，请重新登录！"), kWindowTitle, MsgButtons::Ok,
            MsgIcon::Information, 1};
}

MessageRequest offeredTickets(int setCount) {
    const QString count = QString::number(setCount);
    // The last offered ticket is the fixed stem followed by the count, so a count of 12 shows
    // 2601999988880012.
    return {QStringLiteral("系统给出的准考证号是: 2601999988880001──26019999888800") + count +
                QStringLiteral("\n\n将分别抽取第1──第") + count + QStringLiteral("套试题"),
            kExamTipTitle, MsgButtons::Ok, MsgIcon::None, 1};
}

MessageRequest badSetCount(int setCount) {
    return {QStringLiteral("题库中最后一条记录给出的试题套数为 %1,不在 1 到 %2 之间,无法抽取试题。"
                           "\r请检查题库文件。")
                .arg(setCount)
                .arg(kMaxSetCount),
            kLoginTitle, MsgButtons::Ok, MsgIcon::Critical, 1};
}

MessageRequest ticketOutOfRange(const QString& ticket) {
    return {QStringLiteral("准考证号: [") + ticket + QStringLiteral("]不存在,退出登录系统吗?"),
            kLoginTitle, MsgButtons::YesNo, MsgIcon::None, 2};
}

MessageRequest badFolderTicket(const QString& ticket) {
    return {QStringLiteral("准考证号: [") + ticket +
                QStringLiteral("]无效: 前四位和后四位只能是字母或数字,请重新输入!"),
            kLoginTitle, MsgButtons::Ok, MsgIcon::Exclamation, 1};
}

MessageRequest confirmData(const QString& ticket, const QString& name,
                           const QString& identityCard) {
    // '\r' breaks the lines of the box, as in the other multi-line messages.
    const QChar cr('\r');
    return {QStringLiteral("您输入的准考证号是:") + ticket + cr + QStringLiteral("您的姓名是:") +
                name + cr + QStringLiteral("您的身份证号是:") + identityCard + cr +
                QStringLiteral("请问是否正确?"),
            kLoginTitle, MsgButtons::YesNo, MsgIcon::None, 1};
}

MessageRequest secondLogin() {
    return {QStringLiteral("二次登录,请监考老师输入密码"), kLoginTitle, MsgButtons::Ok,
            MsgIcon::Information, 1};
}

MessageRequest wrongPassword() {
    return {QStringLiteral("密码不正确，请监考老师重输密码"), kLoginTitle, MsgButtons::Ok,
            MsgIcon::Information, 1};
}

MessageRequest leaveLogin() {
    return {QStringLiteral("是否退出登录系统?"), kLoginTitle, MsgButtons::YesNo, MsgIcon::Question,
            2};
}

MessageRequest folderInUse(const QString& ticket, const FolderClaimHolder& holder,
                           const QString& claimFile) {
    const QString start = QStringLiteral("准考证号 ") + ticket + QStringLiteral(" 的考试");
    const QString refused = QStringLiteral(",不能在这里抽题或继续考试。\r");
    QString text;
    // On this machine the process id is enough to find the other program; on another machine the
    // host and the claim file are shown instead.
    if (holder.process.sameMachineAs(ProcessIdentity::current())) {
        text = start +
               QStringLiteral("正在本机的另一个考试程序中进行(进程 %1)").arg(holder.process.pid) +
               refused + QStringLiteral("请先在那里交卷并退出考试系统。");
    } else {
        // Another machine's claim is never broken here: only there can it be known to be over.
        text = start + QStringLiteral("正在计算机 ") + holder.process.host +
               QStringLiteral(" 上进行") + refused +
               QStringLiteral(
                   "如果那台计算机上的考试系统已经退出,请在那台计算机上重新登录此准考证号,"
                   "或由监考老师删除文件 ") +
               claimFile + QStringLiteral(" 后再试。");
    }
    return {text, kLoginTitle, MsgButtons::Ok, MsgIcon::Exclamation, 1};
}

MessageRequest failure(const QString& text) {
    return {text, kLoginTitle, MsgButtons::Ok, MsgIcon::Critical, 1};
}

}  // namespace login_messages

QString noticeTimeText(int seconds) {
    // Minutes rounded down, so the seconds are always 0 to 59.
    const int minutes = seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
    return QString::number(minutes) + QStringLiteral("分") +
           QString::number(seconds - minutes * 60) + QStringLiteral("秒");
}

QString mainWindowCaption(const QString& studentName, const QString& ticket) {
    return QStringLiteral("Quorvane_二级Visual Basic考试系统--姓名:") + studentName +
           QStringLiteral(", 准考证号:") + ticket + QStringLiteral(" (单机版)");
}

// Two spaces separate the ticket from the name in the bar.
QString barTicketLine(const QString& ticket, const QString& studentName) {
    return ticket + QStringLiteral("  ") + studentName;
}

}  // namespace qv
