/*
 * Turns a captured exception into the sentence the login shows, by rethrowing it and catching
 * known types from the most to the least specific. The bank-open text also names the bank file in
 * the data folder.
 */
#include "login_failures.h"

#include "exam/question_bank.h"
#include "platform/file_error.h"
#include "question_texts.h"

namespace qv {

QString describeBankOpenFailure(const QString& dataDir, std::exception_ptr failure) {
    // A backslash joins the data folder and the bank file name, giving a Windows path.
    const QString file = dataDir + QStringLiteral("\\") + kBankFileName;
    try {
        // The subclasses are caught before BankError, since the base handler would otherwise take
        // them. A type not listed leaves the function as it was thrown.
        std::rethrow_exception(failure);
    } catch (const BankMissingError&) {
        return QStringLiteral("找不到题库文件 ") + file + QStringLiteral(",请检查后重新验证考号。");
    } catch (const BankUnreadableError&) {
        return QStringLiteral("题库文件 ") + file +
               QStringLiteral(" 无法读取(文件已损坏或不是本系统的题库),请检查后重新验证考号。");
    } catch (const BankError&) {
        return QStringLiteral("题库文件 ") + file +
               QStringLiteral(" 无法打开(文件已损坏或无法访问),请检查后重新验证考号。");
    }
}

QString describeLoginFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const RecordMissingError& error) {
        // The key is set times 100 plus item, so key 1203 reads as set 12, question 3.
        return QStringLiteral("题库中没有题号为 %1 的记录(第%2套试题第%3题),无法抽取试题。")
            .arg(error.key())
            .arg(error.key() / 100)
            .arg(error.key() % 100);
    } catch (const BankTableMissingError&) {
        return QStringLiteral("题库中没有\"试题\"表,请检查题库文件。");
    } catch (const BankEmptyError&) {
        return QStringLiteral("题库的\"试题\"表中没有任何试题,请检查题库文件。");
    } catch (const BankError&) {
        return QStringLiteral("读取题库失败(题库文件可能已损坏),请检查题库文件。");
    } catch (const QuestionTextError& error) {
        return QStringLiteral("第%1套试题第%2题的题面格式不正确(缺少 \\viewkind4),无法抽取试题。")
            .arg(error.set())
            .arg(error.item());
    } catch (const FileError& error) {
        return QStringLiteral("准备考生文件夹失败: ") + error.message();
    }
}

}  // namespace qv
