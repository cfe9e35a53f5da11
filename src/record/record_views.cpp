/*
 * Turns stored attempts into what the record window shows: table cells, the text of one attempt
 * and the chart series. The functions keep no state and work only on Attempt values.
 */
#include "record_views.h"

#include "exam/vocabulary.h"

#include <algorithm>

namespace qv {
namespace {

const std::array<QString, 3> kTypeNames = {QStringLiteral("基本操作"), QStringLiteral("简单应用"),
                                           QStringLiteral("综合应用")};
// Item labels and maxima go by position in the same order as Grading::points; the maxima add up to
// 100.
const std::array<QString, 5> kItemNames = {QStringLiteral("一、1"), QStringLiteral("一、2"),
                                           QStringLiteral("二、1"), QStringLiteral("二、2"),
                                           QStringLiteral("三、1")};
const std::array<int, 5> kItemMaxima = {15, 15, 20, 20, 30};

QString marks(const Grading& g) {
    QString text;
    if (g.delayed) text += QStringLiteral(" 延时");
    if (g.resumed) text += QStringLiteral(" 续考");
    return text;
}

}  // namespace

QStringList attemptColumns() {
    return {QStringLiteral("日期"), QStringLiteral("准考证号"),
            QStringLiteral("套题"), kTypeNames[0],
            kTypeNames[1],          kTypeNames[2],
            QStringLiteral("总分"), QStringLiteral("用时")};
}

// Minutes are not folded into hours: 4800 seconds gives "80:00".
QString minutesAndSeconds(int seconds) {
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

QStringList attemptRow(const Attempt& attempt) {
    const Grading& g = attempt.grading;
    const std::array<int, 3> byType = g.pointsByType();
    return {g.gradedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            g.ticket,
            QStringLiteral("第%1套").arg(g.setNo),
            QString::number(byType[0]),
            QString::number(byType[1]),
            QString::number(byType[2]),
            QString::number(g.total()),
            minutesAndSeconds(g.timeUsed()) + marks(g)};
}

QString attemptText(const Attempt& attempt) {
    const Grading& g = attempt.grading;
    QString text = g.gradedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                   QStringLiteral("  准考证号 ") + g.ticket + QStringLiteral("  ") + g.studentName +
                   QStringLiteral("  第%1套题\n").arg(g.setNo);
    text += QStringLiteral("总分 %1   用时 %2%3\n\n")
                .arg(g.total())
                .arg(minutesAndSeconds(g.timeUsed()), marks(g));
    // The points are right-aligned to width 2, for example "一、1   9/15".
    for (size_t i = 0; i < 5; ++i) {
        text += QStringLiteral("%1  %2/%3\n")
                    .arg(kItemNames[i])
                    .arg(g.points[i], 2)
                    .arg(kItemMaxima[i]);
    }
    // CR LF becomes LF for the plain-text view, and notes that are only blanks print as the
    // all-correct line.
    QString notes = g.notes;
    notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text += QStringLiteral("\n—— 评分信息 ——\n") +
            (notes.trimmed().isEmpty() ? QStringLiteral("（全部正确）\n") : notes);
    if (!g.detail.isEmpty()) text += QStringLiteral("\n—— 与期望的差异 ——\n") + g.detail;
    return text;
}

// totals covers every attempt. lostByType covers only the newest kLastAttemptsCharted. With 12
// attempts, i runs from 9 down to 0, so both series come out oldest first.
RecordSummary summarize(const std::vector<Attempt>& newestFirst) {
    RecordSummary summary;
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
        summary.totals.push_back(it->grading.total());
    const size_t charted = std::min(newestFirst.size(), static_cast<size_t>(kLastAttemptsCharted));
    for (size_t i = charted; i-- > 0;) {
        const std::array<int, 3> byType = newestFirst[i].grading.pointsByType();
        for (size_t t = 0; t < 3; ++t)
            summary.lostByType[t].push_back(std::max(0, kTypeMaxima[t] - byType[t]));
    }
    return summary;
}

}  // namespace qv
