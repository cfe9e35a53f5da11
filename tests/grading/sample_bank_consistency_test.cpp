/*
 * Runs the admin tool against the built sample bank for every set: it writes a fresh paper, grades
 * it as JSON, then writes the reference answers into the same folder and grades again. Before that
 * it reads every bank record to learn each item's type and expected output file name, keyed by set
 * number times 100 plus item number. The test skips when the bank file has not been built, and
 * stops when the admin program cannot be run.
 */
#include "support/admin_process.h"

#include "exam/question_bank.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

const QString kSampleBank = QStringLiteral(QV_DATA_DIR "/vb9708.mdb");
// Full marks per item, indexed by item number 1 to 5, with index 0 unused; 15+15+20+20+30 makes
// the total of 100.
const int kMaxima[] = {0, 15, 15, 20, 20, 30};

struct SampleItem {
    QString type;
    QString outputName;
};

// A nonzero exit records a failure but still parses the output; text that is not JSON gives an
// empty object, so the later checks fail instead of crashing.
QJsonObject gradeJson(const QString& dir, int setNo) {
    const AdminRun run = runOnSet({"grade"}, kSampleBank, setNo, dir, {"--json"});
    EXPECT_EQ(run.exitCode, 0) << "set " << setNo << ": " << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

// ASSERT inside a void helper returns only from the helper, so the calling test keeps running
// after a failed step and reports the failures that follow.
void runPaper(const char* step, const QString& dir, int setNo) {
    const AdminRun run = runOnSet({"paper", step}, kSampleBank, setNo, dir);
    ASSERT_EQ(run.exitCode, 0) << "paper " << step << ", set " << setNo << ": "
                               << run.err.toStdString();
}

// The sample bank must be gradable by its own answers: a fresh paper scores low, with the
// missing-output messages, and the reference answers score full marks in every item.
TEST(SampleBankConsistency, WrittenPaperIsLowAndAnswersScoreFullMarks) {
    if (!QFileInfo::exists(kSampleBank)) {
        GTEST_SKIP() << "the sample bank is not built yet (target sample_data): "
                     << kSampleBank.toStdString();
    }
    ASSERT_TRUE(QFileInfo(adminProgram()).isExecutable())
        << "build quorvane-admin first: " << adminProgram().toStdString();
    // The bank is opened only to read item metadata; the grading itself runs in the admin process.
    const std::unique_ptr<Connection> bank = openBankFile(kSampleBank);
    const int setCount = querySetCount(*bank);
    ASSERT_GT(setCount, 0);
    std::map<int, SampleItem> items;
    // For example, set 3 item 2 has key 302. A null field becomes an empty string, so an item
    // without a type is skipped by the type check below.
    for (const BankRecord& record : readAllRecords(*bank)) {
        items[record.key] = {record.fields.at(QStringLiteral("类型")).value_or(QString()),
                             record.fields.at(QStringLiteral("答文out")).value_or(QString())};
    }

    for (int setNo = 1; setNo <= setCount; ++setNo) {
        SCOPED_TRACE("set " + std::to_string(setNo));
        // Each set gets its own temporary folder, which is removed when temp goes out of scope at
        // the end of the iteration.
        QTemporaryDir temp;
        const QString dir = temp.path() + QStringLiteral("/paper");
        runPaper("write", dir, setNo);
        const QJsonObject written = gradeJson(dir, setNo);
        // toInt(100) treats a missing total as 100, so an absent field fails this check too.
        EXPECT_LT(written.value("total").toInt(100), 100);
        const QJsonArray writtenItems = written.value("items").toArray();
        ASSERT_EQ(writtenItems.size(), 5);
        for (int item = 1; item <= 5; ++item) {
            const SampleItem& sample = items[setNo * 100 + item];
            // Only items of type C or T are checked for a missing output file; items of other
            // types are skipped.
            if (sample.type != "C" && sample.type != "T") continue;
            const QJsonObject graded = writtenItems[item - 1].toObject();
            // No program has run yet, so there is no output and at most the design share.
            EXPECT_TRUE(graded.value("notes").toString().contains(
                QStringLiteral("\r\n     未生成文件 ") + sample.outputName + QStringLiteral("!")))
                << "item " << item << ": " << graded.value("notes").toString().toStdString();
            // Integer share of two fifths of the maximum: 15*2/5 = 6, 20*2/5 = 8 and 30*2/5 = 12
            // points.
            EXPECT_LE(graded.value("score").toInt(), kMaxima[item] * 2 / 5) << "item " << item;
        }

        runPaper("answers", dir, setNo);
        const QJsonObject answered = gradeJson(dir, setNo);
        EXPECT_EQ(answered.value("total").toInt(), 100);
        const QJsonArray answeredItems = answered.value("items").toArray();
        ASSERT_EQ(answeredItems.size(), 5);
        for (int item = 1; item <= 5; ++item) {
            const QJsonObject graded = answeredItems[item - 1].toObject();
            EXPECT_EQ(graded.value("score").toInt(), kMaxima[item])
                << "item " << item << ": " << graded.value("notes").toString().toStdString();
            // Full marks must also come with no notes at all.
            EXPECT_EQ(graded.value("notes").toString(), QString()) << "item " << item;
        }
    }
}

}  // namespace
}  // namespace qv::test
