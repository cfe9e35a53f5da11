/*
 * Tests ExamFlow on its own. RecordingScreens writes each call made to the windows as a string,
 * and the fixture adds scripted message and input boxes, a recording program launcher and a
 * temporary drive for the student folder and its time file. The flow moves from the start screen
 * to the login, to the notice after paperDrawn and to running after startExam. It is then handed
 * in by a tick reaching zero or by a confirmed hand-in, goes to grading after endPasswordAccepted
 * and to the answers after graded, and returns to running through returnToExam. RoadWithRecord
 * adds a PracticeRecord that stores each grading, and shows that a failure to write it is reported
 * only through recordProblem and the record view.
 */
#include "flow/exam_flow.h"

#include "exam/exam_state.h"
#include "grading/score_report.h"
#include "support/qstring_print.h"
#include "support/recording_launcher.h"
#include "support/recording_screens.h"
#include "support/sample_student.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The road alone: a recording of what the windows are told, scripted boxes, a drive for the
// time file.
class Road : public ::testing::Test {
  protected:
    // Logs in the sample student with set 3 and 5400 seconds, and creates the student folder on
    // the temporary drive so the time file can be written; the failure test removes the folder
    // again.
    void SetUp() override {
        ExamState::reset();
        ExamState& s = ExamState::get();
        loginSampleStudent(s);
        s.SetNo = 3;
        s.TimeLeft = 5400;
        s.QuestionRtf1 = QStringLiteral("q1");
        QDir().mkpath(drive.host(s.StudentDir));
    }
    void TearDown() override { ExamState::reset(); }

    // The exam running with timeLeft, the calls so far forgotten.
    void running(int16_t timeLeft) {
        // paperDrawn must come before startExam. Clearing the calls afterwards leaves only what
        // the next tick or request records.
        ExamState::get().TimeLeft = timeLeft;
        flow.paperDrawn();
        flow.startExam();
        screens.calls.clear();
    }
    QStringList takeCalls() {
        // Returns the calls since the last take and clears them, so each check sees one step's
        // calls.
        QStringList calls = screens.calls;
        screens.calls.clear();
        return calls;
    }

    TempDrive drive;
    ScopedScriptedDialogs boxes;
    ScriptedDialogs& dialogs = boxes.dialogs;
    ScopedRecordingLauncher programs;
    RecordingScreens screens;
    // Declared after screens, which it is built on, because members are built in declaration
    // order.
    ExamFlow flow{screens};
};

TEST_F(Road, FromTheStartScreenToTheRunningExam) {
    flow.start();
    EXPECT_EQ(flow.phase(), ExamPhase::Start);
    flow.openLogin();
    EXPECT_EQ(flow.phase(), ExamPhase::Login);
    // 3725 seconds is 62 minutes and 5 seconds, giving 62分5秒 on the notice and 62:05 on the bar.
    ExamState::get().TimeLeft = 3725;
    flow.paperDrawn();
    EXPECT_EQ(flow.phase(), ExamPhase::Notice);
    const PaperView& paper = screens.lastPaper;
    EXPECT_EQ(paper.ticket, QStringLiteral("2701999988880001"));
    EXPECT_EQ(paper.studentName, QStringLiteral("模拟1"));
    EXPECT_EQ(paper.noticeTime, QStringLiteral("62分5秒"));
    EXPECT_EQ(paper.studentDir, QStringLiteral("C:\\WEXAM\\27010001"));
    EXPECT_EQ(paper.mainCaption,
              QStringLiteral("Quorvane_二级Visual Basic考试系统--姓名:模拟1, 准考证号:"
                             "2701999988880001 (单机版)"));
    EXPECT_EQ(paper.barLine, QStringLiteral("2701999988880001  模拟1"));
    EXPECT_EQ(paper.barTime, QStringLiteral("62:05"));
    flow.startExam();
    EXPECT_EQ(flow.phase(), ExamPhase::Running);
    // The exam windows get the bar line, the bar time and the first question, joined by bars.
    EXPECT_EQ(screens.calls,
              (QStringList{"showStartScreen", "showLogin", "showNotice", "closeNotice",
                           "showExamWindows 2701999988880001  模拟1|62:05|q1"}));
    // Nothing is written before the first tick.
    EXPECT_FALSE(drive.exists(ExamState::get().StudentDir + QStringLiteral("\\tovo.tim")));
}

TEST_F(Road, EachTickTellsTheBarWhatChanged) {
    struct Case {
        int16_t before;
        QStringList calls;
        ExamPhase after;
    };
    // Each case starts a fresh run with the given seconds and fires one tick. From 5400 only the
    // time is shown; from 5396 the bar is also made translucent; reaching 300 adds the warning.
    // Reaching zero asks whether the IDE is open, the recording reports it closed, and the paper
    // is handed in.
    const Case cases[] = {
        {5400, {"showTime 89:59"}, ExamPhase::Running},
        {5396, {"makeBarTranslucent", "showTime 89:55"}, ExamPhase::Running},
        {301, {"makeBarTranslucent", "showTime 5:00", "showWarning"}, ExamPhase::Running},
        {1,
         {"makeBarTranslucent", "showTime 0:00", "vbIdeOpen", "showEndOfExam", "closeExamWindows"},
         ExamPhase::HandedIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        running(c.before);
        flow.tick();
        EXPECT_EQ(takeCalls(), c.calls);
        EXPECT_EQ(flow.phase(), c.after);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Road, ATickAfterTheHandInChangesNothing) {
    running(1);
    flow.tick();
    ASSERT_EQ(flow.phase(), ExamPhase::HandedIn);
    screens.calls.clear();
    // A tick after the hand-in records nothing and leaves the clock at zero rather than counting
    // below it.
    flow.tick();
    EXPECT_TRUE(screens.calls.isEmpty());
    EXPECT_EQ(ExamState::get().TimeLeft, 0);
}

TEST_F(Road, TimeOutWithTheIdeOpenAsksForTheDelayPassword) {
    struct Case {
        QString name;
        std::function<void(ScriptedDialogs&)> script;
        int ideOpenLooks;  // how long the IDE stays open
        ExamPhase after;
        int prompts;
    };
    // ideOpenLooks is the number of looks that see the IDE. With 99 it stays open throughout. With
    // 1 only the first look sees it and the next finds it closed, so the cancel leads to the
    // hand-in. Every prompt is preceded by raising the main window.
    const std::vector<Case> cases = {
        {"the delay password", [](ScriptedDialogs& d) { d.answerInput(QStringLiteral("+++")); }, 99,
         ExamPhase::Running, 1},
        {"wrong, then right",
         [](ScriptedDialogs& d) {
             d.answerInput(QStringLiteral("++"));
             d.answerInput(QStringLiteral("+++"));
         },
         99, ExamPhase::Running, 2},
        {"cancelled, then the IDE closed", [](ScriptedDialogs& d) { d.cancelInput(); }, 1,
         ExamPhase::HandedIn, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        dialogs.inputs.clear();
        c.script(dialogs);
        int looks = 0;
        // The lambda refers to this pass's looks and c, and it is replaced on the next pass before
        // any tick.
        screens.ideOpen = [&] { return looks++ < c.ideOpenLooks; };
        running(1);
        flow.tick();
        EXPECT_EQ(flow.phase(), c.after);
        EXPECT_EQ(static_cast<int>(dialogs.inputs.size()), c.prompts);
        EXPECT_EQ(screens.calls.count(QStringLiteral("raiseMainWindowForDelay")), c.prompts);
        if (c.after == ExamPhase::Running) {
            EXPECT_EQ(ExamState::get().TimeLeft, 60);
        } else {
            EXPECT_EQ(screens.calls.last(), QStringLiteral("closeExamWindows"));
        }
        screens.calls.clear();
    }
    EXPECT_EQ(dialogs.inputs[0].text,
              QStringLiteral("考试时间结束。请输入延时密码,退出Visual Basic 并进行交卷。"));
}

TEST_F(Road, HandInAsksFirstAndIsRefusedWhileTheIdeIsOpen) {
    struct Case {
        MsgResult answer;
        bool ideOpen;
        int boxes;
        ExamPhase after;
    };
    // Cancel ends with one box and no hand-in. OK with the IDE open adds a refusal box, and OK
    // without it hands the paper in. In no case does the request move the clock.
    const Case cases[] = {
        {MsgResult::Cancel, false, 1, ExamPhase::Running},
        {MsgResult::Ok, true, 2, ExamPhase::Running},
        {MsgResult::Ok, false, 1, ExamPhase::HandedIn},
    };
    for (const Case& c : cases) {
        running(4000);
        dialogs.messages.clear();
        dialogs.answer(c.answer);
        screens.ideOpen = [&] { return c.ideOpen; };
        flow.requestHandIn();
        EXPECT_EQ(static_cast<int>(dialogs.messages.size()), c.boxes);
        EXPECT_EQ(dialogs.messages[0].text,
                  QStringLiteral("确认要交卷吗?若要交卷,则考生不能再次进入!"));
        if (c.boxes == 2) {
            EXPECT_EQ(dialogs.messages[1].text,
                      QStringLiteral("Visual Basic 还没有退出，请先退出再交卷。"));
        }
        EXPECT_EQ(flow.phase(), c.after);
        EXPECT_EQ(ExamState::get().TimeLeft, 4000);
    }
}

// The clock runs while the confirmation is open; what happened meanwhile decides.
TEST_F(Road, AConfirmationAnsweredAfterTheSittingEndedDoesNothing) {
    struct Case {
        QString name;
        std::function<void()> meanwhile;
    };
    const std::vector<Case> cases = {
        {"time-out", [this] { flow.tick(); }},
        {"time-out, graded, back in the exam",
         [this] {
             flow.tick();
             flow.endPasswordAccepted();
             flow.graded({}, QString());
             flow.returnToExam();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        running(1);
        bool once = true;
        // std::exchange returns true only on its first call. The meanwhile step therefore runs
        // once while the confirmation is open, and not again for any box opened inside it.
        dialogs.whileOpen = [&] {
            if (std::exchange(once, false)) c.meanwhile();
        };
        dialogs.answer(MsgResult::Ok);
        flow.requestHandIn();
        dialogs.whileOpen = nullptr;
        // The tick inside the open box has already handed the paper in, so the late OK must not
        // show the end of exam a second time. In the second case the return started a new sitting,
        // which the OK must leave running.
        EXPECT_EQ(screens.calls.count(QStringLiteral("showEndOfExam")), 1);
        EXPECT_EQ(dialogs.messages.size(), 1u);  // the confirmation only
        dialogs.messages.clear();
    }
    // Back in the exam, the late OK did not hand the new sitting in.
    EXPECT_EQ(flow.phase(), ExamPhase::Running);
}

TEST_F(Road, ATimeFileFailureIsToldOncePerSitting) {
    // The student folder is gone: the time file cannot be written.
    QDir(drive.host(ExamState::get().StudentDir)).removeRecursively();
    running(5000);
    // Two ticks from 5000 reach 4998 with a single failure box, because the failure is told once
    // per sitting.
    flow.tick();
    flow.tick();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("无法保存剩余考试时间。")));
    EXPECT_EQ(ExamState::get().TimeLeft, 4998);  // the clock went on
    // A new run of the bar (after a return) tells it again.
    flow.tick();
    running(1);
    flow.tick();  // hands in; the failure of this sitting is told first
    flow.endPasswordAccepted();
    flow.graded({}, QString());
    flow.returnToExam();
    flow.tick();
    EXPECT_EQ(dialogs.messages.size(), 3u);
}

TEST_F(Road, TheBarTogglesTheMainWindowAndFollowsItsClosing) {
    running(5000);
    flow.toggleMainWindow();
    flow.toggleMainWindow();
    // mainWindowClosed only records the toggle as hidden, with no hide call, so the next toggle
    // shows the window again.
    flow.mainWindowClosed();
    flow.toggleMainWindow();
    EXPECT_EQ(screens.calls,
              (QStringList{"hideMainWindow", "showMainWindowToggle hidden", "showMainWindow",
                           "showMainWindowToggle shown", "showMainWindowToggle hidden",
                           "showMainWindow", "showMainWindowToggle shown"}));
}

// A failed start of the IDE is told, then the set-up check is offered; only Yes opens it.
TEST_F(Road, AFailedIdeStartOffersTheSetUpCheck) {
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        dialogs.messages.clear();
        screens.calls.clear();
        // Answers are taken in order: OK for the information box, then the answer under test for
        // the offer.
        dialogs.answer(MsgResult::Ok);
        dialogs.answer(answer);
        flow.ideStartFailed(StartFailure::NotFound);
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(
            dialogs.messages[0],
            (MessageRequest{QStringLiteral("你没有安装Visual Basic,或者没有安装在默认位置."),
                            QStringLiteral("考试提示"), MsgButtons::Ok, MsgIcon::Information, 1}));
        const MessageRequest& offer = dialogs.messages[1];
        EXPECT_TRUE(offer.text.contains(QStringLiteral("环境检查")));
        EXPECT_EQ(offer.title, QStringLiteral("考试提示"));
        EXPECT_EQ(offer.buttons, MsgButtons::YesNo);
        EXPECT_EQ(offer.defaultButton, 1);
        EXPECT_EQ(screens.calls.contains(QStringLiteral("openSetupCheck")),
                  answer == MsgResult::Yes);
    }
}

TEST_F(Road, GradingLeadsToTheAnswersAndTheirThreeWaysOn) {
    running(1);
    flow.tick();
    screens.calls.clear();
    flow.endPasswordAccepted();
    EXPECT_EQ(flow.phase(), ExamPhase::Grading);
    PaperGrade grade;
    // Index 0 of scores is not counted. 15 + 9 + 20 + 0 + 30 gives the total 74 on the answers
    // line, beside the maximum 100 and set 3.
    grade.scores = {0, 15, 9, 20, 0, 30};
    flow.graded(grade, QString());
    EXPECT_EQ(flow.phase(), ExamPhase::Answers);
    EXPECT_EQ(takeCalls(), (QStringList{"closeEndOfExam", "showGrading",
                                        "fillAnswers 总分   100      74      第3套题",
                                        "closeGrading", "showAnswers"}));
    // Back to the exam with the time that was left, and a new sitting.
    flow.returnToExam();
    // The clock was at zero when the paper was handed in, so the exam windows come back with 0:00.
    EXPECT_EQ(takeCalls(),
              (QStringList{"closeAnswers", "showExamWindows 2701999988880001  模拟1|0:00|q1"}));
    EXPECT_EQ(flow.phase(), ExamPhase::Running);
    // logInAgain ends the program and restarts it, while leave only ends it, giving one restart
    // and two ends. Both close the answers.
    flow.logInAgain();
    EXPECT_EQ(programs.launcher.restartCount, 1);
    EXPECT_EQ(programs.launcher.endCount, 1);
    flow.leave();
    EXPECT_EQ(programs.launcher.restartCount, 1);
    EXPECT_EQ(programs.launcher.endCount, 2);
    EXPECT_EQ(takeCalls(), (QStringList{"closeAnswers", "closeAnswers"}));
}

class RoadWithRecord : public Road {
  protected:
    // Declared before record so the folder exists for as long as the record uses it. recordedFlow
    // is built after the record it points to.
    QTemporaryDir home;
    PracticeRecord record{home.path() + QStringLiteral("/quorvane")};
    ExamFlow recordedFlow{screens, &record};
};

TEST_F(RoadWithRecord, EachGradingIsKeptAndOneSittingStaysTogether) {
    ExamState::get().TimeLeft = 1;
    recordedFlow.paperDrawn(true);
    recordedFlow.startExam();
    // The time-out with the IDE open: the delay password.
    int looks = 0;
    // The IDE is seen only on the first look. The time-out therefore prompts and the password
    // gives 60 seconds, while the later hand-in finds the IDE closed.
    screens.ideOpen = [&] { return looks++ == 0; };
    dialogs.answerInput(QStringLiteral("+++"));
    recordedFlow.tick();
    ASSERT_EQ(ExamState::get().TimeLeft, 60);
    ExamState::get().GradeNotes[3] = QStringLiteral("out.txt程序结果错误!\r\n");
    dialogs.answer(MsgResult::Ok);
    recordedFlow.requestHandIn();
    recordedFlow.endPasswordAccepted();
    PaperGrade first;
    first.scores = {0, 15, 15, 0, 20, 30};
    recordedFlow.graded(first, QStringLiteral("二、1 out.txt"));
    recordedFlow.returnToExam();
    ExamState::get().TimeLeft = -5;
    ExamState::get().GradeNotes = {};
    dialogs.answer(MsgResult::Ok);
    recordedFlow.requestHandIn();
    recordedFlow.endPasswordAccepted();
    PaperGrade second;
    second.scores = {0, 15, 15, 20, 20, 30};
    recordedFlow.graded(second, QString());
    EXPECT_TRUE(recordedFlow.recordProblem().isEmpty());

    // The record lists the later grading first. attempts[1] holds the first grading, with 60
    // seconds, the delay, the resume from paperDrawn(true) and the notes; attempts[0] holds the
    // second, with -5 seconds. Both share one examination although a return came between them.
    std::vector<Attempt> attempts = record.attempts();
    ASSERT_EQ(attempts.size(), 2u);
    for (Attempt& a : attempts) record.loadDetail(a);
    EXPECT_EQ(attempts[0].examination, attempts[1].examination);
    const Grading& g1 = attempts[1].grading;
    EXPECT_EQ(g1.ticket, QStringLiteral("2701999988880001"));
    EXPECT_EQ(g1.studentName, QStringLiteral("模拟1"));
    EXPECT_EQ(g1.setNo, 3);
    EXPECT_EQ(g1.timeLeft, 60);
    EXPECT_TRUE(g1.delayed);
    EXPECT_TRUE(g1.resumed);
    // points drops index 0 of scores, leaving items 1 to 5. The second grading totals 15 + 15 + 20
    // + 20 + 30 = 100.
    EXPECT_EQ(g1.points, (std::array<int, 5>{15, 15, 0, 20, 30}));
    EXPECT_EQ(g1.notes, gradeNotesText({QString(), QString(), QString(),
                                        QStringLiteral("out.txt程序结果错误!\r\n")}));
    EXPECT_EQ(g1.detail, QStringLiteral("二、1 out.txt"));
    EXPECT_EQ(attempts[0].grading.timeLeft, -5);
    EXPECT_EQ(attempts[0].grading.timeUsed(), 5400);
    EXPECT_EQ(attempts[0].grading.total(), 100);
    EXPECT_TRUE(attempts[0].grading.notes.isEmpty());
}

TEST_F(RoadWithRecord, ARecordThatCannotBeWrittenNeverStopsTheAnswers) {
    // A file where the record's folder should be.
    QFile blocker(home.path() + QStringLiteral("/quorvane"));
    // A plain file at the record's path stops its folder from being created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    recordedFlow.paperDrawn();
    recordedFlow.startExam();
    screens.calls.clear();
    recordedFlow.endPasswordAccepted();
    recordedFlow.graded({}, QString());
    EXPECT_EQ(screens.calls, (QStringList{"closeEndOfExam", "showGrading",
                                          "fillAnswers 总分   100       0      第3套题",
                                          "closeGrading", "showAnswers"}));
    // The failure reaches only recordProblem and the record view, never a box, and the blocking
    // file is left empty.
    EXPECT_TRUE(recordedFlow.recordProblem().startsWith(QStringLiteral("无法建立练习记录")))
        << recordedFlow.recordProblem().toStdString();
    EXPECT_TRUE(dialogs.messages.empty()) << "grading never reports in boxes";
    screens.calls.clear();
    recordedFlow.openRecord();
    ASSERT_EQ(screens.calls.size(), 1);
    EXPECT_TRUE(screens.calls[0].startsWith(QStringLiteral("showRecord 无法建立练习记录")));
    EXPECT_EQ(QFileInfo(blocker.fileName()).size(), 0);
}

}  // namespace
}  // namespace qv::test
