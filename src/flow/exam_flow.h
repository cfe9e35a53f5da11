#pragma once

#include "examination/exam_clock.h"
#include "flow/exam_screens.h"
#include "grading/paper_grading.h"
#include "platform/launcher.h"

#include <QObject>

#include <cstdint>

namespace qv {

enum class ExamPhase { Start, Login, Notice, Running, HandedIn, Grading, Answers };

// The examination's road from the start screen to the answers, in one place: the windows report
// what the student did, the flow decides what comes next and tells the screens what to show.
// It owns the clock, so a tick, a hand-in and a time-out all see one state of the sitting.
class ExamFlow : public QObject {
    Q_OBJECT
  public:
    explicit ExamFlow(ExamScreens& screens, QObject* parent = nullptr);

    ExamPhase phase() const { return phase_; }

    void start();
    void openLogin();
    // The login drew (or resumed) the paper: the notice comes with the exam windows filled.
    void paperDrawn();
    void startExam();
    void tick();
    void requestHandIn();
    void toggleMainWindow();
    // The student closed the main window, which only hides it.
    void mainWindowClosed();
    void ideStartFailed(StartFailure failure);
    void endPasswordAccepted();
    void graded(const PaperGrade& grade);
    void returnToExam();
    void logInAgain();
    void leave();

  private:
    void startExamWindows();
    void timeOut();
    void handIn();
    bool runningSitting(std::uint64_t sitting) const;

    ExamScreens& screens_;
    ExamPhase phase_ = ExamPhase::Start;
    // Counts the runs of the exam windows: a box answered after a hand-in (and maybe a return
    // to the exam) must not act on the sitting it was opened in.
    std::uint64_t sitting_ = 0;
    ExamClock clock_;
    bool mainWindowShown_ = true;
};

}  // namespace qv
