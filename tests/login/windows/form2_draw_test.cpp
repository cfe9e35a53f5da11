/*
 * Tests the draw step of the login window, after ticket confirmation and any password check,
 * through the LoginDraw fixture. A fresh draw writes the paper into the student folder and its
 * WARN backup, writes tovo.tim with 5400 seconds, fills the exam state and hands over to the
 * notice. A resume keeps every file and reads the time left from tovo.tim. A fresh draw over
 * earlier work wipes it. A missing or unreadable time file, a missing bank record or an exam file
 * that cannot be written stops the step and reports the cause. A missing record is caught before
 * anything changes; an unwritable file leaves no time file.
 */
#include "login_draw_fixture.h"

#include "login/question_texts.h"
#include "teacher/bank_store.h"
#include "widgets/twips.h"

namespace qv::test {
namespace {

TEST_F(LoginDraw, FreshDrawWritesThePaperAndHandsOverToTheNotice) {
    writeSampleBank(6);
    ShowCounter waits;
    login().show();  // a hidden window shows nothing
    // The counter records each time the waiting image is shown; a draw is expected to show it
    // exactly once.
    login().ImgWait->installEventFilter(&waits);
    drawFresh(5);
    EXPECT_EQ(messages().size(), 1u)
        << ::testing::PrintToString(messages());  // the confirmation only
    EXPECT_EQ(waits.shows, 1);
    // Both the form and the project file must exist in the folder and as WARN copies.
    for (const char* file : {"sjt1.frm", "sjt1.vbp", "WARN\\sjt1.frm", "WARN\\sjt1.vbp"})
        EXPECT_TRUE(drive.exists(kFolder5 + QChar('\\') + QString::fromLatin1(file))) << file;
    // A fresh draw starts at 5400 seconds, which is 90 minutes and is shown as 90分0秒 and 90:00.
    EXPECT_EQ(drive.readFile(kFolder5 + QStringLiteral("\\tovo.tim")), QByteArray(" 5400 \r\n"));
    EXPECT_EQ(state().TimeLeft, 5400);
    EXPECT_EQ(state().StudentDir, kFolder5);
    expectHandedOver(QStringLiteral("90分0秒"), QStringLiteral("90:00"));

    StoredQuestionTexts stored;
    // Questions of set 5 are the records 501 to 505, one for each item.
    for (int item = 1; item <= 5; ++item) stored[item - 1] = storedQuestion(500 + item);
    // The expected texts are rebuilt from the same records and folder, so the state must match
    // them exactly.
    const QuestionTexts texts = assembleQuestionTexts(kFolder5, stored, 5);
    EXPECT_EQ(state().QuestionRtf1, texts.rtf1);
    EXPECT_EQ(state().QuestionRtf2, texts.rtf2);
    EXPECT_EQ(state().QuestionRtf3, texts.rtf3);
    // Inside RTF a backslash is written as two, so the folder appears as C:\\WEXAM\\26010005.
    EXPECT_TRUE(state().QuestionRtf1.contains(QStringLiteral("C:\\\\WEXAM\\\\26010005")));
    EXPECT_TRUE(state().QuestionRtf2.contains(QStringLiteral("item 504")));
}

TEST_F(LoginDraw, EnterInTheWindowDrawsOnce) {
    writeSampleBank(6);
    confirmTicket(ticketFor(5));
    // At the draw step the window itself holds the focus, so Return reaches it and must draw once,
    // adding nothing beyond the confirmation.
    key(&login(), Qt::Key_Return);
    EXPECT_EQ(messages().size(), 1u);
    expectHandedOver(QStringLiteral("90分0秒"), QStringLiteral("90:00"));
}

TEST_F(LoginDraw, ResumeKeepsEveryFileAndTakesTheTimeLeft) {
    writeSampleBank(6);
    writeEarlierWork(" 3125 \r\n");
    const auto before = snapshot(drive.root());
    // The password is given in capitals, so the continue password must be accepted in any case.
    secondLogin(QStringLiteral("QZT"));
    click(login().Command2);
    auto after = snapshot(drive.root());
    // Only the examination's claim comes, beside the folder (see form2_claim_test.cpp).
    EXPECT_EQ(after.erase(drive.host(QStringLiteral("C:\\WEXAM\\.26010005.claim"))), 1u);
    EXPECT_EQ(after, before);
    EXPECT_EQ(state().TimeLeft, 3125);
    // The 3125 seconds read from tovo.tim show as 52分5秒 and 52:05.
    expectHandedOver(QStringLiteral("52分5秒"), QStringLiteral("52:05"));
}

TEST_F(LoginDraw, DrawAfreshWipesTheEarlierWorkAndResetsTheTime) {
    writeSampleBank(6);
    writeEarlierWork(" 3125 \r\n");
    drive.writeFile(kFolder5 + QStringLiteral("\\extra\\notes.txt"), "notes");
    // The extra folder is made non-writable so that wiping it needs its mode changed first.
    QFile::setPermissions(drive.host(kFolder5 + QStringLiteral("\\extra")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    secondLogin(QStringLiteral("Jud"));
    click(login().Command2);
    EXPECT_FALSE(drive.exists(kFolder5 + QStringLiteral("\\extra")));
    // A fresh paper replaces the earlier form, and the time file is reset to 5400.
    EXPECT_NE(drive.readFile(kFolder5 + QStringLiteral("\\sjt1.frm")),
              QByteArray("my own form\r\n"));
    EXPECT_TRUE(drive.exists(kFolder5 + QStringLiteral("\\WARN\\sjt1.vbp")));
    EXPECT_EQ(drive.readFile(kFolder5 + QStringLiteral("\\tovo.tim")), QByteArray(" 5400 \r\n"));
    expectHandedOver(QStringLiteral("90分0秒"), QStringLiteral("90:00"));
}

TEST_F(LoginDraw, ResumeWithoutAUsableTimeFileStaysAtThePasswordStep) {
    for (const QByteArray& timeFile : {QByteArray(), QByteArray("abc\r\n")}) {
        // The trace calls the empty case missing. The abc case is a time file that holds no
        // number.
        SCOPED_TRACE(timeFile.isEmpty() ? "missing" : "unreadable");
        writeSampleBank(6);
        writeEarlierWork(timeFile);
        const auto before = snapshot(drive.root());
        secondLogin(QStringLiteral("qzt"));
        messages().clear();
        click(login().Command2);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].title, QStringLiteral("Quorvane_登录提示"));
        EXPECT_EQ(messages()[0].icon, MsgIcon::Critical);
        // The error names the full path of the time file.
        EXPECT_TRUE(messages()[0].text.contains(kFolder5 + QStringLiteral("\\tovo.tim")));
        EXPECT_EQ(snapshot(drive.root()), before);
        Form2& form = login();
        EXPECT_FALSE(Forms::isLoaded<Form3>());
        EXPECT_EQ(form.Command2->text(), QStringLiteral("密码验证"));
        EXPECT_FALSE(form.Frame5->isHidden());
        EXPECT_TRUE(form.TxtKey->text().isEmpty());
        EXPECT_TRUE(form.ImgWait->isHidden());
        // The proctor may still choose a fresh draw.
        form.TxtKey->setText(QStringLiteral("jud"));
        // The first click checks jud at the password step, and the second runs the fresh draw.
        click(form.Command2);
        click(form.Command2);
        expectHandedOver(QStringLiteral("90分0秒"), QStringLiteral("90:00"));
        messages().clear();
        Forms::destroyAll();
        ExamState::get().BankConn.reset();
        QDir(drive.host(QStringLiteral("C:\\WEXAM"))).removeRecursively();
    }
}

TEST_F(LoginDraw, ContinuePasswordOfAnEarlierTicketDoesNotResumeAnother) {
    // Only sets 4 and 5 get records, and only set 5 has earlier work.
    writeSampleBank({4, 5}, 6);
    writeEarlierWork(" 3125 \r\n");
    secondLogin(QStringLiteral("qzt"));
    // Going back to ticket entry must drop the qzt typed for set 5. Ticket 4 has no folder and
    // reaches the draw with a fresh time of 5400.
    click(login().Command3);  // 重输考号
    confirmTicket(ticketFor(4));
    ASSERT_EQ(login().Command2->text(), QStringLiteral("抽取试题"));
    click(login().Command2);
    EXPECT_FALSE(Forms::isLoaded<Form2>());
    EXPECT_EQ(state().TimeLeft, 5400);
    EXPECT_EQ(drive.readFile(QStringLiteral("C:\\WEXAM\\26010004\\tovo.tim")),
              QByteArray(" 5400 \r\n"));
}

TEST_F(LoginDraw, ShortTicketDrawsTheSetItWasCheckedFor) {
    writeSampleBank(6);
    // A 4-character ticket still selects set 5. The folder name joins the ticket's first four and
    // last four characters: A005 gives A005A005, and 2601999988880005 gives 26010005.
    confirmTicket(QStringLiteral("A005"));
    EXPECT_EQ(state().SetNo, 5);
    click(login().Command2);
    EXPECT_FALSE(Forms::isLoaded<Form2>());
    EXPECT_TRUE(drive.exists(QStringLiteral("C:\\WEXAM\\A005A005\\sjt1.frm")));
    EXPECT_TRUE(state().QuestionRtf1.contains(QStringLiteral("item 501")));
}

TEST_F(LoginDraw, MissingRecordIsReportedBeforeAnyFileIsTouched) {
    std::vector<BankRecord> records = sampleBank({5}, 6);
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const BankRecord& r) { return r.key == 504; }),
                  records.end());
    writeBankRecords(records);
    writeEarlierWork(" 3125 \r\n");
    const auto before = snapshot(drive.root());
    secondLogin(QStringLiteral("jud"));
    messages().clear();
    click(login().Command2);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, QStringLiteral("Quorvane_登录提示"));
    EXPECT_EQ(messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(messages()[0].text.contains(QStringLiteral("504")));
    // The message names both the record key and the set and question it belongs to.
    EXPECT_TRUE(messages()[0].text.contains(QStringLiteral("第5套试题第4题")));
    // Checked before any file changes: the earlier work, tovo.tim included, stays exactly as it
    // was.
    EXPECT_EQ(snapshot(drive.root()), before);
    expectStillAtTheDraw();
}

TEST_F(LoginDraw, FailingExamFileLeavesNoPaperToResume) {
    std::vector<BankRecord> records = sampleBank({5}, 6);
    for (BankRecord& record : records) {
        if (record.key == 503)
            record.fields[QStringLiteral("图片文件")] = QStringLiteral("gone.bmp/p.bmp");
    }
    writeBankRecords(records);
    confirmTicket(ticketFor(5));
    messages().clear();
    click(login().Command2);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, QStringLiteral("Quorvane_登录提示"));
    EXPECT_EQ(messages()[0].icon, MsgIcon::Critical);
    // The failure names the question whose file failed and the missing path part. It must be in
    // Chinese only.
    EXPECT_TRUE(messages()[0].text.contains(QStringLiteral("第5套试题第3题")));
    EXPECT_TRUE(messages()[0].text.contains(QStringLiteral("gone.bmp")));
    // Chinese reasons only, no words of the teachers' tool.
    EXPECT_TRUE(messages()[0].text.contains(QStringLiteral("找不到文件")));
    EXPECT_FALSE(messages()[0].text.contains(QStringLiteral("not found")));
    EXPECT_FALSE(messages()[0].text.contains(QStringLiteral("set 5")));
    // No time file may be left, so a later login cannot resume a half-written paper.
    EXPECT_FALSE(drive.exists(kFolder5 + QStringLiteral("\\tovo.tim")));
    expectStillAtTheDraw();
    EXPECT_FALSE(Forms::isLoaded<Form4>());
}

}  // namespace
}  // namespace qv::test
