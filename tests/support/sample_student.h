#pragma once

#include "exam/exam_state.h"

namespace qv::test {

// The student the examination tests, the harness and the benchmarks sit: the exam state as the
// login leaves it for ticket 2701999988880001, before the questions and the time are set.
inline void loginSampleStudent(ExamState& s) {
    s.FormBackColor = kFormBackColor;
    s.TicketNo = QStringLiteral("2701999988880001");
    s.StudentName = QStringLiteral("模拟1");
    s.StudentDir = QStringLiteral("C:\\WEXAM\\27010001");
}

}  // namespace qv::test
