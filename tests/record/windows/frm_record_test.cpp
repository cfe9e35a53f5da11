/*
 * Tests the practice record window FrmRecord on a record that holds three gradings. The window is
 * shown through showRecord, and its table, detail text, chart, export and delete actions are
 * inspected. ScriptedDialogs stands in for the message and save dialogs, so answers are queued
 * ahead and every shown dialog is recorded. TearDown destroys all forms so each test gets a fresh
 * window.
 */
#include "record/windows/frm_record_practice_record.h"

#include "support/qstring_print.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// The last item's score also sets the minute of gradedAt, so a higher score is a newer grading.
// Totals are 70 plus the score.
Grading grading(int total7) {
    Grading g;
    g.gradedAt = QDateTime(QDate(2026, 12, 13), QTime(8, total7, 0));
    g.ticket = QStringLiteral("2601999988880002");
    g.studentName = QStringLiteral("模拟2");
    g.setNo = 2;
    g.timeLeft = 3000;
    g.points = {15, 15, 20, 20, total7};
    g.notes = QStringLiteral("   第三(1)题 信息:\r\nout5.txt程序结果错误!\r\n");
    g.detail = QStringLiteral("三、1 out5.txt\n  期望  1·2·3↵\n  结果  1·2↵\n");
    return g;
}

class RecordWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // Adds three gradings whose totals are 70, 82 and 100, oldest first.
        for (int points : {0, 12, 30}) record.add(grading(points));
    }
    void TearDown() override { Forms::destroyAll(); }
    // An empty problem text means nothing went wrong while saving the grading.
    FrmRecord& shown(const QString& problem = QString()) {
        FrmRecord& w = Forms::get<FrmRecord>();
        w.showRecord(record, problem);
        return w;
    }

    QTemporaryDir home;
    // Declared after home, so the temporary folder exists before the record is built in it.
    PracticeRecord record{home.path() + QStringLiteral("/quorvane")};
    ScopedScriptedDialogs boxes;
    ScriptedDialogs& dialogs = boxes.dialogs;
};

TEST_F(RecordWindow, ShowsTheAttemptsNewestFirstAndTheChosenOnesDetail) {
    FrmRecord& w = shown();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("练习记录"));
    EXPECT_FALSE(w.LblProblem->isVisibleTo(&w));
    ASSERT_EQ(w.TblAttempts->rowCount(), 3);
    // Newest first puts total 100 in row 0 and 70 in row 2. Column 6 holds the total.
    EXPECT_EQ(w.TblAttempts->item(0, 6)->text(), QStringLiteral("100"));
    EXPECT_EQ(w.TblAttempts->item(2, 6)->text(), QStringLiteral("70"));
    // timeLeft 3000 gives 5400-3000=2400 seconds used, shown as 40:00.
    EXPECT_EQ(w.TblAttempts->item(0, 7)->text(), QStringLiteral("40:00"));
    std::vector<Attempt> attempts = record.attempts();
    for (Attempt& a : attempts) record.loadDetail(a);
    // The first row starts out selected, so its full text fills the detail view.
    EXPECT_EQ(w.TxtDetail->toPlainText(), attemptText(attempts[0]));
    EXPECT_TRUE(w.TxtDetail->font().fixedPitch());
    w.TblAttempts->selectRow(2);
    EXPECT_EQ(w.TxtDetail->toPlainText(), attemptText(attempts[2]));
    // The chart gets its totals oldest first.
    EXPECT_EQ(w.Chart->summary().totals, (std::vector<int>{70, 82, 100}));
    // Every control stays inside the window.
    for (const QWidget* control : w.findChildren<QWidget*>()) {
        if (control->parentWidget() != &w || control->isHidden()) continue;
        EXPECT_TRUE(w.rect().contains(control->geometry())) << control->metaObject()->className();
    }
}

TEST_F(RecordWindow, ExportsTheRecordAsCsvWhereTheStudentSays) {
    FrmRecord& w = shown();
    // No save path is queued, so the save dialog counts as cancelled, and no message may follow.
    w.CmdExport->click();  // cancelled: nothing written, nothing said
    EXPECT_EQ(dialogs.saves.size(), 1u);
    EXPECT_TRUE(dialogs.messages.empty());
    const QString path = home.path() + QStringLiteral("/导出.csv");
    dialogs.savePaths.push_back(path);
    w.CmdExport->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), recordCsv(record.attempts()));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains(path));
    // A place that cannot be written is said, and the window stays.
    dialogs.savePaths.push_back(home.path() + QStringLiteral("/no/such/folder/x.csv"));
    // The folder does not exist, so the write fails, and the window shows an exclamation message
    // that starts with 无法写入.
    w.CmdExport->click();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.startsWith(QStringLiteral("无法写入")));
    EXPECT_EQ(dialogs.messages[1].icon, MsgIcon::Exclamation);
}

TEST_F(RecordWindow, DeletesEverythingOnlyAfterAYes) {
    FrmRecord& w = shown();
    dialogs.answer(MsgResult::No);
    w.CmdDelete->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::YesNo);
    // The second button, No, is the default, so pressing Enter cannot delete.
    EXPECT_EQ(dialogs.messages[0].defaultButton, 2);
    EXPECT_EQ(record.attempts().size(), 3u);
    dialogs.answer(MsgResult::Yes);
    w.CmdDelete->click();
    // After a Yes, the record, table, detail text and chart are all empty, and both buttons are
    // disabled.
    EXPECT_TRUE(record.attempts().empty());
    EXPECT_EQ(w.TblAttempts->rowCount(), 0);
    EXPECT_TRUE(w.TxtDetail->toPlainText().isEmpty());
    EXPECT_FALSE(w.CmdDelete->isEnabled());
    EXPECT_FALSE(w.CmdExport->isEnabled());
    EXPECT_TRUE(w.Chart->summary().totals.empty());
}

TEST_F(RecordWindow, SaysWhatWentWrongAndStillOpens) {
    FrmRecord& w = shown(QStringLiteral("练习记录正被另一个程序使用，本次成绩没有记入。\n/x"));
    EXPECT_TRUE(w.LblProblem->isVisibleTo(&w));
    // Only the first line of the problem text is shown; the part after the newline is left out.
    EXPECT_EQ(w.LblProblem->text(),
              QStringLiteral("练习记录正被另一个程序使用，本次成绩没有记入。"));
    EXPECT_EQ(w.TblAttempts->rowCount(), 3);
    Forms::destroyAll();

    // A record that cannot be read at all.
    QTemporaryDir other;
    // The same damaged-file setup as in the record tests: 4096 bytes that are not a database.
    QFile damaged(other.path() + QStringLiteral("/quorvane/practice-record.sqlite"));
    QDir().mkpath(other.path() + QStringLiteral("/quorvane"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();
    PracticeRecord broken(other.path() + QStringLiteral("/quorvane"));
    FrmRecord& again = Forms::get<FrmRecord>();
    // Opening a damaged record still shows the window, with the damage message and an empty table.
    again.showRecord(broken, QString());
    EXPECT_TRUE(again.LblProblem->isVisibleTo(&again));
    EXPECT_TRUE(again.LblProblem->text().startsWith(QStringLiteral("练习记录文件已损坏")));
    EXPECT_EQ(again.TblAttempts->rowCount(), 0);
}

}  // namespace
}  // namespace qv::test
