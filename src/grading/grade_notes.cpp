/*
 * Builds the grading messages appended to an item's notes. Every message goes through noteLine, so
 * each begins with CR LF and five spaces. designMissNote yields two such lines. oversizedFileNote
 * states its limit in whole megabytes or kilobytes.
 */
#include "grade_notes.h"

namespace qv {

QString noteLine(const QString& text) {
    // The line break comes before the text, so notes appended one after another each start their
    // own line, with none trailing after the last.
    return QStringLiteral("\r\n     ") + text;
}

QString missingFormNote(const QString& fileName) {
    return noteLine(QStringLiteral("考生没有生成文件") + fileName + QStringLiteral("!"));
}

QString designMissNote(const QString& fileName, const QString& segment) {
    // Two lines: first that the file's design differs, then the missed segment between ellipses.
    return noteLine(QStringLiteral("文件") + fileName +
                    QStringLiteral("设计有误或者还有其它答案(供参考)!")) +
           noteLine(QStringLiteral("题目要求...") + segment + QStringLiteral("..."));
}

QString missingOutputNote(const QString& outputName) {
    return noteLine(QStringLiteral("未生成文件 ") + outputName + QStringLiteral("!"));
}

QString wrongSingleResultNote(const QString& outputName) {
    return noteLine(outputName + QStringLiteral("程序结果错误!"));
}

QString wrongMultiResultNote(const QString& outputName) {
    return noteLine(outputName + QStringLiteral("程序结果有错误!"));
}

QString oversizedFileNote(const QString& fileName, qint64 limitBytes) {
    // Integer division rounds down. Example: 5242880 bytes gives "5MB", 1572864 gives "1MB", 1536
    // gives "1KB", and anything below 1024 gives "0KB".
    const QString size = limitBytes >= 1024 * 1024
                             ? QStringLiteral("%1MB").arg(limitBytes / (1024 * 1024))
                             : QStringLiteral("%1KB").arg(limitBytes / 1024);
    return noteLine(QStringLiteral("文件") + fileName + QStringLiteral("超过") + size +
                    QStringLiteral(",不予评分!"));
}

QString oversizedCheckDataNote() {
    return noteLine(
        QStringLiteral("题库中本题的评分数据超出限制,界面设计部分不予评分(请老师检查题库)!"));
}

QString unreadableFileNote(const QString& fileName) {
    return noteLine(QStringLiteral("文件") + fileName + QStringLiteral("无法读取,不予评分!"));
}

QString missingRecordNote(int setNo, int item) {
    // The set and item numbers are written in decimal.
    return noteLine(
        QStringLiteral("题库中没有第%1套题第%2题的记录,本题得0分!").arg(setNo).arg(item));
}

}  // namespace qv
