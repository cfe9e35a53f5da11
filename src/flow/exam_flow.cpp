/*
 * Walks one examination through its phases, from the start screen, login and notice to the running
 * exam, hand-in, grading and answers. Each public method is a report from a window: it sets phase_
 * and tells the ExamScreens what to show next. tick, requestHandIn and timeOut run only in the
 * Running phase and open message boxes. A tick that times out while a box is open can hand in, so
 * they compare a captured sitting_ afterwards. Gradings go to the optional practice record, and
 * failures are kept in recordProblem_.
 */
#include "exam_flow.h"

#include "exam/exam_state.h"
#include "examination/hand_in_rules.h"
#include "examination/ide_start.h"
#include "grading/score_report.h"
#include "login/login_texts.h"
#include "platform/dialogs.h"

#include <cstdio>

namespace qv {
namespace {

// Closes the bank connection held in ExamState, if there is one; both ways out of the program call
// it before ending.
void closeBank() {
    auto& bank = ExamState::get().BankConn;
    if (bank) bank->close();
}

}  // namespace

ExamFlow::ExamFlow(ExamScreens& screens, PracticeRecord* record, QObject* parent)
    : QObject(parent), screens_(screens), record_(record) {}

void ExamFlow::start() {
    phase_ = ExamPhase::Start;
    screens_.showStartScreen();
}

void ExamFlow::openLogin() {
    phase_ = ExamPhase::Login;
    screens_.showLogin();
}

void ExamFlow::paperDrawn(bool resumed) {
    phase_ = ExamPhase::Notice;
    // A new paper starts a new examination in the record, and its delayed and resumed marks are
    // reset with it.
    examination_ = 0;
    resumed_ = resumed;
    delayed_ = false;
    const ExamState& state = ExamState::get();
    screens_.showNotice({state.TicketNo, state.StudentName, noticeTimeText(state.TimeLeft),
                         state.StudentDir, mainWindowCaption(state.StudentName, state.TicketNo),
                         barTicketLine(state.TicketNo, state.StudentName),
                         timeText(state.TimeLeft)});
}

void ExamFlow::startExam() {
    screens_.closeNotice();
    startExamWindows();
}

void ExamFlow::startExamWindows() {
    phase_ = ExamPhase::Running;
    // A return to the exam after grading makes this 2, so a box still open from sitting 1 finds
    // runningSitting(1) false and does nothing.
    ++sitting_;
    // Each run of the bar starts with a clock that has told nothing yet.
    clock_ = ExamClock();
    mainWindowShown_ = true;
    const ExamState& state = ExamState::get();
    screens_.showExamWindows(
        {barTicketLine(state.TicketNo, state.StudentName), timeText(state.TimeLeft)},
        state.QuestionRtf1);
}

bool ExamFlow::runningSitting(std::uint64_t sitting) const {
    return phase_ == ExamPhase::Running && sitting_ == sitting;
}

void ExamFlow::tick() {
    if (phase_ != ExamPhase::Running) return;
    // Captured before any box, because the box can let further ticks run and hand in before it
    // returns.
    const std::uint64_t sitting = sitting_;
    const ExamClock::Tick tick = clock_.tick();
    if (tick.backToTranslucent) screens_.makeBarTranslucent();
    if (tick.timeFileFailure) {
        dialogs().messageBox(*tick.timeFileFailure);
        // A time-out while the box was open has handed in; that sitting's clock is done.
        if (!runningSitting(sitting)) return;
        clock_.failureToldClosed();
    }
    // Ticks that came while a box about the time file was open have counted on meanwhile.
    screens_.showTime(timeText(ExamState::get().TimeLeft));
    if (tick.warn) screens_.showWarning();
    if (tick.timeUp) timeOut();
}

void ExamFlow::timeOut() {
    // While the development environment stays open the student is prompted again and again for the
    // delay password. The right one sets TimeLeft to kDelaySeconds, leaves the phase Running and
    // returns. A wrong answer repeats the prompt, and a closed environment ends the loop in a
    // hand-in.
    while (screens_.vbIdeOpen()) {
        screens_.raiseMainWindowForDelay();
        if (isDelayPassword(dialogs().inputBox(hand_in_messages::delayPassword()))) {
            ExamState::get().TimeLeft = kDelaySeconds;
            delayed_ = true;
            return;
        }
    }
    handIn();
}

void ExamFlow::handIn() {
    // The phase changes before any window does, so ticks and hand-in requests arriving from here
    // on return at once.
    phase_ = ExamPhase::HandedIn;
    screens_.showEndOfExam();
    screens_.closeExamWindows();
}

void ExamFlow::requestHandIn() {
    if (phase_ != ExamPhase::Running) return;
    const std::uint64_t sitting = sitting_;
    if (dialogs().messageBox(hand_in_messages::confirmHandIn()) != MsgResult::Ok) return;
    // The clock runs while the box is open: a time-out meanwhile has handed in already.
    if (!runningSitting(sitting)) return;
    // The hand-in is refused, not queued, while the environment is open; the student must close it
    // and ask again.
    if (screens_.vbIdeOpen()) {
        dialogs().messageBox(hand_in_messages::ideStillOpen());
        return;
    }
    handIn();
}

void ExamFlow::toggleMainWindow() {
    if (mainWindowShown_) {
        screens_.hideMainWindow();
    } else {
        screens_.showMainWindow();
    }
    mainWindowShown_ = !mainWindowShown_;
    screens_.showMainWindowToggle(mainWindowShown_);
}

void ExamFlow::mainWindowClosed() {
    mainWindowShown_ = false;
    screens_.showMainWindowToggle(false);
}

void ExamFlow::ideStartFailed(StartFailure failure) {
    dialogs().messageBox(ide_start_messages::failure(failure));
    if (dialogs().messageBox(ide_start_messages::offerSetupCheck()) == MsgResult::Yes)
        screens_.openSetupCheck();
}

void ExamFlow::endPasswordAccepted() {
    // showGrading is modal and grades; graded() is expected to be reported while it is open,
    // before closeEndOfExam's caller goes on.
    phase_ = ExamPhase::Grading;
    screens_.closeEndOfExam();
    screens_.showGrading();
}

void ExamFlow::graded(const PaperGrade& grade, const QString& detail) {
    phase_ = ExamPhase::Answers;
    record(grade, detail);
    // The answers window loads after grading, so it reads the finished messages.
    screens_.fillAnswers(reportRows(grade.scores, ExamState::get().SetNo));
    screens_.closeGrading();
    screens_.showAnswers();
}

void ExamFlow::record(const PaperGrade& grade, const QString& detail) {
    if (record_ == nullptr) return;
    const ExamState& state = ExamState::get();
    Grading g;
    g.gradedAt = QDateTime::currentDateTime();
    g.ticket = state.TicketNo;
    g.studentName = state.StudentName;
    g.setNo = state.SetNo;
    g.timeLeft = state.TimeLeft;
    g.delayed = delayed_;
    g.resumed = resumed_;
    // scores is indexed by item number 1 to 5, points by 0 to 4; scores[0] is not recorded.
    for (size_t item = 1; item <= 5; ++item) g.points[item - 1] = grade.scores[item];
    g.notes = gradeNotesText(state.GradeNotes);
    g.detail = detail;
    try {
        // add is given 0 for the first grading of a paper and returns the examination it used;
        // later gradings after a return to the exam pass that value back.
        examination_ = record_->add(g, examination_);
        recordProblem_.clear();
    } catch (const RecordError& error) {
        // The examination goes on; the record window says it, and stderr once per failure.
        if (recordProblem_ != error.message())
            std::fprintf(stderr, "quorvane: %s\n", error.message().toUtf8().constData());
        recordProblem_ = error.message();
    }
}

void ExamFlow::returnToExam() {
    screens_.closeAnswers();
    startExamWindows();
}

void ExamFlow::logInAgain() {
    closeBank();
    screens_.closeAnswers();
    // The restart is requested before the program ends; the order matters if endProgram does not
    // return.
    launcher().restartSelf();
    launcher().endProgram();
}

void ExamFlow::openRecord() {
    if (record_ != nullptr) screens_.showRecord(*record_, recordProblem_);
}

void ExamFlow::leave() {
    closeBank();
    screens_.closeAnswers();
    launcher().endProgram();
}

}  // namespace qv
