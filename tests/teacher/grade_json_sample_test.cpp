// `grade --json` gained the detail as a last key; everything before it must stay as it was, byte
// for byte, for the tools that read it. golden/grade_json_sample_bank.jsonl holds what the tool
// printed before, for a fresh paper and for the reference answers of every sample set (refresh it
// with golden/refresh_grade_json.sh only when the sample bank changes on purpose).
#include "support/admin_process.h"

#include "exam/question_bank.h"
#include "support/qstring_print.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qv::test {
namespace {

const QString kSampleBank = QStringLiteral(QV_DATA_DIR "/vb9708.mdb");
const QString kGolden =
    QStringLiteral(QV_SOURCE_DIR "/tests/teacher/golden/grade_json_sample_bank.jsonl");
// The new key; inside a JSON string its quotes would be escaped, so this is the key itself.
const QString kDetailKey = QStringLiteral(", \"detail\": [");

QStringList goldenLines() {
    QFile file(kGolden);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QChar('\n'), Qt::SkipEmptyParts);
}

// The report without its detail, as a line of the golden file; the detail must be five items.
QString withoutDetail(const QString& out) {
    const qsizetype at = out.indexOf(kDetailKey);
    if (at < 0) return QStringLiteral("no detail key in: ") + out;
    QJsonParseError error;
    const QString array = out.mid(at + kDetailKey.size() - 1).chopped(2);  // without "}\n"
    const QJsonDocument detail = QJsonDocument::fromJson(array.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(detail.array().size(), 5);
    EXPECT_TRUE(out.endsWith(QStringLiteral("]}\n")));
    return out.left(at) + QChar('}');
}

// Writes the paper or its answers into dir, then grades it.
QString gradedAfter(const char* step, const QString& dir, int setNo) {
    const AdminRun paper = runOnSet({"paper", step}, kSampleBank, setNo, dir);
    EXPECT_EQ(paper.exitCode, 0) << "paper " << step << ": " << paper.err.toStdString();
    const AdminRun grade = runOnSet({"grade"}, kSampleBank, setNo, dir, {"--json"});
    EXPECT_EQ(grade.exitCode, 0) << grade.err.toStdString();
    return grade.out;
}

TEST(GradeJsonSampleBank, KeysBeforeTheDetailAreAsTheyWere) {
    ASSERT_TRUE(QFileInfo::exists(kSampleBank)) << "build the sample data first";
    ASSERT_TRUE(QFileInfo(adminProgram()).isExecutable()) << "build quorvane-admin first";
    const QStringList golden = goldenLines();
    const int setCount = querySetCount(*openBankFile(kSampleBank));
    ASSERT_EQ(golden.size(), 2 * setCount)
        << "the sample bank has " << setCount << " sets; the golden file was written for "
        << golden.size() / 2 << " (see tests/teacher/golden/refresh_grade_json.sh)";
    for (int setNo = 1; setNo <= setCount; ++setNo) {
        SCOPED_TRACE("set " + std::to_string(setNo));
        QTemporaryDir temp;
        const QString dir = temp.path() + QStringLiteral("/paper");
        EXPECT_EQ(withoutDetail(gradedAfter("write", dir, setNo)), golden.at(2 * (setNo - 1)))
            << "the paper as written";
        EXPECT_EQ(withoutDetail(gradedAfter("answers", dir, setNo)), golden.at(2 * (setNo - 1) + 1))
            << "the reference answers";
    }
}

}  // namespace
}  // namespace qv::test
