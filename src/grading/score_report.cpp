/*
 * Builds the text of the score report. Each of the five items gets a row made of its fixed label
 * and maximum, its points in a three-character cell and its category. A total row carries the
 * summed points and the set number. Rows are indexed by item, with index 0 holding the total. The
 * notes block lists, under a header, only the items whose notes are not empty.
 */
#include "score_report.h"

#include "grading/grader.h"
#include "platform/text_rules.h"

#include <numeric>

namespace qv {
namespace {

// The report uses Windows line breaks throughout the notes block.
const QString kCrLf = QStringLiteral("\r\n");

// The text printed on either side of an item's points cell.
struct RowText {
    const char16_t* before;
    const char16_t* after;
};

// Index 1..5; the printed maxima are fixed texts.
constexpr std::array<RowText, 6> kRows = {{
    {u"", u""},
    {u"一、1   15     ", u"      基本操作"},
    {u"一、2   15     ", u"      基本操作"},
    {u"二、1   20     ", u"      简单应用"},
    {u"二、2   20     ", u"      简单应用"},
    {u"三、1   30     ", u"      综合应用"},
}};

// Headers for the notes block, indexed like kRows; entry 0 is never printed because gradeNotesText
// starts at item 1.
constexpr std::array<const char16_t*, 6> kNoteHeaders = {u"",
                                                         u"   第一(1)题 信息:",
                                                         u"   第一(2)题 信息:",
                                                         u"   第二(1)题 信息:",
                                                         u"   第二(2)题 信息:",
                                                         u"   第 三  题 信息:"};

}  // namespace

// A space is put before non-negative numbers and the result is right-aligned in three characters.
// For example, 7 gives "  7", 15 gives " 15", 100 gives "100" and -5 gives " -5".
QString numberCell(int points) {
    const QString number =
        (points >= 0 ? QStringLiteral(" ") : QString()) + QString::number(points);
    return rightChars(QStringLiteral("   ") + number, 3);
}

QString itemReportRow(int item, int points) {
    const RowText& row = kRows[itemIndex(item)];
    return QString::fromUtf16(row.before) + numberCell(points) + QString::fromUtf16(row.after);
}

QString totalReportRow(int total, int setNo) {
    return QStringLiteral("总分   100     ") + numberCell(total) + QStringLiteral("      第") +
           QString::number(setNo) + QStringLiteral("套题");
}

std::array<QString, 6> reportRows(const std::array<int16_t, 6>& scores, int setNo) {
    std::array<QString, 6> rows;
    for (int item = 1; item <= 5; ++item) {
        rows[static_cast<size_t>(item)] = itemReportRow(item, scores[static_cast<size_t>(item)]);
    }
    // The total sums entries 1 to 5 only, so whatever is in scores[0] is ignored; the sum is
    // computed in int and cannot overflow int16_t.
    rows[0] = totalReportRow(std::accumulate(scores.begin() + 1, scores.end(), 0), setNo);
    return rows;
}

QString gradeNotesHeader(int item) {
    return QString::fromUtf16(kNoteHeaders[itemIndex(item)]);
}

// An item with empty notes is skipped entirely, header included, so all-empty notes give an empty
// string. Each printed item is framed as CRLF, header, CRLF, notes, CRLF.
QString gradeNotesText(const std::array<QString, 6>& notes) {
    QString text;
    for (int item = 1; item <= 5; ++item) {
        const QString& itemNotes = notes[static_cast<size_t>(item)];
        if (itemNotes.isEmpty()) continue;
        text += kCrLf + gradeNotesHeader(item) + kCrLf + itemNotes + kCrLf;
    }
    return text;
}

}  // namespace qv
