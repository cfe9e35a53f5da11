/*
 * Drives the exam bar, Form5, on an ExamFixture. runningBar sets TimeLeft, starts the exam through
 * the road and returns the bar with its timer on. Each test then fires Timer1 by hand, so every
 * tick is one explicit step. The tests cover the bar's fixed geometry and flags and its refusal to
 * close or stay moved. They also cover the mm:ss label and time file written each tick, the
 * one-time five-minute warning, opacity after a click, hiding and showing the main window, and how
 * time-file failures reach the scripted boxes.
 */
#include "exam_fixture.h"
#include "examination/windows/form1_end_of_exam.h"
#include "examination/windows/form3_notice.h"
#include "examination/windows/form4_main_window.h"
#include "examination/windows/form5_exam_bar.h"
#include "examination/windows/form6_warning.h"

#include <QScreen>
#include <QTest>

namespace qv::test {
namespace {

class Countdown : public ExamFixture {
  protected:
    // The bar as the start leaves it: shown, its timer on.
    Form5& runningBar(int16_t timeLeft) {
        ExamState::get().TimeLeft = timeLeft;
        road.startExam();
        return Forms::get<Form5>();
    }
};

TEST_F(Countdown, BarIsAThinTopmostStripCentredAtTheTop) {
    Form5& bar = Forms::get<Form5>();
    EXPECT_EQ(bar.size(), QSize(462, 19));
    EXPECT_EQ(bar.y(), 0);
    // The bar is centred across the screen: on a 1920-pixel screen x is (1920 - 462) / 2 = 729.
    EXPECT_EQ(bar.x(), (bar.screen()->geometry().width() - 462) / 2);
    EXPECT_TRUE(bar.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(bar.windowFlags() & Qt::FramelessWindowHint);
    // 100 is the resting translucency. A click raises alpha to 255, and windowOpacity follows as
    // alpha / 255.
    EXPECT_EQ(bar.alpha(), 100);
    // The timer stays off until startExam runs.
    EXPECT_FALSE(bar.Timer1->Enabled());
    EXPECT_EQ(bar.Label1->text(), QStringLiteral("隐藏窗口"));
    EXPECT_EQ(bar.Label5->text(), QStringLiteral("   交卷"));
    EXPECT_EQ(bar.Picture1->size(), QSize(462, 19));
}

TEST_F(Countdown, BarAndNoticeRefuseCloseRequestsAndTheBarStaysPut) {
    Form5& bar = runningBar(5400);
    Form3& notice = Forms::get<Form3>();
    notice.show();
    // close() returns false because the close event is refused. settle() then runs deferred
    // deletions, to show neither form was unloaded behind the refusal.
    EXPECT_FALSE(bar.close());
    EXPECT_FALSE(notice.close());
    settle();
    ASSERT_TRUE(Forms::isLoaded<Form5>());
    ASSERT_TRUE(Forms::isLoaded<Form3>());
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(bar.Timer1->Enabled());
    // Moved anyway (a window manager that ignores the bar's type): it goes back.
    const QPoint home = bar.pos();
    // The bar is pushed 40 right and 300 down, then minimised. qWaitFor spins the event loop for
    // up to 2000 ms until it is back home and no longer minimised.
    bar.move(home + QPoint(40, 300));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.pos() == home; }, 2000));
    bar.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.isMinimized(); }, 2000));
}

TEST_F(Countdown, EachTickTakesOneSecondWritesTheFileAndShowsTheClock) {
    Form5& bar = runningBar(5400);
    // 5400 seconds is 90 minutes, and each tick takes one, so 5399 shows as 89:59. The file holds
    // the number between a leading and a trailing blank, followed by CRLF.
    const std::vector<std::pair<QString, QByteArray>> expected = {
        {QStringLiteral("89:59"), " 5399 \r\n"},
        {QStringLiteral("89:58"), " 5398 \r\n"},
        {QStringLiteral("89:57"), " 5397 \r\n"},
    };
    for (const auto& [clock, file] : expected) {
        bar.Timer1->fire();
        EXPECT_EQ(bar.Label4->text(), clock);
        EXPECT_EQ(timeFileBytes(), file);
    }
    EXPECT_EQ(ExamState::get().TimeLeft, 5397);
}

TEST_F(Countdown, FiveMinuteWarningComesOnceAndDoesNotStopTheClock) {
    // From 301 the first tick reaches 300, exactly five minutes. That tick raises the warning and
    // shows 5:00.
    Form5& bar = runningBar(301);
    bar.Timer1->fire();
    EXPECT_EQ(bar.Label4->text(), QStringLiteral("5:00"));
    ASSERT_TRUE(Forms::isLoaded<Form6>());
    Form6& warning = Forms::get<Form6>();
    EXPECT_TRUE(warning.isVisible());
    EXPECT_EQ(warning.windowTitle(), QStringLiteral("Quorvane_信息提示"));
    EXPECT_EQ(warning.Label1->text(),
              QStringLiteral("系统还剩余5分钟,请考生注意存盘以免影响考试成绩!"));
    // 450 x 120 pixels at 200, 200 with its frame (the test platform draws one of 2 pixels).
    EXPECT_EQ(warning.frameGeometry(), QRect(200, 200, 450, 120));
    // The 450 x 120 includes the frame, so the client area is narrower, and the button must still
    // fit inside it.
    EXPECT_LT(warning.size().width(), 450);
    EXPECT_TRUE(warning.rect().contains(warning.Command1->geometry()));
    EXPECT_TRUE(warning.windowFlags() & Qt::WindowStaysOnTopHint);
    // The warning does not hold the clock: a tick while it is open still takes TimeLeft to 299.
    bar.Timer1->fire();
    EXPECT_EQ(ExamState::get().TimeLeft, 299);
    warning.Command1->click();
    settle();
    EXPECT_FALSE(Forms::isLoaded<Form6>());
    // 301 to 300 to 299 to 298 gives 4:58. Passing further below 300 after the warning was closed
    // does not raise it again.
    bar.Timer1->fire();
    EXPECT_FALSE(Forms::isLoaded<Form6>());
    EXPECT_EQ(bar.Label4->text(), QStringLiteral("4:58"));
    EXPECT_TRUE(bar.Timer1->Enabled());
}

TEST_F(Countdown, AClickMakesTheBarOpaqueUntilTheNextMultipleOfFive) {
    Form5& bar = runningBar(5404);
    // Click is emitted directly on each part. TimeLeft is reset to 5404 before each round, so
    // every part sees the same ticks: 5403, 5402 and 5401 stay at 255, and 5400, a multiple of
    // five, returns to 100.
    const std::vector<VbLabel*> clickables = {bar.Picture1, bar.Label2, bar.Label4};
    for (VbLabel* target : clickables) {
        ExamState::get().TimeLeft = 5404;
        emit target->Click();
        EXPECT_EQ(bar.alpha(), 255);
        EXPECT_DOUBLE_EQ(bar.windowOpacity(), 1.0);
        for (int t : {5403, 5402, 5401}) {
            bar.Timer1->fire();
            EXPECT_EQ(bar.alpha(), 255) << t;
        }
        bar.Timer1->fire();
        EXPECT_EQ(bar.alpha(), 100);
        EXPECT_NEAR(bar.windowOpacity(), 100 / 255.0, 0.01);
    }
}

TEST_F(Countdown, AfterAReturnWithNoTimeLeftTheClockGoesBelowZeroQuietly) {
    // From 0 the clock passes below zero without a warning, an end window, an input box or any
    // desktop lookup.
    Form5& bar = runningBar(0);
    bar.Timer1->fire();
    // -1 shows as -1:59 and -60 as -1:00: the minute part reads -1 across this range while the
    // seconds run from 59 down to 0. Negative numbers are written to the file without the leading
    // blank.
    EXPECT_EQ(bar.Label4->text(), QStringLiteral("-1:59"));
    EXPECT_EQ(timeFileBytes(), QByteArray("-1 \r\n"));
    for (int i = 0; i < 59; ++i) bar.Timer1->fire();
    EXPECT_EQ(bar.Label4->text(), QStringLiteral("-1:00"));
    EXPECT_EQ(timeFileBytes(), QByteArray("-60 \r\n"));
    EXPECT_FALSE(Forms::isLoaded<Form6>());
    EXPECT_FALSE(Forms::isLoaded<Form1>());
    EXPECT_TRUE(Forms::isLoaded<Form5>());
    EXPECT_TRUE(dialogs.inputs.empty());
    EXPECT_EQ(desktop.calls, 0);
}

TEST_F(Countdown, HideAndShowTheMainWindowFromTheBar) {
    Form5& bar = runningBar(5400);
    Form4& main = Forms::get<Form4>();
    // Label1 toggles the main window's visibility and its own caption, and the click also makes
    // the bar opaque.
    emit bar.Label1->Click();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(bar.Label1->text(), QStringLiteral("显示窗口"));
    EXPECT_EQ(bar.alpha(), 255);
    emit bar.Label1->Click();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(bar.Label1->text(), QStringLiteral("隐藏窗口"));
    // The main window's own close button hides it as well, and the bar offers to show it.
    main.RTB1->setTextRTF(ExamState::get().QuestionRtf2);
    main.close();
    settle();
    ASSERT_TRUE(Forms::isLoaded<Form4>());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(bar.Label1->text(), QStringLiteral("显示窗口"));
    emit bar.Label1->Click();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.RTB1->toPlainText(), QStringLiteral("Question two"));
}

TEST_F(Countdown, TimeFileFailureIsToldOnceAndTheClockGoesOn) {
    Form5& bar = runningBar(5400);
    // With the student folder gone, writing tovo.tim fails on every tick while the countdown goes
    // on. Two ticks give 89:58 but only one box.
    QDir(drive.host(ExamState::get().StudentDir)).removeRecursively();
    bar.Timer1->fire();
    bar.Timer1->fire();
    EXPECT_EQ(bar.Label4->text(), QStringLiteral("89:58"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("tovo.tim")));
}

// The student reads the box: Chinese, the Windows path and never the host's; a failure after
// the disk recovered is news and is told again, but a box is never stacked on one still open.
TEST_F(Countdown, TimeFileFailureIsToldInChineseAndAgainAfterRecovery) {
    Form5& bar = runningBar(5400);
    const QString folder = drive.host(ExamState::get().StudentDir);
    QDir(folder).removeRecursively();
    bool opened = false;
    // whileOpen runs while the first box is up, so these three ticks happen under it and none may
    // add a box. The final 89:56 shows all four ticks counted: 5400 minus 4.
    dialogs.whileOpen = [&] {
        if (opened) return;  // a box stacked on the first would be counted, not run again
        opened = true;
        bar.Timer1->fire();  // still failing: nothing new
        QDir().mkpath(folder);
        bar.Timer1->fire();  // written again
        QDir(folder).removeRecursively();
        bar.Timer1->fire();  // failing again, but the first box is still open
    };
    bar.Timer1->fire();
    dialogs.whileOpen = nullptr;
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const MessageRequest& box = dialogs.messages[0];
    EXPECT_TRUE(box.text.contains(QStringLiteral("无法保存剩余考试时间")))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("C:\\WEXAM\\27010001\\tovo.tim")));
    EXPECT_FALSE(box.text.contains(drive.root())) << box.text.toStdString();
    EXPECT_FALSE(box.text.contains(QStringLiteral("cannot"))) << box.text.toStdString();
    EXPECT_EQ(box.title, QStringLiteral("Quorvane_信息提示"));
    EXPECT_EQ(bar.Label4->text(), QStringLiteral("89:56"));

    // After the box is answered, 5395 still fails without a box and 5394 is written again. 5393
    // fails anew after that recovery and brings a second box, ending at 89:53.
    bar.Timer1->fire();  // the same failure goes on: told once
    EXPECT_EQ(dialogs.messages.size(), 1u);
    QDir().mkpath(folder);
    bar.Timer1->fire();
    EXPECT_EQ(timeFileBytes(), QByteArray(" 5394 \r\n"));
    QDir(folder).removeRecursively();
    bar.Timer1->fire();
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(bar.Label4->text(), QStringLiteral("89:53"));
}

}  // namespace
}  // namespace qv::test
