/*
 * Tests PracticeRecord, which keeps gradings in one file under a given folder. Each test opens a
 * record on a fresh temporary folder, adds gradings built by grading(seed), and reads them back
 * through attempts() and loadDetail(). The tests also check how problems are reported through
 * RecordError messages: damage, locks, links, read-only folders and newer schemas. In each of
 * these cases the file on disk must be left as it was. Further tests cover the Grading arithmetic
 * and recordCsv, and one test kills a separate writer process partway through a write.
 */
#include "record/practice_record.h"

#include "platform/database.h"
#include "support/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace qv::test {
namespace {

// Builds a grading whose fields all vary with the seed, so two seeds differ in every compared
// field. The notes hold CR LF line ends and the detail holds non-ASCII marks, so a round trip
// shows that text is stored byte for byte.
Grading grading(int seed) {
    Grading g;
    g.gradedAt = QDateTime(QDate(2026, 12, 1 + seed % 28), QTime(9, seed % 60, 7));
    g.ticket = QStringLiteral("26019999888800%1").arg(seed % 100, 2, 10, QChar('0'));
    g.studentName = QStringLiteral("模拟%1").arg(seed);
    g.setNo = seed % 30 + 1;
    g.timeLeft = 5400 - seed * 60;
    g.delayed = seed % 2 == 0;
    g.resumed = seed % 3 == 0;
    // The five items, in order, have maxima of 15, 15, 20, 20 and 30, and only the second item
    // varies with the seed.
    g.points = {15, seed % 16, 20, 0, 30};
    g.notes = QStringLiteral("   第一(2)题 信息:\r\nout.txt程序结果错误!\r\n");
    g.detail = QStringLiteral("out.txt\n  期望: 1·2·3↵\n  结果: 1··2·3↵\n");
    return g;
}

// Compares every stored field one by one, so a failure names the field that differs.
void expectSame(const Grading& a, const Grading& b) {
    EXPECT_EQ(a.gradedAt, b.gradedAt);
    EXPECT_EQ(a.ticket, b.ticket);
    EXPECT_EQ(a.studentName, b.studentName);
    EXPECT_EQ(a.setNo, b.setNo);
    EXPECT_EQ(a.timeLeft, b.timeLeft);
    EXPECT_EQ(a.delayed, b.delayed);
    EXPECT_EQ(a.resumed, b.resumed);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.notes, b.notes);
    EXPECT_EQ(a.detail, b.detail);
}

// Uses lstat so that a link reports its own mode and not its target's. If the call fails, st stays
// zeroed and the result is 0.
mode_t modeOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

// Each test gets its own QTemporaryDir as home, so no state carries over between tests.
class Record : public ::testing::Test {
  protected:
    QString folder() const { return home.path() + QStringLiteral("/data/quorvane"); }
    QString file() const { return folder() + QStringLiteral("/practice-record.sqlite"); }
    QTemporaryDir home;
};

// add returns the examination id. Passing an earlier id as the second argument puts the new
// grading into that sitting instead of starting a new one.
TEST_F(Record, KeepsEveryGradingNewestFirstAndGroupsOneSitting) {
    PracticeRecord record(folder());
    const qint64 first = record.add(grading(1));
    // 返回考试, then a second hand-in: the same ticket, student and set.
    Grading again1 = grading(2);
    again1.ticket = grading(1).ticket;
    again1.studentName = grading(1).studentName;
    again1.setNo = grading(1).setNo;
    // The second hand-in reuses the first one's ticket, name and set, and passes first, so it must
    // get the same id back.
    EXPECT_EQ(record.add(again1, first), first);
    const qint64 second = record.add(grading(3));
    EXPECT_NE(second, first);

    // Another program (or the next start) reads the same.
    PracticeRecord again(folder());
    // A second PracticeRecord on the same folder reads only what the first one committed to the
    // file.
    std::vector<Attempt> attempts = again.attempts();
    ASSERT_EQ(attempts.size(), 3u);
    // The list leaves out what only the chosen attempt shows.
    EXPECT_TRUE(attempts[0].grading.notes.isEmpty());
    for (Attempt& a : attempts) again.loadDetail(a);
    expectSame(attempts[0].grading, grading(3));
    expectSame(attempts[1].grading, again1);
    expectSame(attempts[2].grading, grading(1));
    EXPECT_EQ(attempts[0].examination, second);
    EXPECT_EQ(attempts[1].examination, first);
    EXPECT_EQ(attempts[2].examination, first);
}

TEST_F(Record, TotalsTypesAndTimeUsed) {
    struct Case {
        int timeLeft;
        int used;
    };
    // Time used is 5400 minus timeLeft, clamped to the range 0 to 5400. For example, -61 gives
    // 5461, which clamps to 5400, and 9000 gives -3600, which clamps to 0.
    const Case cases[] = {{5400, 0}, {5399, 1}, {0, 5400}, {-61, 5400}, {60, 5340}, {9000, 0}};
    for (const Case& c : cases) {
        Grading g = grading(1);
        g.timeLeft = c.timeLeft;
        EXPECT_EQ(g.timeUsed(), c.used) << c.timeLeft;
    }
    // grading(7) has points {15, 7, 20, 0, 30}, so the total is 72. By type, the first two items
    // give 15+7=22, the next two give 20+0=20, and the last gives 30.
    const Grading g = grading(7);  // 15, 7, 20, 0, 30
    EXPECT_EQ(g.total(), 72);
    EXPECT_EQ(g.pointsByType(), (std::array<int, 3>{22, 20, 30}));
}

TEST_F(Record, FolderAndFilesArePrivateToTheUser) {
    PracticeRecord record(folder());
    record.add(grading(1));
    // The folder must be 0700 and the file 0600. Journal files appear only in some modes, so they
    // are checked only when they exist, and then for no group or other bits.
    EXPECT_EQ(modeOf(folder()), 0700u);
    EXPECT_EQ(modeOf(file()), 0600u);
    for (const char* journal : {"-wal", "-shm"}) {
        const QString path = file() + QString::fromLatin1(journal);
        if (QFile::exists(path)) {
            EXPECT_EQ(modeOf(path) & 0077, 0u) << journal;
        }
    }
    // A folder another tool left open to others is closed again.
    ::chmod(QFile::encodeName(folder()).constData(), 0755);
    // Only constructing the record and reading from it must be enough to tighten a folder that was
    // set to 0755 back to 0700.
    PracticeRecord again(folder());
    again.attempts();
    EXPECT_EQ(modeOf(folder()), 0700u);
}

// Each case puts a symbolic link where the folder, the file or its -wal journal would be. The add
// must fail with a message about a link.
TEST_F(Record, ALinkInPlaceOfTheFolderOrTheFileIsRefused) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.path() + QStringLiteral("/target");
    QFile(target).open(QIODevice::WriteOnly);
    struct Case {
        QString link;
        QString pointsTo;
    };
    const Case cases[] = {
        {folder(), elsewhere.path()}, {file(), target}, {file() + QStringLiteral("-wal"), target}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        // Wipes home on each round so that the earlier case's link and folders do not carry over.
        QDir(home.path()).removeRecursively();
        QDir().mkpath(QFileInfo(c.link).absolutePath());
        // When the link replaces the file, the mkpath above has already made the real folder, so
        // only the last part of the path is a link.
        ASSERT_TRUE(QFile::link(c.pointsTo, c.link));
        PracticeRecord record(folder());
        try {
            record.add(grading(1));
            ADD_FAILURE() << "written through a link";
        } catch (const RecordError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("链接"))) << error.what();
        }
        // Nothing may reach the target through the link: it stays empty, and no new file appears
        // beside it.
        EXPECT_EQ(QFileInfo(target).size(), 0);
        EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries) ==
                    QStringList{QStringLiteral("target")});
    }
}

// The file holds 4096 copies of a single byte, so it cannot be a valid database. The add must
// report damage and leave every byte of the file unchanged.
TEST_F(Record, ADamagedFileIsSaidAndKeptAsItIs) {
    QDir().mkpath(folder());
    const QByteArray garbage(4096, '\x5a');
    {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    PracticeRecord record(folder());
    try {
        record.add(grading(1));
        ADD_FAILURE() << "a damaged record was written";
    } catch (const RecordError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("练习记录文件已损坏")))
            << error.what();
    }
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), garbage);
}

TEST_F(Record, ALockedRecordIsSaidAndNothingEarlierIsLost) {
    PracticeRecord record(folder());
    record.add(grading(1));
    // A raw Connection holds an exclusive transaction, as another program would, while a second
    // PracticeRecord tries to write.
    Connection other;
    other.openWithoutKey(file());
    other.execute(QStringLiteral("begin exclusive"));
    PracticeRecord blocked(folder());
    try {
        blocked.add(grading(2));
        ADD_FAILURE() << "written under another program's lock";
    } catch (const RecordError& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("练习记录正被另一个程序使用")))
            << error.what();
    }
    // Once the lock is released, the same blocked object can write again, so a failed add leaves
    // it usable.
    other.execute(QStringLiteral("rollback"));
    other.close();
    blocked.add(grading(3));
    std::vector<Attempt> attempts = record.attempts();
    // The list holds grading(1) and grading(3); the refused grading(2) was never stored. Newest
    // first puts grading(1) at index 1.
    ASSERT_EQ(attempts.size(), 2u);
    record.loadDetail(attempts[1]);
    expectSame(attempts[1].grading, grading(1));
}

TEST_F(Record, AReadOnlyFolderIsSaidAndTheRecordStaysReadable) {
    // The superuser ignores mode bits, so the write would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    {
        PracticeRecord record(folder());
        record.add(grading(1));
    }
    // Deleting the journals leaves only the main file, which the read-only folder must still let a
    // reader open.
    QFile::remove(file() + QStringLiteral("-wal"));
    QFile::remove(file() + QStringLiteral("-shm"));
    ::chmod(QFile::encodeName(file()).constData(), 0400);
    ::chmod(QFile::encodeName(folder()).constData(), 0500);
    PracticeRecord record(folder());
    // With a 0500 folder and a 0400 file, the add must throw rather than half-write.
    EXPECT_THROW(record.add(grading(2)), RecordError);
    ::chmod(QFile::encodeName(folder()).constData(), 0700);
    ::chmod(QFile::encodeName(file()).constData(), 0600);
    PracticeRecord again(folder());
    ASSERT_EQ(again.attempts().size(), 1u);
}

// A user_version above what this code knows must make the add throw. The existing row count stays
// 1.
TEST_F(Record, ANewerSchemaIsRefusedUntouched) {
    PracticeRecord(folder()).add(grading(1));
    {
        Connection db;
        db.openWithoutKey(file());
        db.execute(QStringLiteral("pragma user_version = 99"));
    }
    PracticeRecord record(folder());
    EXPECT_THROW(record.add(grading(2)), RecordError);
    Connection db;
    db.openWithoutKey(file());
    EXPECT_EQ(db.query(QStringLiteral("select count(*) as n from gradings"))
                  .value(QStringLiteral("n"))
                  .toInt(),
              1);
}

TEST_F(Record, DeleteAllForgetsEverythingAndTheRecordGoesOn) {
    PracticeRecord record(folder());
    for (int i = 1; i <= 3; ++i) record.add(grading(i));
    // After deleteAll the same object keeps working, and a new grading is stored as the only
    // attempt.
    record.deleteAll();
    EXPECT_TRUE(record.attempts().empty());
    record.add(grading(4));
    ASSERT_EQ(record.attempts().size(), 1u);
    // The names are gone from the file itself, not only from the tables.
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Searches the raw bytes of the file for a deleted student's name. This checks that free pages
    // no longer hold the old text.
    EXPECT_FALSE(f.readAll().contains(QStringLiteral("模拟2").toUtf8()));
}

// A kill at any moment loses at most the grading being written.
TEST_F(Record, AKillWhileWritingKeepsEveryEarlierGrading) {
    // The writer adds gradings with 2000-character notes and 8000-character detail, and prints
    // "written N" after each commit. It starts a new sitting whenever i % 3 == 1.
    const QString writer = QStringLiteral(QV_BINARY_DIR "/tests/record/qv_record_writer");
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        QProcess process;
        process.start(writer, {folder(), QStringLiteral("100000")});
        ASSERT_TRUE(process.waitForStarted());
        int confirmed = 0;
        // bounded(40) yields 0 to 39, so each round kills the writer after at least 5 and at most
        // 44 confirmed gradings.
        const int target = 5 + QRandomGenerator::global()->bounded(40);
        // Stops waiting if no output arrives for ten seconds. The ASSERT_GE below then fails
        // instead of hanging.
        while (confirmed < target && process.waitForReadyRead(10000)) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line.startsWith("written ")) confirmed = line.mid(8).toInt();
            }
        }
        ASSERT_GE(confirmed, target);
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished();
        // Lines printed between the last read and the kill are drained here, so confirmed is the
        // highest count the writer reported.
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("written ")) confirmed = line.mid(8).toInt();
        }
        PracticeRecord record(folder());
        std::vector<Attempt> attempts = record.attempts();
        for (Attempt& a : attempts) record.loadDetail(a);
        // Every grading the writer saw committed is there, whole; at most one more came in
        // after the last line it printed.
        ASSERT_GE(static_cast<int>(attempts.size()), confirmed);
        // Each stored attempt is whole: the killed write either appears with all its text or not
        // at all.
        for (const Attempt& a : attempts) {
            EXPECT_EQ(a.grading.notes.size(), 2000);
            EXPECT_EQ(a.grading.detail.size(), 8000);
        }
        // The record must accept new writes after the kill, and removing the folder gives the next
        // round an empty start.
        record.add(grading(1));  // and the record goes on
        QDir(folder()).removeRecursively();
    }
}

TEST_F(Record, CsvQuotesWhatNeedsIt) {
    Attempt a;
    a.grading = grading(7);
    a.grading.studentName = QStringLiteral("王,\"小\"明");
    const QByteArray csv = recordCsv({a});
    // The output starts with a UTF-8 byte order mark, and rows end with CR LF.
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);  // header, one row, the empty text after the last CR LF
    EXPECT_EQ(lines[0], QStringLiteral("日期,准考证号,姓名,套题,基本操作,简单应用,综合应用,总分,"
                                       "剩余时间(秒),用时(秒),延时,续考"));
    // The name holds a comma and quotes, so it is wrapped in quotes and each inner quote is
    // doubled. The row shows set 7%30+1=8, type sums 22, 20, 30, total 72, timeLeft
    // 5400-7*60=4980, used 420, and 否 for both flags because 7 is neither even nor a multiple of
    // 3.
    EXPECT_EQ(lines[1], QStringLiteral("2026-12-08 09:07:07,2601999988880007,\"王,\"\"小\"\"明\","
                                       "8,22,20,30,72,4980,420,否,否"));
    EXPECT_TRUE(lines[2].isEmpty());
}

}  // namespace
}  // namespace qv::test
