/*
 * Tests the text views built from attempts. attemptRow gives one table row, attemptText gives the
 * full monospaced report, and summarize gives the chart data. Each case builds an Attempt with
 * fixed identity fields through attempt(), which also checks that the intended total matches the
 * points.
 */
#include "record/record_views.h"

#include "support/qstring_print.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// Fixes every field except the points, time and flags, so each case varies only what its assertion
// is about.
Attempt attempt(int total, std::array<int, 5> points, int timeLeft = 1800, bool delayed = false,
                bool resumed = false) {
    Attempt a;
    a.grading.gradedAt = QDateTime(QDate(2026, 12, 13), QTime(17, 5, 9));
    a.grading.ticket = QStringLiteral("2601999988880003");
    a.grading.studentName = QStringLiteral("模拟3");
    a.grading.setNo = 3;
    a.grading.timeLeft = timeLeft;
    a.grading.delayed = delayed;
    a.grading.resumed = resumed;
    a.grading.points = points;
    EXPECT_EQ(a.grading.total(), total);
    return a;
}

TEST(RecordViews, ARowPerAttemptWithTheMarks) {
    struct Case {
        Attempt attempt;
        QString used;
    };
    // Time used is shown as minutes:seconds of 5400 minus timeLeft, clamped, with 延时 and 续考
    // appended when those flags are set. For example, 1800 left gives 3600 seconds, shown as
    // 60:00, and 5399 left gives 00:01.
    const Case cases[] = {
        {attempt(100, {15, 15, 20, 20, 30}), QStringLiteral("60:00")},
        {attempt(100, {15, 15, 20, 20, 30}, -60, true), QStringLiteral("90:00 延时")},
        {attempt(100, {15, 15, 20, 20, 30}, 5399, false, true), QStringLiteral("00:01 续考")},
        {attempt(100, {15, 15, 20, 20, 30}, 0, true, true), QStringLiteral("90:00 延时 续考")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            attemptRow(c.attempt),
            (QStringList{QStringLiteral("2026-12-13 17:05"), QStringLiteral("2601999988880003"),
                         QStringLiteral("第3套"), QStringLiteral("30"), QStringLiteral("40"),
                         QStringLiteral("30"), QStringLiteral("100"), c.used}));
    }
    // The header list and each row must have the same length, so the column order stays matched.
    EXPECT_EQ(attemptColumns().size(), attemptRow(cases[0].attempt).size());
}

TEST(RecordViews, TheWholeAttemptForTheMonospacedView) {
    Attempt a = attempt(47, {15, 7, 0, 20, 5});
    a.grading.notes = QStringLiteral("   第一(2)题 信息:\r\n文件sjt2.frm设计有误\r\n");
    a.grading.detail = QStringLiteral("一、2 sjt2.frm\n  缺少: caption·=·\"ok\"\n");
    // Item scores are right-aligned to width 2, and the CR LF in the notes come out as plain LF.
    EXPECT_EQ(attemptText(a), QStringLiteral("2026-12-13 17:05:09  准考证号 2601999988880003  "
                                             "模拟3  第3套题\n"
                                             "总分 47   用时 60:00\n\n"
                                             "一、1  15/15\n"
                                             "一、2   7/15\n"
                                             "二、1   0/20\n"
                                             "二、2  20/20\n"
                                             "三、1   5/30\n\n"
                                             "—— 评分信息 ——\n"
                                             "   第一(2)题 信息:\n文件sjt2.frm设计有误\n\n"
                                             "—— 与期望的差异 ——\n"
                                             "一、2 sjt2.frm\n  缺少: caption·=·\"ok\"\n"));
    a.grading.notes.clear();
    a.grading.detail.clear();
    // With no notes and no detail, the 评分信息 section says 全部正确 and the diff section is left out.
    EXPECT_TRUE(attemptText(a).endsWith(QStringLiteral("—— 评分信息 ——\n（全部正确）\n")));
}

TEST(RecordViews, ChartsShowEveryTotalAndTheLossesOfTheLastTen) {
    std::vector<Attempt> newestFirst;
    for (int i = 12; i >= 1; --i) {
        // Attempt i loses i points in 简单应用 and nothing else.
        newestFirst.push_back(attempt(100 - i, {15, 15, 20 - i, 20, 30}));
    }
    const RecordSummary summary = summarize(newestFirst);
    // Totals run oldest first, over all twelve attempts: attempt 1 scores 99 and attempt 12 scores
    // 88.
    EXPECT_EQ(summary.totals, (std::vector<int>{99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88}));
    EXPECT_EQ(summary.lostByType[0], std::vector<int>(10, 0));
    // Only the ten newest attempts, 3 to 12, are used, again oldest first. The losses are per
    // type, and attempt i loses i points only in the middle type.
    EXPECT_EQ(summary.lostByType[1], (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(summary.lostByType[2], std::vector<int>(10, 0));
    // An empty list gives empty totals.
    EXPECT_TRUE(summarize({}).totals.empty());
}

}  // namespace
}  // namespace qv::test
