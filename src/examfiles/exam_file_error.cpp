/*
 * Builds the English and Chinese texts of ExamFileError. The constructor fixes what() once from
 * describe and englishReason. reason() recomputes the English reason from the stored fields.
 * studentMessage assembles the Chinese line from chineseReason and the file's printable path.
 */
#include "exam_file_error.h"

#include "platform/file_names.h"

namespace qv {
namespace {

// Why a name from the bank is refused, for the student.
QString unsafeNameReasonChinese(const QString& name) {
    // Each NameProblem maps to one Chinese phrase; None gives an empty text, which would then
    // follow the comma of the UnsafeName message.
    switch (fileNameProblem(name)) {
        case NameProblem::None:
            return QString();
        case NameProblem::Empty:
            return QStringLiteral("文件名为空");
        case NameProblem::ControlCharacter:
            return QStringLiteral("文件名中有控制字符(如回车、换行、制表符)");
        case NameProblem::Separator:
            return QStringLiteral("文件名中有文件夹分隔符");
        case NameProblem::Drive:
            return QStringLiteral("文件名中有\":\"");
        case NameProblem::Parent:
            return QStringLiteral("文件名中有\"..\"");
        case NameProblem::Forbidden:
            // The text forbiddenIn gives for the name is quoted inside the message.
            return QStringLiteral("文件名中有 Windows 不允许的字符\"") + forbiddenIn(name) +
                   QStringLiteral("\"");
        case NameProblem::FolderItself:
            return QStringLiteral("文件名\".\"指的是文件夹本身");
        case NameProblem::TooLong:
            return QStringLiteral("文件名太长");
    }
    return QString();
}

QString englishReason(ExamFileProblem problem, const QString& path, const QString& detail) {
    switch (problem) {
        case ExamFileProblem::BankNotOpen:
            return QStringLiteral("the question bank is not open");
        case ExamFileProblem::KeyOutOfRange:
            // For KeyOutOfRange and BankRead the English text comes from detail as the step gave
            // it, while the Chinese text names the key computed from set and item.
            return QStringLiteral("key %1 does not fit the bank's 16-bit key").arg(detail);
        case ExamFileProblem::BankRead:
            return detail;
        case ExamFileProblem::NameEmpty:
            return QStringLiteral("file name is empty");
        case ExamFileProblem::NameWithoutDot:
            return QStringLiteral("file name has no \".\"");
        case ExamFileProblem::UnsafeName:
            return unsafeNameReason(detail);
        case ExamFileProblem::NameWithoutLineEnd:
            return QStringLiteral("the first line (the file name) has no line end");
        case ExamFileProblem::PictureWithoutSlash:
            return QStringLiteral("the picture has no \"/\" between source and destination");
        case ExamFileProblem::SourceMissing:
            return QStringLiteral("file not found");
        case ExamFileProblem::Link:
            return QStringLiteral(
                "a link stands in place of the file or its folder; links are "
                "not followed");
        case ExamFileProblem::NotAFile:
            return QStringLiteral("something that is not a file stands in its place");
        case ExamFileProblem::CannotWrite:
            return QStringLiteral("cannot write the file");
    }
    return path;
}

// The Chinese reasons use key, and use detail only as the refused name for UnsafeName, so an
// English detail from a step never reaches the student.
QString chineseReason(ExamFileProblem problem, int key, const QString& detail) {
    switch (problem) {
        case ExamFileProblem::BankNotOpen:
            return QStringLiteral("题库没有打开");
        case ExamFileProblem::KeyOutOfRange:
            return QStringLiteral("题号 %1 超出了题库允许的范围").arg(key);
        case ExamFileProblem::BankRead:
            return QStringLiteral("无法读取题库中题号为 %1 的记录").arg(key);
        case ExamFileProblem::NameEmpty:
            return QStringLiteral("题库给出的文件名为空");
        case ExamFileProblem::NameWithoutDot:
            return QStringLiteral("题库给出的文件名中没有\".\"");
        case ExamFileProblem::UnsafeName:
            return QStringLiteral("题库给出的文件名不能使用,") + unsafeNameReasonChinese(detail);
        case ExamFileProblem::NameWithoutLineEnd:
            return QStringLiteral("题库中的文件内容缺少文件名所在的第一行");
        case ExamFileProblem::PictureWithoutSlash:
            return QStringLiteral("题库中的图片没有用\"/\"分开源文件名和目标文件名");
        case ExamFileProblem::SourceMissing:
            return QStringLiteral("找不到文件");
        case ExamFileProblem::Link:
            return QStringLiteral("这里是一个链接,不是文件或文件夹,不能写入");
        case ExamFileProblem::NotAFile:
            return QStringLiteral("这里不是普通文件,不能写入");
        case ExamFileProblem::CannotWrite:
            return QStringLiteral("无法写入文件(磁盘已满或没有写入权限)");
    }
    return QString();
}

std::string describe(int set, int item, const QString& field, const QString& path,
                     const QString& reason) {
    // Gives, for example, "set 12, item 3, field X: file not found: path"; the field and path
    // parts are left out when empty, and printableName renders reason and path so control
    // characters from bank names are spelled out.
    QString text = QStringLiteral("set %1, item %2").arg(set).arg(item);
    if (!field.isEmpty()) text += QStringLiteral(", field ") + field;
    text += QStringLiteral(": ") + printableName(reason);
    if (!path.isEmpty()) text += QStringLiteral(": ") + printableName(path);
    return text.toStdString();
}

}  // namespace

ExamFileError::ExamFileError(int set, int item, const QString& field, const QString& path,
                             ExamFileProblem problem, const QString& detail)
    : std::runtime_error(describe(set, item, field, path, englishReason(problem, path, detail))),
      set_(set),
      item_(item),
      field_(field),
      path_(path),
      problem_(problem),
      detail_(detail) {}

// Recomputed on each call from the stored problem, path and detail, giving the same text the
// constructor embedded in what().
QString ExamFileError::reason() const {
    return englishReason(problem_, path_, detail_);
}

QString ExamFileError::studentMessage() const {
    QString text = QStringLiteral("第%1套试题").arg(set_);
    // An item below 1 leaves out the item part, so an error about a whole set of 12 reads "第12套试题:
    // …".
    if (item_ >= 1) text += QStringLiteral("第%1题").arg(item_);
    if (!field_.isEmpty()) text += QStringLiteral("(") + field_ + QStringLiteral(")");
    // The key is recomputed as set × 100 + item: set 12, item 3 gives 1203 in the BankRead and
    // KeyOutOfRange texts.
    text += QStringLiteral(": ") + chineseReason(problem_, set_ * 100 + item_, detail_);
    if (!path_.isEmpty()) text += QStringLiteral(": ") + printableName(path_);
    return text;
}

}  // namespace qv
