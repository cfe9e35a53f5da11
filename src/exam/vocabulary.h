#pragma once

// The examination's shared words and numbers, each written once: every subsystem and the
// teachers' tool read them from here.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace qv {

// --- places ---------------------------------------------------------------------------------

// The exam root every student folder lies in.
inline const QString kExamRoot = QStringLiteral("C:\\WEXAM");
// The data folder's name below the system directory, and its pictures' folder.
inline const QString kDataFolderName = QStringLiteral("cwmx");
inline const QString kPictureFolderName = QStringLiteral("img");
// The question bank in the data folder.
inline const QString kBankFileName = QStringLiteral("vb9708.mdb");
// The student folder's backup subfolder.
inline const QString kBackupFolderName = QStringLiteral("WARN");
// The one-line time file of the student folder.
inline const QString kTimeFileName = QStringLiteral("tovo.tim");

// The data folder below a system directory given as a Windows path.
inline QString dataDirIn(const QString& systemDirectory) {
    return systemDirectory + QChar('\\') + kDataFolderName;
}

// --- time -----------------------------------------------------------------------------------

// The full time of an examination, in seconds.
inline constexpr int16_t kExamSeconds = 5400;
// The time the delay password adds at the time-out.
inline constexpr int16_t kDelaySeconds = 60;
// The time left at which the warning window opens.
inline constexpr int16_t kWarningSeconds = 300;

// --- items and points -----------------------------------------------------------------------

inline constexpr int16_t kItemCount = 5;
// The points of items 1 to 5 (index 0 unused): question 1 is items 1 and 2 (基本操作), question
// 2 items 3 and 4 (简单应用), question 3 item 5 (综合应用).
inline constexpr std::array<int16_t, 6> kItemMaxAtLoad = {0, 15, 15, 20, 20, 30};
// A bank key: set × 100 + item. Keys are 16-bit, so sets run to 327.
inline constexpr int itemKey(int set, int item) {
    return set * 100 + item;
}
inline constexpr int kMaxSetCount = 327;
// The most expected lines of a "T" item that grading compares.
inline constexpr int kMaxExpectedLines = 101;

// --- the files of a paper -------------------------------------------------------------------

// Project codes "D", "E", "F" and "G", exactly as stored, mark a project with two forms.
inline const QStringList kTwoFormCodes = {QStringLiteral("D"), QStringLiteral("E"),
                                          QStringLiteral("F"), QStringLiteral("G")};
inline bool isTwoFormCode(const QString& projectCode) {
    return kTwoFormCodes.contains(projectCode, Qt::CaseSensitive);
}

// The graded form file of an item: "sjt" + item + ".frm", or "sjt" + item + "1.frm" for a
// two-form project, whose other form is "sjt" + item + "2.frm".
inline QString formFileName(int item, const QString& projectCode) {
    return QStringLiteral("sjt") + QString::number(item) +
           (isTwoFormCode(projectCode) ? QStringLiteral("1.frm") : QStringLiteral(".frm"));
}
inline QString secondFormFileName(int item) {
    return QStringLiteral("sjt") + QString::number(item) + QStringLiteral("2.frm");
}
inline QString projectFileName(int item) {
    return QStringLiteral("sjt") + QString::number(item) + QStringLiteral(".vbp");
}

// The in文件 value that copies the traffic-light icons, and the icons it copies.
inline const QString kTrafficLightData = QStringLiteral("红绿灯");
inline const QStringList kTrafficLightIcons = {
    QStringLiteral("红灯.ico"), QStringLiteral("绿灯.ico"), QStringLiteral("黄灯.ico"),
    QStringLiteral("Cars.ico")};

// --- passwords ------------------------------------------------------------------------------

// At a second login: draw afresh, or continue the earlier examination (compared lower-cased).
inline const QString kRedrawPassword = QStringLiteral("jud");
inline const QString kContinuePassword = QStringLiteral("qzt");
// The end of the examination, before grading.
inline const QString kEndPassword = QStringLiteral("qzt");
// At the time-out with the development environment open: 60 more seconds.
inline const QString kDelayPassword = QStringLiteral("+++");

// --- box titles and the program's name ------------------------------------------------------

// The program's full name (the About box), and the title of its windows and of a box that names
// no step.
inline const QString kProgramName = QStringLiteral("Quorvane上机考试系统");
inline const QString kWindowTitle = QStringLiteral("Quorvane");
inline const QString kLoginTitle = QStringLiteral("Quorvane_登录提示");
inline const QString kInfoTitle = QStringLiteral("Quorvane_信息提示");
inline const QString kExamTipTitle = QStringLiteral("考试提示");
inline const QString kEndExamTitle = QStringLiteral("结束考试");

}  // namespace qv
