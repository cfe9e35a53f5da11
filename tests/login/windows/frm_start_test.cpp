/*
 * Tests the start window FrmStart: its layout on load, its painted background, the hover images
 * that swap as the pointer moves, the Return key that hands over to the login window, the data
 * folder taken from the system directory, and the exit question. SetUp resets the shared
 * ExamState, and TearDown destroys every form and clears the system directory override, so nothing
 * loaded by Forms::get in one test carries into the next. The temporary drive, scripted dialogs
 * and recording launcher live as long as each test, so message boxes take answers from a script
 * and each request to end the program is counted in endCount.
 */
#include "exam/exam_state.h"
#include "login/windows/form2_login.h"
#include "login/windows/frm_start_start_screen.h"
#include "platform/launcher.h"
#include "platform/system_directory.h"
#include "resources/start_pictures.h"
#include "support/recording_launcher.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "support/windows/exam_road.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace qv {
namespace {

class FrmStartTest : public ::testing::Test {
  protected:
    void SetUp() override { ExamState::reset(); }
    void TearDown() override {
        Forms::destroyAll();
        // Clears the override that DataFolderFromTheSystemDirectory sets, so it does not carry
        // into later tests.
        overrideSystemDirectory(QString());
    }
    // Which of ImgKaiYes, ImgKaiNo, ImgTuiYes, ImgTuiNo are visible, as a pattern like "0101".
    static std::string looks(const FrmStart& f) {
        std::string s;
        // The order of the four images fixes the pattern: "0101" shows ImgKaiNo and ImgTuiNo, the
        // resting look, "1001" shows ImgKaiYes and ImgTuiNo, and "0110" shows ImgKaiNo and
        // ImgTuiYes.
        for (const VbImage* image : {f.ImgKaiYes, f.ImgKaiNo, f.ImgTuiYes, f.ImgTuiNo}) {
            // isVisibleTo rather than isVisible, so the pattern can be read before the window is
            // shown, as LoadLaysOutTheWindow does without calling show().
            s += image->isVisibleTo(&f) ? '1' : '0';
        }
        return s;
    }

    // A fresh fixture is built for each test, and its members are destroyed after TearDown has
    // run.
    test::TempDrive drive;
    ScopedScriptedDialogs dialogs;
    ScopedRecordingLauncher launcher;
};

TEST_F(FrmStartTest, LoadLaysOutTheWindow) {
    FrmStart& f = Forms::get<FrmStart>();
    // Width() and Height() are in twips at 15 per pixel: 9600 is 640 pixels, and 6825 is 455 times
    // 15.
    EXPECT_EQ(f.Width(), 9600);
    EXPECT_EQ(f.Height(), 6825);  // 455 pixels: the nearest to 6820 twips
    // Loading the form sets the colour in the shared ExamState, so it is checked there.
    EXPECT_EQ(ExamState::get().FormBackColor, 13605142u);
    EXPECT_EQ(f.Label3->text(), QStringLiteral("版本 7.3.0"));
    // Each Yes image sits exactly on its No image, so showing one of a pair instead of the other
    // swaps them in place.
    EXPECT_EQ(f.ImgTuiYes->pos(), QPoint(130, 383));
    EXPECT_EQ(f.ImgTuiNo->pos(), f.ImgTuiYes->pos());
    EXPECT_EQ(f.ImgKaiYes->pos(), QPoint(397, 383));
    EXPECT_EQ(f.ImgKaiNo->pos(), f.ImgKaiYes->pos());
    EXPECT_EQ(looks(f), "0101");
    // When the left and right margins match, twice the left edge plus the width equals the form
    // width; the tolerance of 2 allows for a leftover odd pixel.
    EXPECT_NEAR(f.Label3->x() * 2 + f.Label3->width(), f.width(), 2);  // centred
    EXPECT_NEAR(f.Label9->x() * 2 + f.Label9->width(), f.width(), 2);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Quorvane"));
}

// The background is painted where it is shown, and looks exactly as the same painting kept as
// pixels: whatever the window's painter starts with does not show through.
TEST_F(FrmStartTest, TheBackgroundLooksAsThePictureKeptAsPixels) {
    FrmStart& f = Forms::get<FrmStart>();
    QPixmap kept(pictures::kStartBackgroundSize);
    {
        QPainter painter(&kept);
        pictures::paintStartBackground(painter);
    }
    EXPECT_EQ(f.Background->size(), kept.size());
    EXPECT_EQ(f.Background->pos(), QPoint(0, 0));
    // grab() renders the widget through its own paint path, and both sides are converted to RGB32
    // so that a difference in pixel format alone cannot fail the comparison.
    const QImage shown = f.Background->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(shown == kept.toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(FrmStartTest, HoverTableUnderPointerMovesOverTheWindow) {
    FrmStart& f = Forms::get<FrmStart>();
    f.show();
    // childAt and the pointer moves below need a shown and exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Pointer moves arrive at the window and go to whatever control lies under the pointer; the
    // middle of the exit button lies under the transparent click target Label1.
    const QPoint enter(449, 399), exit(182, 399), background(40, 40);
    // If the layout moved Label1 off the exit button, the steps would test the wrong control, so
    // this stops the test.
    ASSERT_EQ(f.childAt(exit), f.Label1);
    const struct {
        QPoint at;
        const char* expected;
    } steps[] = {{enter, "1001"}, {exit, "0110"},  {background, "0101"},
                 {exit, "0110"},  {enter, "1001"}, {background, "0101"}};
    // The steps go back and forth between the buttons and the background, so a highlight that is
    // set but not cleared shows as a wrong pattern: going from exit to enter must turn the exit
    // image back to its No image as well as light enter, which gives "1001".
    for (const auto& step : steps) {
        QTest::mouseMove(&f, step.at);
        EXPECT_EQ(looks(f), step.expected) << step.at.x() << "," << step.at.y();
    }
}

TEST_F(FrmStartTest, EnterOpensTheLoginWindowAndOtherKeysDoNothing) {
    test::ExamRoad road;
    // Starting the flow shows the start window, which Forms::get then returns.
    road.flow.start();
    FrmStart& f = Forms::get<FrmStart>();
    EXPECT_TRUE(f.isVisible());
    // A and Escape are sent first, so Return is the only key that can explain the hand-over.
    QTest::keyClick(&f, Qt::Key_A);
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(Forms::isLoaded<FrmStart>());
    EXPECT_FALSE(Forms::isLoaded<Form2>());
    QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_FALSE(Forms::isLoaded<FrmStart>());
    ASSERT_TRUE(Forms::isLoaded<Form2>());
    EXPECT_TRUE(Forms::get<Form2>().isVisible());
    EXPECT_EQ(road.flow.phase(), ExamPhase::Login);
    // The forms are destroyed here, while road still exists, so no form outlives the road it was
    // loaded on.
    Forms::destroyAll();
}

TEST_F(FrmStartTest, DataFolderFromTheSystemDirectory) {
    const struct {
        const char* system;
        const char* data;
    } cases[] = {{"C:\\WINDOWS\\system32", "C:\\WINDOWS\\system32\\cwmx"},
                 {"", "C:\\windows\\system32\\cwmx"}};
    for (const auto& c : cases) {
        // UserLod takes the overridden directory; the empty case gives a fixed lower-case path
        // instead.
        overrideSystemDirectory(QString::fromUtf8(c.system));
        Forms::get<FrmStart>().UserLod();
        EXPECT_EQ(ExamState::get().DataDir, QString::fromUtf8(c.data));
        // Destroying the forms lets the next case load a fresh FrmStart.
        Forms::destroyAll();
    }
}

TEST_F(FrmStartTest, ExitConfirmation) {
    FrmStart& f = Forms::get<FrmStart>();
    f.show();
    // Lighting the exit image first lets the check after No show that declining keeps it lit.
    f.ImgTuiNo_MouseMove();
    // The scripted answer must be in place before the click that asks the question.
    dialogs.dialogs.answer(MsgResult::No);
    f.ImgTuiYes_Click();
    ASSERT_EQ(dialogs.dialogs.messages.size(), 1u);
    const MessageRequest expected{QStringLiteral("是否退出登录系统?"),
                                  QStringLiteral("Quorvane_登录提示"), MsgButtons::YesNo,
                                  MsgIcon::Question, 2};
    EXPECT_EQ(dialogs.dialogs.messages[0], expected);
    EXPECT_EQ(launcher.launcher.endCount, 0);
    EXPECT_EQ(looks(f), "0110");  // No leaves the highlighted exit image
    EXPECT_TRUE(f.isVisible());

    dialogs.dialogs.answer(MsgResult::Yes);
    // Label1 asks the same question, and Yes requests the end of the program once.
    f.Label1_Click();
    EXPECT_EQ(dialogs.dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.dialogs.messages[1], expected);
    EXPECT_EQ(launcher.launcher.endCount, 1);
}

TEST_F(FrmStartTest, ClickingTheExitButtonAreaAsksToLeave) {
    FrmStart& f = Forms::get<FrmStart>();
    f.show();
    dialogs.dialogs.answer(MsgResult::No);
    // A real mouse click on Label1 must reach the same question as a direct call to Label1_Click.
    QTest::mouseClick(f.Label1, Qt::LeftButton);
    EXPECT_EQ(dialogs.dialogs.messages.size(), 1u);
}

}  // namespace
}  // namespace qv
