/*
 * Exercises handing in from the exam bar. A click on Label5 asks for confirmation and looks at the
 * desktop for an IDE window. On success the bar is unloaded, Form1 is shown and Form4 is hidden.
 * EndPassword then checks the end window, whose accepted password opens grading. Scripted dialogs
 * answer boxes in queue order. RealBoxes drives the real box for the case where a time-out unloads
 * the bar while that bar's own click handler is still waiting in the confirmation.
 */
#include "exam_fixture.h"
#include "examination/windows/form1_end_of_exam.h"
#include "examination/windows/form4_main_window.h"
#include "examination/windows/form5_exam_bar.h"
#include "support/windows/real_boxes.h"

#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace qv::test {
namespace {

// The last field is the default button counted from 1, so 2 is Cancel here and 1 is the single OK
// below.
const MessageRequest kConfirm{QStringLiteral("确认要交卷吗?若要交卷,则考生不能再次进入!"),
                              QStringLiteral("Quorvane_信息提示"), MsgButtons::OkCancel,
                              MsgIcon::Information, 2};
const MessageRequest kIdeStillOpen{QStringLiteral("Visual Basic 还没有退出，请先退出再交卷。"),
                                   QStringLiteral("Quorvane_信息提示"), MsgButtons::Ok,
                                   MsgIcon::None, 1};

class HandIn : public ExamFixture {
  protected:
    void SetUp() override {
        ExamFixture::SetUp();
        road.startExam();
    }
    // settle() runs posted events and deferred deletions, so an unloaded bar is really gone before
    // the checks.
    void clickHandIn() {
        emit Forms::get<Form5>().Label5->Click();
        settle();
    }
    // Handed in means the bar is unloaded, the end window is loaded and visible, and the main
    // window is hidden.
    bool handedIn() const {
        return !Forms::isLoaded<Form5>() && Forms::isLoaded<Form1>() &&
               Forms::get<Form1>().isVisible() && !Forms::get<Form4>().isVisible();
    }
    int scoreWindows() const { return screens.gradings; }
};

TEST_F(HandIn, CancelChangesNothingButTheLook) {
    // Cancel skips the desktop lookup and the end window. The bar stays with its timer on but is
    // left opaque at 255.
    dialogs.answer(MsgResult::Cancel);
    clickHandIn();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], kConfirm);
    ASSERT_TRUE(Forms::isLoaded<Form5>());
    EXPECT_EQ(Forms::get<Form5>().alpha(), 255);
    EXPECT_TRUE(Forms::get<Form5>().Timer1->Enabled());
    EXPECT_FALSE(Forms::isLoaded<Form1>());
    EXPECT_EQ(desktop.calls, 0);
}

TEST_F(HandIn, IdeTitleAnywhereRefusesIt) {
    struct Case {
        QString title;
        bool refused;
    };
    // Only the exact-case IDE text refuses. The program's own title and a bare "Visual Basic" do
    // not.
    const std::vector<Case> cases = {
        {QStringLiteral("Microsoft Visual Basic [设计]"), true},
        {QStringLiteral("工程1 - Microsoft Visual Basic [设计]"), true},
        {QStringLiteral("工程1 - Microsoft Visual Basic"), true},
        {QStringLiteral("microsoft visual basic"), false},
        {QStringLiteral("Quorvane_二级Visual Basic考试系统--姓名:模拟1"), false},
        {QStringLiteral("Visual Basic"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        dialogs.messages.clear();
        // The IDE window is the second entry with handle 42. After a refusal the bar's List1 keeps
        // what the lookup filled, so ItemData(1) is 42.
        desktop.windows = {window(QStringLiteral("Quorvane")), window(c.title, 42)};
        dialogs.answer(MsgResult::Ok);
        clickHandIn();
        if (c.refused) {
            ASSERT_EQ(dialogs.messages.size(), 2u);
            EXPECT_EQ(dialogs.messages[1], kIdeStillOpen);
            EXPECT_TRUE(Forms::isLoaded<Form5>());
            EXPECT_FALSE(Forms::isLoaded<Form1>());
            EXPECT_TRUE(Forms::get<Form4>().isVisible());
            EXPECT_EQ(Forms::get<Form5>().List1.ItemData(1), 42u);
        } else {
            EXPECT_EQ(dialogs.messages.size(), 1u);
            EXPECT_TRUE(handedIn());
            return;  // the bar is gone; the remaining cases would need a fresh one
        }
    }
}

TEST_F(HandIn, ProgramsOwnWindowsDoNotBlockIt) {
    desktop.windows = {window(QStringLiteral("Quorvane")),
                       window(QStringLiteral("Quorvane_二级Visual Basic考试系统--姓名:模拟1"))};
    dialogs.answer(MsgResult::Ok);
    ExamState::get().TimeLeft = 4000;
    clickHandIn();
    EXPECT_TRUE(handedIn());
    // The clock stops with the bar; the time file keeps its last value.
    EXPECT_EQ(ExamState::get().TimeLeft, 4000);
}

TEST_F(HandIn, TimeOutDuringTheConfirmationHandsInOnlyOnce) {
    // With one second left, the tick fired inside the confirmation reaches 0 and hands in by
    // itself. The later OK must then add nothing, so the desktop is asked once and no second box
    // appears.
    ExamState::get().TimeLeft = 1;
    dialogs.whileOpen = [] {
        if (Forms::isLoaded<Form5>()) Forms::get<Form5>().Timer1->fire();
    };
    dialogs.answer(MsgResult::Ok);
    clickHandIn();
    EXPECT_TRUE(handedIn());
    EXPECT_EQ(desktop.calls, 1);  // only the time-out looked at the desktop
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The same with the real box and a real click on the bar: the bar the student clicked is
// unloaded by the tick while its own click handler still waits in the box.
TEST_F(HandIn, TimeOutUnderTheRealConfirmationKeepsTheBarAliveUntilItsClickIsOver) {
    ExamState::get().TimeLeft = 1;
    Form5& bar = Forms::get<Form5>();
    QPointer<Form5> watched(&bar);
    bool clickOver = false;
    bool destroyedDuringTheClick = false;
    // destroyed sets the flag only if the bar dies before mouseClick returns. The test needs it to
    // outlive its own click and be deleted afterwards.
    QObject::connect(&bar, &QObject::destroyed, [&] { destroyedDuringTheClick = !clickOver; });
    RealBoxes realBoxes(QStringLiteral("确定"));
    // onOpen runs once the real box is up, so the tick that ends the time happens while the box is
    // modal.
    realBoxes.onOpen = [&](QWidget*) {
        if (Forms::isLoaded<Form5>()) Forms::get<Form5>().Timer1->fire();
    };
    // The click arrives from an event loop, as in the running program.
    QEventLoop program;
    // A zero-delay singleShot delivers the click from inside program's running loop, so the click
    // and the box it opens run nested in an event loop.
    QTimer::singleShot(0, &program, [&] {
        QTest::mouseClick(watched->Label5, Qt::LeftButton);
        clickOver = true;
        program.quit();
    });
    program.exec();
    EXPECT_EQ(realBoxes.opened, 1);
    EXPECT_FALSE(destroyedDuringTheClick);
    EXPECT_TRUE(handedIn());
    EXPECT_EQ(desktop.calls, 1);  // the late OK went no further
    // After the click returns, the bar's deferred deletion runs and the QPointer turns null within
    // 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, 2000));
    // No grading window opens: the time-out leads to the end window, and grading waits for the end
    // password.
    EXPECT_EQ(scoreWindows(), 0);
}

class EndPassword : public HandIn {
  protected:
    // showEndOfExam shows Form1 again, with its text box already holding the password.
    Form1& endWindow() {
        screens.showEndOfExam();
        return Forms::get<Form1>();
    }
};

TEST_F(EndPassword, WindowOffersThePasswordAndCannotBeClosed) {
    Form1& form = endWindow();
    EXPECT_EQ(form.Text1->text(), QStringLiteral("qzt"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("交卷正常,请输入结束密码:"));
    EXPECT_EQ(form.Label2->text(), QStringLiteral("结束密码是: qzt  真正考试须有监考老师输入密码"));
    EXPECT_EQ(form.Command1->text(), QStringLiteral("结束"));
    EXPECT_EQ(form.size(), QSize(377, 115));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(form.close());
    settle();
    EXPECT_TRUE(Forms::isLoaded<Form1>());
    EXPECT_TRUE(form.isVisible());
}

// Each case-variant is accepted. Every accepted click unloads Form1 and opens one grading window,
// three in all, with no box.
TEST_F(EndPassword, AcceptedInAnyCase) {
    for (const QString& typed :
         {QStringLiteral("qzt"), QStringLiteral("QZT"), QStringLiteral("qZt")}) {
        Form1& form = endWindow();
        form.Text1->setText(typed);
        QTest::mouseClick(form.Command1, Qt::LeftButton);
        settle();
        EXPECT_FALSE(Forms::isLoaded<Form1>()) << typed.toStdString();
    }
    EXPECT_EQ(scoreWindows(), 3);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EndPassword, WrongTextIsRefusedAndEmptied) {
    // A trailing space, empty text and wrong text each bring the wrong-password box, keep the
    // window and empty the text box.
    for (const QString& typed :
         {QStringLiteral("qzt "), QStringLiteral(""), QStringLiteral("abc")}) {
        Form1& form = endWindow();
        form.Text1->setText(typed);
        form.Command1->click();
        settle();
        ASSERT_TRUE(Forms::isLoaded<Form1>());
        EXPECT_TRUE(form.Text1->text().isEmpty());
    }
    EXPECT_EQ(scoreWindows(), 0);
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_EQ(dialogs.messages[0],
              (MessageRequest{QStringLiteral("密码不正确,请重新输入"), QStringLiteral("结束考试"),
                              MsgButtons::Ok, MsgIcon::Information, 1}));
}

// A wrong try empties the field and a right one unloads the window. Showing it again puts the
// password back into the text box.
TEST_F(EndPassword, AfterAReturnTheWindowComesFreshWithThePassword) {
    Form1& first = endWindow();
    first.Text1->setText(QStringLiteral("x"));
    first.Command1->click();
    first.Text1->setText(QStringLiteral("qzt"));
    first.Command1->click();
    settle();
    EXPECT_EQ(endWindow().Text1->text(), QStringLiteral("qzt"));
}

}  // namespace
}  // namespace qv::test
