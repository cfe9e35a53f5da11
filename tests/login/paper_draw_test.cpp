/*
 * Runs drawPaper without a window against a bank of six sets. The exam state is set up as the
 * login leaves it for set 5 and folder C:\WEXAM\26010005. Each test plants earlier work (a form
 * and, optionally, a time file), then checks the folder contents, TimeLeft, the question texts and
 * the folder claim after a fresh draw or a resume. TimeLeft starts at 1234 so that a test can tell
 * whether the draw set it. The last test checks step captions and which typed passwords allow a
 * second login.
 */
#include "login/paper_draw.h"
#include "exam/question_bank.h"
#include "exam/student_folder.h"
#include "login/exam_claim.h"
#include "login/login_steps.h"
#include "login_bank_fixture.h"
#include "platform/folder_claim.h"
#include "platform/paths.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

const QString kFolder = QStringLiteral("C:\\WEXAM\\26010005");

// The draw alone, with no window: the exam state as the login leaves it for set 5.
class PaperDraw : public LoginBankFixture {
  protected:
    void SetUp() override {
        LoginBankFixture::SetUp();
        writeSampleBank(6);
        state().BankConn = openBankInDataDir(kDataDir);
        state().SetNo = 5;
        state().TicketNo = QStringLiteral("2601999988880005");
        state().StudentDir = kFolder;
        state().TimeLeft = 1234;
    }
    QString host() const { return drive.host(kFolder); }
    // The folder counts as claimed while the claim file that claimFileFor names for the host
    // folder exists.
    bool claimed() const { return QFileInfo::exists(claimFileFor(host())); }
    void writeEarlierWork(const QByteArray& timeFile) {
        drive.writeFile(kFolder + QStringLiteral("\\sjt1.frm"), "my own form\r\n");
        // An empty timeFile writes no time file at all, which is the case of a resume with nothing
        // to read.
        if (!timeFile.isEmpty()) drive.writeFile(kFolder + QStringLiteral("\\tovo.tim"), timeFile);
    }
};

// A fresh draw ignores the earlier time of 100. It sets 5400, rewrites tovo.tim, and replaces the
// student's form with set 5's form both in the folder and in WARN. It also fills the question
// texts.
TEST_F(PaperDraw, AFreshDrawWritesThePaperThenTheTimeAndClaimsTheFolder) {
    writeEarlierWork(" 100 \r\n");
    EXPECT_EQ(drawPaper(state(), false).outcome, DrawResult::Outcome::Drawn);
    EXPECT_EQ(state().TimeLeft, 5400);
    EXPECT_EQ(drive.readFile(kFolder + QStringLiteral("\\tovo.tim")), QByteArray(" 5400 \r\n"));
    EXPECT_TRUE(drive.readFile(kFolder + QStringLiteral("\\sjt1.frm")).contains("set 5"));
    EXPECT_TRUE(drive.readFile(kFolder + QStringLiteral("\\WARN\\sjt1.frm")).contains("set 5"));
    EXPECT_FALSE(state().QuestionRtf1.isEmpty());
    EXPECT_FALSE(state().QuestionRtf3.isEmpty());
    EXPECT_TRUE(claimed());
}

TEST_F(PaperDraw, AResumeTakesTheTimeLeftAndTouchesNothing) {
    writeEarlierWork(" 3125 \r\n");
    const auto before = snapshot(host());
    EXPECT_EQ(drawPaper(state(), true).outcome, DrawResult::Outcome::Drawn);
    EXPECT_EQ(state().TimeLeft, 3125);
    EXPECT_EQ(snapshot(host()), before);
    EXPECT_FALSE(state().QuestionRtf2.isEmpty());
    EXPECT_TRUE(claimed());
}

// The proctor is told while the folder is still held; the caller gives it back afterwards.
TEST_F(PaperDraw, AResumeWithoutATimeFileChangesNothingAndKeepsTheClaimForTheCaller) {
    // An absent time file, text that is no number and a value outside int16_t all give
    // NoTimeToResume.
    for (const QByteArray& timeFile :
         {QByteArray(), QByteArray("no number\r\n"), QByteArray(" 99999 \r\n")}) {
        SCOPED_TRACE(timeFile.constData());
        QDir(host()).removeRecursively();
        writeEarlierWork(timeFile);
        const auto before = snapshot(host());
        EXPECT_EQ(drawPaper(state(), true).outcome, DrawResult::Outcome::NoTimeToResume);
        EXPECT_EQ(state().TimeLeft, 1234);
        EXPECT_TRUE(state().QuestionRtf1.isEmpty());
        EXPECT_EQ(snapshot(host()), before);
        EXPECT_TRUE(claimed());
        // The claim is released here, as the caller would do, so the next round starts with a free
        // folder.
        releaseStudentFolder();
    }
}

TEST_F(PaperDraw, AMissingRecordLeavesTheFolderAsItWasAndFree) {
    std::vector<BankRecord> records = sampleBank({4, 5}, 6);
    // Removing key 503, item 3 of set 5, makes every draw for set 5 fail on a missing record.
    std::erase_if(records, [](const BankRecord& r) { return r.key == 503; });
    // The open connection is dropped before the bank file is rewritten and then opened again.
    state().BankConn.reset();
    writeBankRecords(records);
    state().BankConn = openBankInDataDir(kDataDir);
    writeEarlierWork(" 3125 \r\n");
    const auto before = snapshot(host());
    // Both a fresh draw and a resume must throw without changing any file and without leaving the
    // folder claimed.
    for (const bool resume : {false, true}) {
        EXPECT_ANY_THROW(drawPaper(state(), resume));
        EXPECT_EQ(snapshot(host()), before);
        EXPECT_FALSE(claimed());
    }
}

TEST(LoginSteps, CaptionsAndSecondLoginPasswords) {
    EXPECT_EQ(stepCaption(LoginStep::CheckTicket), QStringLiteral("考号验证"));
    EXPECT_EQ(stepCaption(LoginStep::CheckPassword), QStringLiteral("密码验证"));
    EXPECT_EQ(stepCaption(LoginStep::DrawPaper), QStringLiteral("抽取试题"));
    EXPECT_EQ(otherButtonCaption(LoginStep::CheckTicket), QStringLiteral("退出登录"));
    EXPECT_EQ(otherButtonCaption(LoginStep::CheckPassword), QStringLiteral("重输考号"));
    EXPECT_EQ(otherButtonCaption(LoginStep::DrawPaper), QStringLiteral("重输考号"));
    // Passwords match regardless of letter case. A leading blank, any other text or nothing at all
    // is refused.
    const std::pair<QString, SecondLogin> passwords[] = {
        {QStringLiteral("jud"), SecondLogin::Redraw},
        {QStringLiteral("JUD"), SecondLogin::Redraw},
        {QStringLiteral("qzt"), SecondLogin::Resume},
        {QStringLiteral("QzT"), SecondLogin::Resume},
        {QStringLiteral(" qzt"), SecondLogin::Refused},
        {QStringLiteral("+++"), SecondLogin::Refused},
        {QString(), SecondLogin::Refused},
    };
    for (const auto& [typed, choice] : passwords) {
        EXPECT_EQ(secondLoginByPassword(typed), choice) << typed.toStdString();
    }
}

}  // namespace
}  // namespace qv::test
