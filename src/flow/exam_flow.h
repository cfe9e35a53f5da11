#pragma once

#include "examination/exam_clock.h"
#include "flow/exam_screens.h"
#include "grading/paper_grading.h"
#include "platform/launcher.h"
#include "record/practice_record.h"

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
    // Gradings go into record when one is given.
    explicit ExamFlow(ExamScreens& screens, PracticeRecord* record = nullptr,
                      QObject* parent = nullptr);

    ExamPhase phase() const { return phase_; }

    void start();
    void openLogin();
    // The login drew (or resumed) the paper: the notice comes with the exam windows filled.
    void paperDrawn(bool resumed = false);
    void startExam();
    void tick();
    void requestHandIn();
    void toggleMainWindow();
    // The student closed the main window, which only hides it.
    void mainWindowClosed();
    void ideStartFailed(StartFailure failure);
    void endPasswordAccepted();
    // detail: what differed, as the record shows it.
    void graded(const PaperGrade& grade, const QString& detail);
    void returnToExam();
    void logInAgain();
    void leave();
    void openRecord();
    // What went wrong with the practice record last, or empty.
    const QString& recordProblem() const { return recordProblem_; }

  private:
    void startExamWindows();
    void timeOut();
    void handIn();
    bool runningSitting(std::uint64_t sitting) const;
    void record(const PaperGrade& grade, const QString& detail);

    ExamScreens& screens_;
    ExamPhase phase_ = ExamPhase::Start;
    // Counts the runs of the exam windows: a box answered after a hand-in (and maybe a return
    // to the exam) must not act on the sitting it was opened in.
    std::uint64_t sitting_ = 0;
    ExamClock clock_;
    bool mainWindowShown_ = true;
    PracticeRecord* record_;
    // The record's examination for this paper's gradings (0 before the first), and its marks.
    qint64 examination_ = 0;
    bool resumed_ = false;
    bool delayed_ = false;
    QString recordProblem_;
};

}  // namespace qv
