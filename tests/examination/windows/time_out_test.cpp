/*
 * Tests what the exam bar's tick does when the clock reaches zero. SetUp leaves one second and
 * starts the exam, so the first fired tick is the time-out. Each test first fills the fake
 * desktop's window list, which decides whether an IDE window is open. With no IDE the paper is
 * handed in at once; with one, the delay password is asked for. A right answer gives sixty more
 * seconds, and wrong or cancelled answers ask again until the list shows no IDE. expectHandedIn
 * checks that the end-of-exam window is shown, the bar is unloaded and the main window is kept but
 * hidden.
 */
#include "exam_fixture.h"
#include "examination/windows/form1_end_of_exam.h"
#include "examination/windows/form4_main_window.h"
#include "examination/windows/form5_exam_bar.h"

namespace qv::test {
namespace {

const QString kPromptText =
    QStringLiteral("考试时间结束。请输入延时密码,退出Visual Basic 并进行交卷。");

class TimeOut : public ExamFixture {
  protected:
    void SetUp() override {
        ExamFixture::SetUp();
        ExamState::get().TimeLeft = 1;
        road.startExam();
    }
    Form5& bar() { return Forms::get<Form5>(); }
    void expectHandedIn() {
        settle();
        EXPECT_FALSE(Forms::isLoaded<Form5>());
        ASSERT_TRUE(Forms::isLoaded<Form1>());
        EXPECT_TRUE(Forms::get<Form1>().isVisible());
        ASSERT_TRUE(Forms::isLoaded<Form4>());
        EXPECT_FALSE(Forms::get<Form4>().isVisible());
        EXPECT_TRUE(dialogs.messages.empty());  // no confirmation
    }
};

TEST_F(TimeOut, WithoutTheIdeThePaperIsHandedInAtOnce) {
    desktop.windows = {window(QStringLiteral("Quorvane")),
                       window(QStringLiteral("Quorvane_二级Visual Basic考试系统--姓名:模拟1"))};
    bar().Timer1->fire();
    // A count of zero is written as " 0 \r\n", with a space where a sign would go.
    EXPECT_EQ(timeFileBytes(), QByteArray(" 0 \r\n"));
    EXPECT_TRUE(dialogs.inputs.empty());
    expectHandedIn();
}

// The IDE's title starts with the project's name once a project is open; the time-out must
// see it there too, or it would hand in by force while the student's work is unsaved in it.
TEST_F(TimeOut, IdeTitleCountsAnywhereInTheTitle) {
    desktop.windows = {window(QStringLiteral("工程1 - Microsoft Visual Basic [设计]"))};
    dialogs.answerInput(QStringLiteral("+++"));
    bar().Timer1->fire();
    EXPECT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(ExamState::get().TimeLeft, 60);
    EXPECT_FALSE(Forms::isLoaded<Form1>());
}

TEST_F(TimeOut, DelayPasswordGivesSixtySeconds) {
    desktop.windows = {window(QStringLiteral("Quorvane")),
                       window(QStringLiteral("Microsoft Visual Basic [设计]"), 9)};
    dialogs.answerInput(QStringLiteral("+++"));
    bar().Timer1->fire();
    ASSERT_EQ(dialogs.inputs.size(), 1u);
    // The prompt carries the time-out text, its title and an empty default answer.
    EXPECT_EQ(dialogs.inputs[0],
              (InputRequest{kPromptText, QStringLiteral("Quorvane_信息提示"), QString()}));
    EXPECT_EQ(ExamState::get().TimeLeft, 60);
    Form4& main = Forms::get<Form4>();
    EXPECT_TRUE(main.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(main.isVisible());
    // After a right answer the main window is made topmost and placed at y 30. The bar counts on
    // from 60, so the next tick shows 0:59.
    EXPECT_EQ(main.y(), 30);
    ASSERT_TRUE(Forms::isLoaded<Form5>());
    bar().Timer1->fire();
    EXPECT_EQ(bar().Label4->text(), QStringLiteral("0:59"));
    EXPECT_FALSE(Forms::isLoaded<Form1>());
}

TEST_F(TimeOut, HiddenMainWindowStaysHiddenWhenMadeTopmost) {
    // The main window is hidden before the time-out; making it topmost must not show it.
    Forms::get<Form4>().hide();
    desktop.windows = {window(QStringLiteral("Microsoft Visual Basic"))};
    dialogs.answerInput(QStringLiteral("+++"));
    bar().Timer1->fire();
    EXPECT_FALSE(Forms::get<Form4>().isVisible());
    EXPECT_EQ(ExamState::get().TimeLeft, 60);
}

TEST_F(TimeOut, WrongPasswordsAskAgainUntilTheIdeIsClosed) {
    const std::vector<TopWindow> ide = {window(QStringLiteral("Microsoft Visual Basic [运行]"))};
    // The script gives three lists with the IDE and then an empty one. Three prompts are answered
    // with a short password, an empty answer and a cancel, and the fourth look finds no IDE and
    // hands the paper in.
    desktop.upcoming = {ide, ide, ide, {}};
    dialogs.answerInput(QStringLiteral("++"));
    dialogs.answerInput(QString());
    dialogs.cancelInput();
    bar().Timer1->fire();
    EXPECT_EQ(dialogs.inputs.size(), 3u);
    EXPECT_EQ(desktop.calls, 4);  // a fresh list before every pass
    expectHandedIn();
}

TEST_F(TimeOut, TicksDuringThePromptCountBelowZeroAndFireNothingElse) {
    desktop.windows = {window(QStringLiteral("Microsoft Visual Basic"))};
    int ticksWhileOpen = 0;
    // The hook acts only on the first opening of the prompt. Two ticks inside it take the clock
    // from 0 to -2, which is shown as -1:58 (minutes rounded down, seconds kept positive) and
    // written as "-2 \r\n". No second prompt opens.
    dialogs.whileOpen = [&] {
        if (ticksWhileOpen++ > 0) return;
        bar().Timer1->fire();
        bar().Timer1->fire();
        EXPECT_EQ(bar().Label4->text(), QStringLiteral("-1:58"));
        EXPECT_EQ(timeFileBytes(), QByteArray("-2 \r\n"));
    };
    dialogs.answerInput(QStringLiteral("+++"));
    bar().Timer1->fire();
    EXPECT_EQ(dialogs.inputs.size(), 1u);
    EXPECT_EQ(ExamState::get().TimeLeft, 60);
    EXPECT_TRUE(Forms::isLoaded<Form5>());
}

TEST_F(TimeOut, ResumedWithNothingLeftNeverTimesOut) {
    // Starting at zero, the tick goes to -1, shown as -1:59. A tick from 0 to -1 raises no
    // time-out, so no prompt opens and the bar stays loaded.
    ExamState::get().TimeLeft = 0;
    desktop.windows = {window(QStringLiteral("Microsoft Visual Basic"))};
    bar().Timer1->fire();
    EXPECT_EQ(bar().Label4->text(), QStringLiteral("-1:59"));
    EXPECT_TRUE(dialogs.inputs.empty());
    EXPECT_TRUE(Forms::isLoaded<Form5>());
}

}  // namespace
}  // namespace qv::test
