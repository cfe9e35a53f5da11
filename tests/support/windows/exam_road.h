#pragma once

#include "app/window_screens.h"
#include "flow/exam_flow.h"

namespace qv::test {

// The program's road over its real windows. Grading runs only where a test lets it: by default
// the score window is counted and not shown, so the examination's own tests stay off the bank.
class ExamRoad {
  public:
    class Screens : public WindowScreens {
      public:
        void showGrading() override {
            ++gradings;
            if (grade) WindowScreens::showGrading();
        }
        int gradings = 0;
        bool grade = false;
    };

    ExamRoad() { screens.reportTo(&flow); }
    ExamRoad(const ExamRoad&) = delete;
    ExamRoad& operator=(const ExamRoad&) = delete;

    // The login's draw and the start button: the exam windows run.
    void startExam() {
        flow.paperDrawn();
        flow.startExam();
    }

    Screens screens;
    ExamFlow flow{screens};
};

}  // namespace qv::test
