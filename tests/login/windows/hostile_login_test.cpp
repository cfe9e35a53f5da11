// The login against a bank whose set count it cannot draw, and against what a student can leave
// in the folder of an earlier examination.
#include "login_draw_fixture.h"

#include "login/login_texts.h"
#include "support/hostile_files.h"
#include "teacher/bank_store.h"

#include <unistd.h>

namespace qv::test {
namespace {

TEST_F(LoginDraw, ASetCountOutsideTheDrawableRangeIsRefusedWithoutAFolder) {
    struct Row {
        int lastKey;
        int count;
        QString ticket;
    };
    const Row rows[] = {
        {2147483647, 21474836, ticketFor(5)},
        {32805, 328, QStringLiteral("2601999988880328")},
        {99, 0, ticketFor(5)},
        {-501, -5, ticketFor(5)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lastKey);
        std::vector<BankRecord> records = sampleBank({5}, 6);
        BankRecord last = records.back();
        last.key = row.lastKey;
        records.push_back(last);
        writeBankRecords(records);
        const auto before = snapshot(drive.root());
        login().TxtID->setText(row.ticket);
        answer(MsgResult::Yes);
        click(login().Command2);
        ASSERT_EQ(messages().size(), 1u) << ::testing::PrintToString(messages());
        EXPECT_EQ(messages()[0], login_messages::badSetCount(row.count));
        EXPECT_TRUE(messages()[0].text.contains(QString::number(row.count)));
        EXPECT_EQ(login().Command2->text(), QStringLiteral("考号验证"));
        EXPECT_EQ(state().SetCount, 0);
        EXPECT_EQ(snapshot(drive.root()), before);
        EXPECT_FALSE(drive.exists(QStringLiteral("C:\\WEXAM")));
        messages().clear();
        scripted.dialogs.messageAnswers.clear();
        Forms::destroyAll();
        ExamState::get().BankConn.reset();
    }
}

// The folder of an earlier examination holds a hard link to a read-only file elsewhere, links
// to a file and a folder elsewhere, and a pipe: drawing afresh wipes them and changes nothing
// they point to.
TEST_F(LoginDraw, DrawingAfreshChangesNothingTheOldFolderPointsTo) {
    writeSampleBank(6);
    writeEarlierWork(" 3125 \r\n");
    drive.writeFile(QStringLiteral("C:\\elsewhere\\shared.frm"), "shared");
    drive.writeFile(QStringLiteral("C:\\elsewhere\\folder\\kept.txt"), "kept");
    const QString elsewhere = drive.host(QStringLiteral("C:\\elsewhere"));
    const QString folder = drive.host(kFolder5);
    QFile::setPermissions(elsewhere + QStringLiteral("/shared.frm"), QFileDevice::ReadOwner);
    ASSERT_EQ(::link(QFile::encodeName(elsewhere + QStringLiteral("/shared.frm")).constData(),
                     QFile::encodeName(folder + QStringLiteral("/sjt2.frm")).constData()),
              0);
    ASSERT_TRUE(
        QFile::link(elsewhere + QStringLiteral("/folder"), folder + QStringLiteral("/sub")));
    ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/shared.frm"),
                            folder + QStringLiteral("/WARN/sjt2.frm")));
    ASSERT_TRUE(makeFifo(folder + QStringLiteral("/in.txt")));
    const auto before = treeState(elsewhere);
    secondLogin(QStringLiteral("jud"));
    EXPECT_TRUE(finishesWithoutWaitingOn(folder + QStringLiteral("/in.txt"),
                                         [&] { click(login().Command2); }));
    expectHandedOver(QStringLiteral("90分0秒"), QStringLiteral("90:00"));
    EXPECT_EQ(treeState(elsewhere), before);
    EXPECT_FALSE(drive.exists(kFolder5 + QStringLiteral("\\sub")));
    EXPECT_EQ(drive.readFile(kFolder5 + QStringLiteral("\\tovo.tim")), QByteArray(" 5400 \r\n"));
}

// A time file that is huge, a pipe or a link is no time to resume with: the proctor is told at
// once, as for a missing one, and nothing changes.
TEST_F(LoginDraw, AHostileTimeFileIsToldAtOnceAndChangesNothing) {
    const QString timeFile = drive.host(kFolder5) + QStringLiteral("/tovo.tim");
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"sparse 2 GiB", [&] { ASSERT_TRUE(makeSparseFile(timeFile, 2LL << 30)); }},
        {"pipe", [&] { ASSERT_TRUE(makeFifo(timeFile)); }},
        {"link to an endless kernel file",
         [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), timeFile)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSampleBank(6);
        writeEarlierWork(QByteArray());
        c.make();
        const auto before = treeState(drive.root());
        secondLogin(QStringLiteral("qzt"));
        messages().clear();
        EXPECT_TRUE(finishesWithoutWaitingOn(timeFile, [&] { click(login().Command2); }));
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_TRUE(messages()[0].text.contains(kFolder5 + QStringLiteral("\\tovo.tim")));
        EXPECT_EQ(login().Command2->text(), QStringLiteral("密码验证"));
        EXPECT_EQ(treeState(drive.root()), before);
        messages().clear();
        Forms::destroyAll();
        ExamState::get().BankConn.reset();
        QDir(drive.host(QStringLiteral("C:\\WEXAM"))).removeRecursively();
    }
}

}  // namespace
}  // namespace qv::test
