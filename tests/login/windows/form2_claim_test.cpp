/*
 * Drives the login window for set 5 while a claim file named .26010005.claim, beside the student
 * folder in C:\WEXAM, records which program holds that folder. A live claim is refused: one from
 * another machine, or one from a running local helper process. It is refused at ticket
 * confirmation or at the draw click, and the drive is left exactly as it was. A claim left by a
 * dead local process is taken over and the resume goes on. The test's own draw writes its claim
 * beside the folder, and the program-end handlers remove it. A draw that fails leaves no claim
 * behind. LoginClaim adds helpers that write earlier work, start the holding process and check the
 * refusal screen.
 */
#include "login_fixture.h"

#include "examination/windows/form3_notice.h"
#include "platform/program_end.h"
#include "support/holder_process.h"
#include "teacher/bank_store.h"

#include <memory>

namespace qv::test {
namespace {

const QString kFolder5 = QStringLiteral("C:\\WEXAM\\26010005");
const QString kClaim5 = QStringLiteral("C:\\WEXAM\\.26010005.claim");

// This identity names a host other than this one. A claim written with it is expected to be
// refused with lab-pc-17 named as the place of the examination.
const ProcessIdentity kOtherMachine{QStringLiteral("lab-pc-17"), QStringLiteral("0123456789abcdef"),
                                    QStringLiteral("boot-17"), 4242, 77};

// The login of set 5 while another program may hold its folder.
class LoginClaim : public LoginFixture {
  protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // A bank of 6 sets keeps set 5 in range for every test here.
        writeSampleBank(6);
    }
    // Writing any file into the folder turns the next login into a second login that asks for the
    // proctor's password. tovo.tim holds the 3125 seconds that the resume test expects as
    // TimeLeft.
    void writeEarlierWork() {
        drive.writeFile(kFolder5 + QStringLiteral("\\sjt1.frm"), "my own form\r\n");
        drive.writeFile(kFolder5 + QStringLiteral("\\mine.txt"), "my notes\r\n");
        drive.writeFile(kFolder5 + QStringLiteral("\\tovo.tim"), " 3125 \r\n");
    }
    // A program that runs here holds the folder; it lets go when the test ends.
    void claimByRunningProgram() {
        // The exam root must exist before the helper starts, because the claim is written there
        // beside the folder.
        QDir().mkpath(drive.host(QStringLiteral("C:\\WEXAM")));
        holder = std::make_unique<HolderProcess>(
            QStringList{QStringLiteral("claim"), drive.host(kFolder5)});
        holder->send("take");
        // Waiting for the "claimed" reply makes sure the claim exists before the test confirms the
        // ticket.
        ASSERT_EQ(holder->nextLine(), QByteArray("claimed"));
    }
    void secondLoginWith(const QString& password) {
        // The password step is asserted first, so this helper only fits when the folder already
        // exists.
        confirmTicket(ticketFor(5));
        ASSERT_EQ(login().Command2->text(), QStringLiteral("密码验证"));
        login().TxtKey->setText(password);
        click(login().Command2);
        ASSERT_EQ(login().Command2->text(), QStringLiteral("抽取试题"));
    }
    bool claimIsMine() {
        const ProcessIdentity me = ProcessIdentity::current();
        // The pid is matched with a newline on both sides, so pid 42 cannot match a claim line
        // reading pid=4242.
        return drive.readFile(kClaim5).contains("\npid=" + QByteArray::number(me.pid) + "\n");
    }
    // The last message is the refusal, and the login is back at the ticket entry.
    void expectRefusedNaming(const QString& where) {
        // Checked first because back() on an empty list would be undefined.
        ASSERT_FALSE(messages().empty());
        const MessageRequest& refusal = messages().back();
        EXPECT_EQ(refusal.title, QStringLiteral("Quorvane_登录提示"));
        EXPECT_EQ(refusal.buttons, MsgButtons::Ok);
        EXPECT_EQ(refusal.icon, MsgIcon::Exclamation);
        // Beyond the ticket, the text must name where the examination runs (the where argument)
        // and say that drawing or continuing here is refused.
        EXPECT_TRUE(refusal.text.startsWith(QStringLiteral("准考证号 2601999988880005 的考试正在")))
            << refusal.text.toStdString();
        EXPECT_TRUE(refusal.text.contains(where)) << refusal.text.toStdString();
        EXPECT_TRUE(refusal.text.contains(QStringLiteral("不能在这里抽题或继续考试")));
        Form2& form = login();
        // Being refused puts the window back at ticket entry: step captions are reset, the ticket
        // box shows again and the typed password is cleared.
        EXPECT_EQ(form.Command2->text(), QStringLiteral("考号验证"));
        EXPECT_EQ(form.Command3->text(), QStringLiteral("退出登录"));
        EXPECT_FALSE(form.TxtID->isHidden());
        EXPECT_TRUE(form.LblID->isHidden());
        EXPECT_TRUE(form.Frame5->isHidden());
        EXPECT_TRUE(form.ImgWait->isHidden());
        EXPECT_TRUE(form.TxtKey->text().isEmpty());
        EXPECT_FALSE(Forms::isLoaded<Form3>());
    }

    // Owning the helper keeps its claim alive until reset() or the end of the fixture.
    std::unique_ptr<HolderProcess> holder;
};

TEST_F(LoginClaim, AnExaminationRunningElsewhereIsRefusedAtTheConfirmation) {
    // The four rounds cross a first or second login with a claim held by a live process here or by
    // a claim file from another machine.
    for (const bool folderExists : {true, false}) {
        for (const bool onThisMachine : {false, true}) {
            SCOPED_TRACE(
                QStringLiteral("%1 login, held %2")
                    .arg(folderExists ? "second" : "first", onThisMachine ? "here" : "elsewhere")
                    .toStdString());
            if (folderExists) writeEarlierWork();
            if (onThisMachine) {
                claimByRunningProgram();
            } else {
                drive.writeFile(kClaim5, claimText(kOtherMachine));
            }
            const auto before = snapshot(drive.root());
            confirmTicket(ticketFor(5));
            // Only the confirmation and the refusal appear. For a second login the refusal comes
            // instead of the password prompt.
            ASSERT_EQ(messages().size(), 2u) << ::testing::PrintToString(messages());
            expectRefusedNaming(
                onThisMachine
                    ? QStringLiteral("本机的另一个考试程序中进行(进程 %1)").arg(holder->pid())
                    : QStringLiteral("正在计算机 lab-pc-17 上进行"));
            if (!onThisMachine) {
                EXPECT_TRUE(messages().back().text.contains(kClaim5));
            }
            // The snapshot includes the claim file, so the refusal neither removes nor rewrites
            // another program's claim.
            EXPECT_EQ(snapshot(drive.root()), before);  // the claim too

            // Each round releases the holder and clears messages, windows and the exam root, so
            // the next round starts with no folder and no claim.
            holder.reset();
            messages().clear();
            Forms::destroyAll();
            QDir(drive.host(QStringLiteral("C:\\WEXAM"))).removeRecursively();
        }
    }
}

TEST_F(LoginClaim, AClaimThatComesBeforeTheDrawStopsItAndKeepsEverything) {
    // An empty password is a first login that reaches the draw directly. jud and qzt reach it
    // through the password step with earlier work present.
    for (const QString& password : {QString(), QStringLiteral("jud"), QStringLiteral("qzt")}) {
        SCOPED_TRACE(password.isEmpty() ? "first login" : password.toStdString());
        if (!password.isEmpty()) writeEarlierWork();
        confirmTicket(ticketFor(5));
        if (!password.isEmpty()) {
            login().TxtKey->setText(password);
            click(login().Command2);
        }
        ASSERT_EQ(login().Command2->text(), QStringLiteral("抽取试题"));
        // Another machine claims the folder while the proctor is still here.
        drive.writeFile(kClaim5, claimText(kOtherMachine));
        const auto before = snapshot(drive.root());
        click(login().Command2);
        expectRefusedNaming(QStringLiteral("lab-pc-17"));
        EXPECT_EQ(snapshot(drive.root()), before);
        // On a first login, the refused draw leaves no folder behind. With earlier work, the
        // folder stays.
        EXPECT_EQ(password.isEmpty(), !drive.exists(kFolder5));

        messages().clear();
        Forms::destroyAll();
        QDir(drive.host(QStringLiteral("C:\\WEXAM"))).removeRecursively();
    }
}

TEST_F(LoginClaim, AClaimLeftByACrashHereIsTakenOverAndTheResumeWorks) {
    writeEarlierWork();
    ProcessIdentity crashed;
    {
        // The helper is given a path that does not exist, so it claims nothing. Its identity is
        // kept and it is killed, which yields a pid from this machine that no longer runs.
        HolderProcess gone({QStringLiteral("claim"), QStringLiteral("/nonexistent/x")});
        crashed = gone.identity();
        gone.kill();
    }
    drive.writeFile(kClaim5, claimText(crashed));
    const QByteArray form = drive.readFile(kFolder5 + QStringLiteral("\\sjt1.frm"));
    secondLoginWith(QStringLiteral("qzt"));
    click(login().Command2);
    EXPECT_FALSE(Forms::isLoaded<Form2>());
    EXPECT_TRUE(Forms::isLoaded<Form3>());
    EXPECT_EQ(state().TimeLeft, 3125);
    // Taking over the dead claim adds no message of its own.
    ASSERT_EQ(messages().size(), 2u);  // the confirmation and "二次登录", nothing about the claim
    // Resuming keeps the earlier form byte for byte.
    EXPECT_EQ(drive.readFile(kFolder5 + QStringLiteral("\\sjt1.frm")), form);
    EXPECT_TRUE(drive.exists(kFolder5 + QStringLiteral("\\mine.txt")));
    // The claim is rewritten with this process's pid.
    EXPECT_TRUE(claimIsMine());
}

TEST_F(LoginClaim, TheDrawHoldsTheFolderFromBesideItUntilTheProgramEnds) {
    drawFresh(5);
    ASSERT_FALSE(Forms::isLoaded<Form2>());
    EXPECT_TRUE(claimIsMine());
    // A claim held by this very process does not count as a holder of the folder.
    EXPECT_EQ(studentFolderHolder(kFolder5), std::nullopt);  // its own claim refuses nothing
    // Every entry inside the folder, hidden ones included, is read to prove that the claim text
    // lies only beside the folder.
    QDirIterator inside(drive.host(kFolder5),
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
    while (inside.hasNext()) {
        const QString path = inside.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(file.readAll().contains("quorvane claim")) << path.toStdString();
        }
    }
    // Running the program-end handlers must delete the claim file.
    runProgramEndHandlers();
    EXPECT_FALSE(drive.exists(kClaim5));
}

TEST_F(LoginClaim, ADrawThatFailsGivesTheFolderBack) {
    // A resume without a time file goes back to the password step.
    drive.writeFile(kFolder5 + QStringLiteral("\\sjt1.frm"), "my own form\r\n");
    secondLoginWith(QStringLiteral("qzt"));
    click(login().Command2);
    // Without tovo.tim the resume goes back to the password step, and any claim taken for it must
    // be gone.
    ASSERT_EQ(login().Command2->text(), QStringLiteral("密码验证"));
    EXPECT_FALSE(drive.exists(kClaim5));

    // A fresh draw whose exam files cannot all be written stays at the draw.
    Forms::destroyAll();
    std::vector<BankRecord> records = sampleBank({5}, 6);
    for (BankRecord& record : records) {
        if (record.key == 503)
            record.fields[QStringLiteral("图片文件")] = QStringLiteral("gone.bmp/p.bmp");
    }
    writeBankRecords(records);
    // Dropping the open connection makes the next login open the bank again and read the changed
    // record.
    ExamState::get().BankConn.reset();
    secondLoginWith(QStringLiteral("jud"));
    messages().clear();
    click(login().Command2);
    // The message list was cleared just before the click, so the single Critical message is the
    // draw's failure. No claim may remain after it.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(drive.exists(kClaim5));
}

}  // namespace
}  // namespace qv::test
