#pragma once

#include "record/practice_record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace qv {

// What the practice record window shows, as texts and numbers, without a window.

// The columns of the attempts table.
QStringList attemptColumns();
// One row of the table: 日期, 准考证号, 套题, the points per question type, 总分, 用时 with its
// marks (延时, 续考).
QStringList attemptRow(const Attempt& attempt);
// "mm:ss" of a number of seconds.
QString minutesAndSeconds(int seconds);

// The whole of one attempt for the monospaced view: its items, the grading messages and what
// differed.
QString attemptText(const Attempt& attempt);

// The charts' data: the total of every attempt, oldest first, and the points lost per question
// type (基本操作, 简单应用, 综合应用) over the last attempts, oldest first.
struct RecordSummary {
    std::vector<int> totals;
    std::array<std::vector<int>, 3> lostByType;
};
inline constexpr int kLastAttemptsCharted = 10;
inline const std::array<int, 3> kTypeMaxima = {30, 40, 30};
RecordSummary summarize(const std::vector<Attempt>& newestFirst);

}  // namespace qv
