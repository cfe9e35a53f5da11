#pragma once

#include "grading/paper_grading.h"
#include "record/practice_record.h"

#include <QString>

#include <array>

namespace qv {

// The texts the login leaves on the windows of the examination before the notice is shown.
struct PaperView {
    QString ticket;
    QString studentName;
    QString noticeTime;   // the notice window's remaining time
    QString studentDir;   // the main window's folder line
    QString mainCaption;  // the main window's title
    QString barLine;      // the exam bar's ticket line
    QString barTime;      // the exam bar's clock
};

// What the exam bar shows while the examination runs.
struct BarView {
    QString line;
    QString time;
};

// The windows of the examination as the exam flow drives them, one call per thing the student
// sees, in the order of the road. The program implements it once over its windows; tests and
// harnesses replace single steps.
class ExamScreens {
  public:
    virtual ~ExamScreens() = default;

    virtual void showStartScreen() = 0;
    virtual void showLogin() = 0;
    // Fills the notice, the main window and the bar, shows the notice and closes the login.
    virtual void showNotice(const PaperView& paper) = 0;
    virtual void closeNotice() = 0;

    // Shows the main window with the first question and the running bar.
    virtual void showExamWindows(const BarView& bar, const QString& firstQuestion) = 0;
    virtual void showTime(const QString& time) = 0;
    virtual void makeBarTranslucent() = 0;
    virtual void showWarning() = 0;
    virtual void hideMainWindow() = 0;
    // Brings the main window back, restored if the student minimised it.
    virtual void showMainWindow() = 0;
    // The bar's toggle offers to hide the main window when it is shown, to show it otherwise.
    virtual void showMainWindowToggle(bool mainWindowShown) = 0;
    // The main window on top of all others, where the time-out's prompt does not cover it.
    virtual void raiseMainWindowForDelay() = 0;
    // Whether a window of the Visual Basic development environment is open on the desktop.
    virtual bool vbIdeOpen() = 0;
    virtual void openSetupCheck() = 0;

    // The hand-in: the end-of-exam window replaces the main window and the bar.
    virtual void showEndOfExam() = 0;
    virtual void closeExamWindows() = 0;
    virtual void closeEndOfExam() = 0;
    // Shows the score window modally; it grades and returns once it has closed.
    virtual void showGrading() = 0;
    // Loads the answers window with the report rows (LblNo(0..5)).
    virtual void fillAnswers(const std::array<QString, 6>& rows) = 0;
    virtual void closeGrading() = 0;
    // Shows the answers window modally; returns once it has closed.
    virtual void showAnswers() = 0;
    virtual void closeAnswers() = 0;
    // Shows the practice record window modally over whatever is shown; problem says what went
    // wrong with the record earlier (empty when nothing did).
    virtual void showRecord(PracticeRecord& record, const QString& problem) = 0;
};

}  // namespace qv
