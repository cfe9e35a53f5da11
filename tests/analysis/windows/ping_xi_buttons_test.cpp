/*
 * Tests what each button of the answers window FrmPingXi does, on a paper that writePaper sets up
 * in the student folder that studentHost names on the host. Message boxes and launches go to
 * recorders (dialogs_, launcher_) instead of the screen, so each test reads back the boxes shown,
 * the URLs opened and the restart and end counts. Command1 writes the answer files and reports in
 * one box. Command2 and Command5 close the bank and end the program, and Command2 also restarts
 * it. Command3 opens the help page, and Command4 goes back to the examination. The last test
 * chains Command1, Command4 and a second hand-in through handIn.
 */
#include "support/windows/exam_paper_fixture.h"

#include "examination/windows/form4_main_window.h"
#include "examination/windows/form5_exam_bar.h"

#include <QFile>
#include <QTemporaryDir>

namespace qv::test {
namespace {

using AnswersButtonsTest = ExamPaperTest;

// The whole success box text. Tests compare entire messages against it, so any change to the
// wording belongs here as well.
const QString kAnswersDone =
    QStringLiteral("答案已生成至考生文件夹中！此答案谨供参考。\r\n“返回考试”后重做可重新评分。");

// Gives an empty array when the file cannot be opened, so a missing file and an empty one read
// alike. Tests remove a file first so that a non-empty read proves the click wrote it.
QByteArray readHost(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(AnswersButtonsTest, AnswersAreWrittenAndReportedEachTime) {
    writePaper();
    FrmPingXi& w = window<FrmPingXi>();
    const QString form1 = studentHost() + QStringLiteral("/sjt1.frm");
    QFile::remove(form1);
    w.Command1->click();
    EXPECT_FALSE(readHost(form1).isEmpty());
    // A second click must show the same success box again, and the window stays loaded afterwards.
    w.Command1->click();
    ASSERT_EQ(dialogs_.dialogs.messages.size(), 2u);
    for (const MessageRequest& m : dialogs_.dialogs.messages)
        EXPECT_EQ(m, (MessageRequest{kAnswersDone, QStringLiteral("Quorvane"), MsgButtons::Ok}));
    EXPECT_TRUE(Forms::isLoaded<FrmPingXi>());
}

// Each case puts a folder where one answer file must go, so writing that item fails. The box then
// names that item and the blocked file, and it never shows the success text.
TEST_F(AnswersButtonsTest, AFailedItemIsNamedAndNoSuccessIsReported) {
    struct Case {
        const char* name;
        QString blocker;  // a folder where the answer file must go
        int failedItem;
    };
    const Case cases[] = {
        {"first item", QStringLiteral("sjt1.frm"), 1},
        {"third item", QStringLiteral("sjt3.frm"), 3},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty student folder, so the previous case's blocking folder
        // cannot make the wrong item fail.
        QDir(studentHost()).removeRecursively();
        writePaper();
        // writePaper may have put a file at that name. It is removed so that mkpath can create the
        // folder there.
        QFile::remove(studentHost() + QChar('/') + c.blocker);
        QDir().mkpath(studentHost() + QChar('/') + c.blocker);
        // Cleared so that messages[0] is this case's box and the count of one holds per case.
        dialogs_.dialogs.messages.clear();
        window<FrmPingXi>().Command1->click();
        ASSERT_EQ(dialogs_.dialogs.messages.size(), 1u) << c.name;
        const MessageRequest& m = dialogs_.dialogs.messages[0];
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("第%1小题的答案没有生成：").arg(c.failedItem)))
            << c.name << ": " << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(c.blocker)) << c.name;
        EXPECT_NE(m.text, kAnswersDone);
        // The sentence saying items 1 to 2 were written appears only when item 3 failed. For item
        // 1 nothing came before it, so the sentence is absent.
        EXPECT_EQ(m.text.contains(QStringLiteral("第1至第2小题的答案已写入考生文件夹。")),
                  c.failedItem == 3)
            << c.name;
        // Later items are not written.
        EXPECT_FALSE(QFileInfo(studentHost() + QStringLiteral("/sjt5.vbp")).isFile() &&
                     readHost(studentHost() + QStringLiteral("/sjt5.frm")) !=
                         readHost(studentHost() + QStringLiteral("/WARN/sjt5.frm")))
            << c.name;
    }
}

// A student who put links in place of the answer files: nothing is written through them, and
// the box says why in Chinese with the Windows path.
TEST_F(AnswersButtonsTest, ALinkInPlaceOfAnAnswerFileIsRefusedInChinese) {
    writePaper();
    // The link target lives outside the student folder. Its content "keep" shows afterwards that
    // nothing was written through the link.
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("precious.txt"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    QFile::remove(studentHost() + QStringLiteral("/sjt1.frm"));
    ASSERT_TRUE(QFile::link(target, studentHost() + QStringLiteral("/sjt1.frm")));
    dialogs_.dialogs.messages.clear();
    window<FrmPingXi>().Command1->click();
    ASSERT_EQ(dialogs_.dialogs.messages.size(), 1u);
    const QString text = dialogs_.dialogs.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("第1小题的答案没有生成："))) << text.toStdString();
    // The box names the file by its Windows path, not the host path, and says in Chinese that it
    // is a link. The loop below checks that no host path and no English wording leak into it.
    EXPECT_TRUE(text.contains(QStringLiteral("C:\\WEXAM\\26010001\\sjt1.frm")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("链接"))) << text.toStdString();
    for (const QString& foreign : {studentHost(), QStringLiteral("set 1"), QStringLiteral("link"),
                                   QStringLiteral("cannot")}) {
        EXPECT_FALSE(text.contains(foreign)) << text.toStdString();
    }
    EXPECT_EQ(readHost(target), QByteArray("keep"));
}

// Command2 closes the bank connection, unloads the window, asks the launcher for one restart and
// ends once.
TEST_F(AnswersButtonsTest, LoggingInAgainClosesTheBankRestartsAndEnds) {
    FrmPingXi& w = window<FrmPingXi>();
    w.Command2->click();
    EXPECT_FALSE(ExamState::get().BankConn->isOpen());
    EXPECT_FALSE(Forms::isLoaded<FrmPingXi>());
    EXPECT_EQ(launcher_.launcher.restartCount, 1);
    EXPECT_EQ(launcher_.launcher.endCount, 1);
}

// Unlike Command2, leaving ends the program without a restart.
TEST_F(AnswersButtonsTest, LeavingClosesTheBankAndEnds) {
    window<FrmPingXi>().Command5->click();
    EXPECT_FALSE(ExamState::get().BankConn->isOpen());
    EXPECT_FALSE(Forms::isLoaded<FrmPingXi>());
    EXPECT_EQ(launcher_.launcher.restartCount, 0);
    EXPECT_EQ(launcher_.launcher.endCount, 1);
}

// The launcher is made to report failure. Even so no box appears and the window stays, and the
// single URL opened ends in /tovo/.
TEST_F(AnswersButtonsTest, HelpOpensTheSiteStartPageAndTheWindowStays) {
    launcher_.launcher.succeed = false;
    window<FrmPingXi>().Command3->click();
    ASSERT_EQ(launcher_.launcher.urls.size(), 1);
    EXPECT_TRUE(launcher_.launcher.urls[0].endsWith(QStringLiteral("/tovo/")));
    EXPECT_TRUE(Forms::isLoaded<FrmPingXi>());
    EXPECT_TRUE(dialogs_.dialogs.messages.empty());
}

// RTB1 is first given other text, which proves that Command4 puts question one back. The bar is
// shown again with its timer running.
TEST_F(AnswersButtonsTest, ReturningShowsQuestionOneAndAFreshBarThatCountsOn) {
    Form4& main = window<Form4>();
    main.RTB1->setPlainText(QStringLiteral("question three"));
    window<FrmPingXi>().Command4->click();
    EXPECT_FALSE(Forms::isLoaded<FrmPingXi>());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.RTB1->toPlainText(), QStringLiteral("question one"));
    ASSERT_TRUE(Forms::isLoaded<Form5>());
    Form5& bar = Forms::get<Form5>();
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(bar.Timer1->Enabled());
    EXPECT_EQ(bar.Label2->text(), QStringLiteral("2601999988880001  模拟1"));
    EXPECT_EQ(bar.Label4->text(), QStringLiteral("20:34"));
}

// The first hand-in takes the number in characters 15 to 17 of the first score row and expects
// less than full marks. It then writes the answers and returns. A second hand-in over those answer
// files must show 100 with no error text.
TEST_F(AnswersButtonsTest, AnswersThenReturnThenHandInAgainScoresFullMarks) {
    useSet(2);
    writePaper();
    int firstTotal = -1;
    handIn([&](FrmPingXi& answers) {
        firstTotal = answers.LblNo[0]->text().mid(15, 3).trimmed().toInt();
        answers.Command1->click();
        answers.Command4->click();
    });
    EXPECT_LT(firstTotal, 100);
    ASSERT_TRUE(Forms::isLoaded<Form5>());
    handIn([&](FrmPingXi& answers) {
        EXPECT_EQ(answers.LblNo[0]->text(), QStringLiteral("总分   100     100      第2套题"));
        EXPECT_TRUE(answers.TextErrText().isEmpty()) << answers.TextErrText().toStdString();
    });
}

}  // namespace
}  // namespace qv::test
