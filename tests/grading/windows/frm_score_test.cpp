/*
 * Drives the score window on top of the exam paper fixture: loading it, firing its single timer
 * tick to grade, and the answers window that opens afterwards. The tests cover an empty student
 * folder, the reference answers of a drawn set, the graded signal and its detail text, clicking
 * the waiting text, and grading with no open bank connection. The row texts of the answers window
 * are compared with the same layout that reportRows produces.
 */
#include "support/windows/exam_paper_fixture.h"

#include "grading/score_report.h"

#include <QTest>

namespace qv::test {
namespace {

using ScoreWindowTest = ExamPaperTest;

// Collects the answers window's row labels in order; the total row comes first, matching the order
// of reportRows.
QStringList rowTexts(const FrmPingXi& answers) {
    QStringList rows;
    for (const VbLabel* row : answers.LblNo) rows << row->text();
    return rows;
}

// Loading alone must not grade. The timer is armed at 100 ms, and both waiting labels stay hidden
// until it ticks.
TEST_F(ScoreWindowTest, LoadResetsMaximaAndArmsTheOneTick) {
    FrmScore& score = Forms::get<FrmScore>();
    ASSERT_NE(score.grader(), nullptr);
    // Maxima per item, with index 0 unused, summing to 100.
    EXPECT_EQ(score.grader()->ItemMax, (std::array<int16_t, 6>{0, 15, 15, 20, 20, 30}));
    EXPECT_TRUE(score.Timer1->Enabled());
    EXPECT_EQ(score.Timer1->Interval(), 100);
    EXPECT_TRUE(score.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(score.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_FALSE(score.Label1->isVisibleTo(&score));
    EXPECT_FALSE(score.Label2->isVisibleTo(&score));
    EXPECT_EQ(score.Label1->text(), QStringLiteral("系统正在处理数据，请等待"));
    EXPECT_EQ(score.Label2->text(), QStringLiteral("正在处理程序设计题……"));
    EXPECT_FALSE(Forms::isLoaded<FrmPingXi>()) << "the answers window loads only after grading";
}

TEST_F(ScoreWindowTest, AnEmptyFolderScoresZeroAndTheAnswersWindowReadsTheFinishedNotes) {
    // The student folder exists but is empty, so every item finds no file and scores 0.
    QDir().mkpath(studentHost());
    handIn([&](FrmPingXi& answers) {
        // The waiting labels were shown and centred before grading.
        ASSERT_FALSE(scoreWindow_.isNull());
        const FrmScore& score = *scoreWindow_;
        EXPECT_TRUE(score.Label1->isVisibleTo(&score));
        // Label1 is centred both ways, while Label2 sits at four fifths of the free height; for
        // example, a 300-high window with a 20-high label gives (300-20)*4/5 = 224.
        EXPECT_EQ(score.Label1->x(), (score.width() - score.Label1->width()) / 2);
        EXPECT_EQ(score.Label1->y(), (score.height() - score.Label1->height()) / 2);
        EXPECT_EQ(score.Label2->y(), (score.height() - score.Label2->height()) * 4 / 5);
        EXPECT_FALSE(Forms::isLoaded<FrmScore>()) << "the score window unloads first";

        EXPECT_EQ(rowTexts(answers),
                  (QStringList{QStringLiteral("总分   100       0      第1套题"),
                               QStringLiteral("一、1   15       0      基本操作"),
                               QStringLiteral("一、2   15       0      基本操作"),
                               QStringLiteral("二、1   20       0      简单应用"),
                               QStringLiteral("二、2   20       0      简单应用"),
                               QStringLiteral("三、1   30       0      综合应用")}));
        // Each item has a note because nothing was handed in.
        for (int item = 1; item <= 5; ++item)
            EXPECT_FALSE(ExamState::get().GradeNotes[item].isEmpty()) << item;
        // The text box shows exactly the formatted notes, so the notes were complete when the
        // window read them.
        EXPECT_EQ(answers.TextErrText(), gradeNotesText(ExamState::get().GradeNotes));
        EXPECT_TRUE(answers.isVisible());
    });
    // Once handIn returns, the answers window is no longer loaded.
    EXPECT_FALSE(Forms::isLoaded<FrmPingXi>());
}

TEST_F(ScoreWindowTest, ReferenceAnswersScoreFullMarksInTheDrawnSet) {
    // Set 2 is used instead of the default set 1, so the 第2套题 row proves that the drawn set is the
    // one graded.
    useSet(2);
    writePaper();
    writeAnswers();
    handIn([&](FrmPingXi& answers) {
        EXPECT_EQ(rowTexts(answers),
                  (QStringList{QStringLiteral("总分   100     100      第2套题"),
                               QStringLiteral("一、1   15      15      基本操作"),
                               QStringLiteral("一、2   15      15      基本操作"),
                               QStringLiteral("二、1   20      20      简单应用"),
                               QStringLiteral("二、2   20      20      简单应用"),
                               QStringLiteral("三、1   30      30      综合应用")}));
        EXPECT_TRUE(answers.TextErrText().isEmpty());
    });
}

// The points and what differed go to whoever shows the answers (the flow records the detail).
TEST_F(ScoreWindowTest, ReportsThePointsWithWhatDiffered) {
    QDir().mkpath(studentHost());
    FrmScore& score = Forms::get<FrmScore>();
    PaperGrade reported;
    QString detail;
    int reports = 0;
    QObject::connect(&score, &FrmScore::graded, [&](const PaperGrade& grade, const QString& text) {
        ++reports;
        reported = grade;
        detail = text;
    });
    // Firing the timer grades straight away; the graded signal must be emitted exactly once.
    score.Timer1->fire();
    ASSERT_EQ(reports, 1);
    EXPECT_EQ(reported.total, 0);
    // The detail text names item 1's missing form file and goes on as far as item 5.
    EXPECT_TRUE(detail.contains(QStringLiteral("sjt1.frm"))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QStringLiteral("没有这个文件"))) << detail.toStdString();
    EXPECT_TRUE(detail.contains(QStringLiteral("第5题"))) << detail.toStdString();
}

TEST_F(ScoreWindowTest, ClickingTheWaitingTextEndsTheProgram) {
    FrmScore& score = Forms::get<FrmScore>();
    score.show();
    score.Label1->show();
    QTest::mouseClick(score.Label1, Qt::LeftButton);
    // The click ends the program through the launcher and shows no message.
    EXPECT_EQ(launcher_.launcher.endCount, 1);
    EXPECT_TRUE(dialogs_.dialogs.messages.empty());
}

TEST_F(ScoreWindowTest, WithoutAnOpenBankItSaysSoInsteadOfGrading) {
    // Dropping the bank connection before the form loads leaves the form with no grader.
    ExamState::get().BankConn.reset();
    FrmScore& score = Forms::get<FrmScore>();
    EXPECT_EQ(score.grader(), nullptr);
    score.Timer1->fire();
    ASSERT_EQ(dialogs_.dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs_.dialogs.messages[0].text, QStringLiteral("题库没有打开，无法评分。"));
    EXPECT_FALSE(Forms::isLoaded<FrmScore>());
    EXPECT_FALSE(Forms::isLoaded<FrmPingXi>());
}

}  // namespace
}  // namespace qv::test
