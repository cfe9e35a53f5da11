/*
 * Tests the main exam window, Form4, as the road's screens show it. The checks cover its fixed
 * width and bounded height in twips, the folder label and menus, and question buttons that load
 * the stored RTF texts. They also cover IDE starts through the recording launcher, start failures
 * told by cause, and an unload that only hides the form. Outer sizes in twips are compared with
 * frameGeometry through twipsToPixels, so the platform's frame counts.
 */
#include "check/windows/frm_check_setup_check.h"
#include "exam/question_bank.h"
#include "exam_fixture.h"
#include "examination/windows/form4_main_window.h"
#include "examination/windows/form5_exam_bar.h"
#include "login/question_texts.h"
#include "support/recording_launcher.h"
#include "support/windows/shown_pictures.h"
#include "widgets/twips.h"

#include <QImage>
#include <QTest>

namespace qv::test {
namespace {

class MainWindow : public ExamFixture {
  protected:
    Form4& shown() {
        Form4& form = screens.window<Form4>();
        form.show();
        settle();
        return form;
    }
    // The width is set before the height. Whatever width is asked, the form snaps back to 9915.
    static void resizeTo(Form4& form, int widthTwips, int heightTwips) {
        form.setWidth(widthTwips);
        form.setHeight(heightTwips);
        settle();
    }
};

TEST_F(MainWindow, ShowsTheStudentFolderAndTheFrames) {
    Form4& form = shown();
    EXPECT_EQ(form.LblDIR->text(), QStringLiteral("C:\\WEXAM\\27010001"));
    EXPECT_EQ(form.Label3->text(), QStringLiteral("考生文件夹"));
    EXPECT_EQ(form.Width(), 9915);
    EXPECT_EQ(form.Height(), 7425);
    EXPECT_EQ(form.ToggleSwitch4->Width(), 9615);
    EXPECT_EQ(form.ToggleSwitch4->borderStyle(), 4);
    EXPECT_EQ(form.ToggleSwitch1->borderStyle(), 5);
    EXPECT_EQ(form.ToggleSwitch4->toolTip(), QStringLiteral("Orlenix Studio"));
    EXPECT_EQ(form.RTB1->heightTwips(), 5595);
    EXPECT_EQ(form.Command1->text(), QStringLiteral("基本操作题"));
    EXPECT_EQ(form.Command2->text(), QStringLiteral("简单应用题"));
    EXPECT_EQ(form.Command3->text(), QStringLiteral("综合应用题"));
}

// The outer size, frame included, is right from the first look, with no resize to fix it.
TEST_F(MainWindow, OpensAtItsOuterSizeAtOnce) {
    Form4& form = Forms::get<Form4>();
    form.show();
    EXPECT_EQ(form.frameGeometry().size(),
              QSize(twipsToPixels(9915), twipsToPixels(7425)));  // before any event is handled
    EXPECT_LT(form.width(), twipsToPixels(9915));  // the test platform's frame is counted
    settle();
    EXPECT_EQ(form.frameGeometry().size(), QSize(twipsToPixels(9915), twipsToPixels(7425)));
    EXPECT_EQ(form.RTB1->heightTwips(), 5595);
}

TEST_F(MainWindow, MenuCaptionsAndAccessKeys) {
    Form4& form = shown();
    QStringList menus;
    for (QAction* action : form.MenuBar->actions()) menus << action->text();
    EXPECT_EQ(menus, (QStringList{QStringLiteral("答题(&T)"), QStringLiteral("帮助(&H)")}));
    QStringList entries;
    for (QAction* action : form.MHelp->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("帮助主题(&H)"), QStringLiteral("参考答案(&R)"),
                           QStringLiteral("-"), QStringLiteral("考试大纲(&E)"),
                           QStringLiteral("考试样题(&M)"), QStringLiteral("历年笔试真题(&T)"),
                           QStringLiteral("历年上机真题(&R)"), QStringLiteral("-"),
                           QStringLiteral("关于...(&A)")}));
    EXPECT_EQ(form.MVf->text(), QStringLiteral("启动Visual Basic"));
    // The reference-answer entry does nothing at all.
    form.Mresult->trigger();
    EXPECT_TRUE(programs.launcher.starts.empty());
    EXPECT_TRUE(programs.launcher.urls.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindow, ResizeKeepsTheWidthAndBoundsTheHeight) {
    Form4& form = shown();
    struct Case {
        int width, height;
        int expectHeight;
    };
    // The height is clamped between 2040 and 7425 twips: 900 gives 2040 and 9000 gives 7425. The
    // frame is height - 1575 and the text box height - 1830, so 4995 gives 3420 and 3165.
    const std::vector<Case> cases = {
        {9915, 4995, 4995}, {12000, 6000, 6000}, {9915, 900, 2040},
        {6000, 9000, 7425}, {9915, 2040, 2040},  {9915, 7425, 7425},
    };
    for (const Case& c : cases) {
        resizeTo(form, c.width, c.height);
        SCOPED_TRACE(c.height);
        EXPECT_EQ(form.Width(), 9915);
        EXPECT_EQ(form.Height(), c.expectHeight);
        EXPECT_EQ(form.ToggleSwitch4->Height(), c.expectHeight - 1575);
        EXPECT_EQ(form.RTB1->heightTwips(), c.expectHeight - 1830);
        // Label1 is measured in pixels; times 15 it equals the text box height in twips.
        EXPECT_EQ(form.Label1->height() * 15, c.expectHeight - 1830);
    }
    resizeTo(form, 9915, 2040);
    // At the 2040 minimum the text box is 2040 - 1830 = 210 twips high.
    EXPECT_EQ(form.RTB1->heightTwips(), 210);
}

TEST_F(MainWindow, QuestionButtonsReplaceTheTextAndGoToItsStart) {
    Form4& form = shown();
    // Each button replaces the whole text, including anything the student typed.
    form.RTB1->setPlainText(QStringLiteral("typed by the student"));
    form.Command2->click();
    EXPECT_EQ(form.RTB1->toPlainText(), QStringLiteral("Question two"));
    form.Command3->click();
    EXPECT_EQ(form.RTB1->toPlainText(), QStringLiteral("Question three"));
    // After an edit in the middle of question three, Command1 loads question one whole, with its
    // \par as a newline, and puts the cursor at 0.
    form.RTB1->setSelStart(9);
    form.RTB1->insertPlainText(QStringLiteral("xyz"));
    form.Command1->click();
    EXPECT_EQ(form.RTB1->toPlainText(), QStringLiteral("Question one\nfirst"));
    EXPECT_EQ(form.RTB1->SelStart(), 0);
}

// Question 1 of the sample's set 9 shows the finished form of item 1 as a figure at its size.
TEST_F(MainWindow, ShowsTheFigureOfAStatementAtItsSize) {
    // Builds question 1 of set 9 from the sample bank for the student folder. The document must
    // then show exactly one picture, sized as the PNG.
    const auto bank = openBankFile(QStringLiteral(QV_DATA_DIR "/vb9708.mdb"));
    ExamState& state = ExamState::get();
    state.QuestionRtf1 =
        assembleQuestionTexts(state.StudentDir, readStoredQuestionTexts(*bank, 9), 9).rtf1;
    const QImage figure(QStringLiteral(QV_BINARY_DIR "/data/figures/fig0901.png"));
    ASSERT_FALSE(figure.isNull());
    Form4& form = shown();
    form.Command1->click();
    EXPECT_EQ(shownPictures(*form.RTB1->document()),
              (std::vector<ShownPicture>{{true, figure.size(), figure.size()}}));
}

TEST_F(MainWindow, StartsTheIdeInTheStudentFolderEachTime) {
    Form4& form = shown();
    // Two triggers give two starts of the same program with no arguments in the student folder,
    // and a success shows no box.
    form.MVf->trigger();
    form.MVf->trigger();
    ASSERT_EQ(programs.launcher.starts.size(), 2u);
    for (const RecordingLauncher::Start& start : programs.launcher.starts) {
        EXPECT_EQ(start.exe,
                  QStringLiteral("C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE"));
        EXPECT_TRUE(start.args.isEmpty());
        EXPECT_EQ(start.workDir, QStringLiteral("C:\\WEXAM\\27010001"));
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindow, MissingIdeIsToldAndTheExamGoesOn) {
    Form4& form = shown();
    // The launch fails at once. Ok answers the message and No declines the check offer, so
    // FrmCheck never loads and the window stays shown.
    programs.launcher.succeed = false;
    dialogs.answer(MsgResult::Ok);
    dialogs.answer(MsgResult::No);
    form.MVf->trigger();
    // The message, then the offer of the set-up check, declined.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_FALSE(Forms::isLoaded<FrmCheck>());
    EXPECT_EQ(
        dialogs.messages[0],
        (MessageRequest{QStringLiteral("你没有安装Visual Basic,或者没有安装在默认位置."),
                        QStringLiteral("考试提示"), MsgButtons::Ok, MsgIcon::Information, 1}));
    EXPECT_TRUE(form.isVisible());
}

// wine gives up only after it has tried, seconds later; the student is told then, by cause.
TEST_F(MainWindow, AFailureThatComesLaterIsToldByItsCause) {
    struct Case {
        StartFailure failure;
        QString textStart;
        QString command;
    };
    // NotRunnable and NotFound share one text, while each wine cause names the install command to
    // run.
    const std::vector<Case> cases = {
        {StartFailure::NotRunnable,
         QStringLiteral("你没有安装Visual Basic,或者没有安装在默认位置."), QString()},
        {StartFailure::NotFound, QStringLiteral("你没有安装Visual Basic,或者没有安装在默认位置."),
         QString()},
        {StartFailure::NoWine32, QStringLiteral("本机的wine不能运行32位程序"),
         QStringLiteral("apt-get install wine32:i386")},
        {StartFailure::NoWine, QStringLiteral("没有找到wine"),
         QStringLiteral("apt-get install wine wine32:i386")},
    };
    Form4& form = shown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textStart.toStdString());
        programs.launcher.starts.clear();
        dialogs.messages.clear();
        // The launch reports nothing at first. The failure arrives later through the stored
        // onFailure callback, called here by hand with each cause.
        form.MVf->trigger();
        ASSERT_EQ(programs.launcher.starts.size(), 1u);
        EXPECT_TRUE(dialogs.messages.empty());
        ASSERT_TRUE(programs.launcher.starts[0].onFailure);
        dialogs.answer(MsgResult::Ok);
        dialogs.answer(MsgResult::No);
        programs.launcher.starts[0].onFailure(c.failure);
        ASSERT_EQ(dialogs.messages.size(), 2u);
        const MessageRequest& told = dialogs.messages[0];
        EXPECT_TRUE(told.text.startsWith(c.textStart)) << told.text.toStdString();
        EXPECT_TRUE(told.text.contains(c.command)) << told.text.toStdString();
        EXPECT_EQ(told.title, QStringLiteral("考试提示"));
        EXPECT_EQ(told.buttons, MsgButtons::Ok);
        EXPECT_EQ(told.icon, MsgIcon::Information);
    }
}

TEST_F(MainWindow, UnloadOnlyHidesAndKeepsTheText) {
    Form4& form = shown();
    screens.window<Form5>();
    form.Command3->click();
    // Forms::unload returns false: the same Form4 stays loaded, hidden, with question three's
    // text. The bar, loaded just before, now offers to show it.
    EXPECT_FALSE(Forms::unload<Form4>());
    settle();
    ASSERT_TRUE(Forms::isLoaded<Form4>());
    EXPECT_EQ(&Forms::get<Form4>(), &form);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Forms::get<Form5>().Label1->text(), QStringLiteral("显示窗口"));
    EXPECT_EQ(form.RTB1->toPlainText(), QStringLiteral("Question three"));
}

}  // namespace
}  // namespace qv::test
