// Every stored expected output of the sample bank, worked out again from the item's own data.
//
// Grading compares the student's output file with the stored 其它答文 and nothing else, so a wrong
// stored output would teach a wrong answer and no other test would notice. Here each item with an
// output has a small program of its own that writes what a correct Visual Basic 6 program writes
// (Print's number format, Integer limits, CInt's rounding, Mod's sign), and the result must pass
// the comparison the grader makes with the stored text.
#include "vb_answers.h"

#include "grading/file_lines.h"
#include "grading/output_match.h"
#include "platform/codepage.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace qv::vb_answers {
namespace {

// Every program of the three tables, by key.
const Programs& programs() {
    static const Programs all = [] {
        Programs table;
        for (const Programs* part :
             {&programsOfSets01To10(), &programsOfSets11To20(), &programsOfSets21To30()}) {
            table.insert(part->begin(), part->end());
        }
        return table;
    }();
    return all;
}

// ---- The bank's items and the grader's comparison ----

struct BankItem {
    int key = 0;  // set × 100 + item
    QString type;
    QString outputFile;
    QString expected;  // 其它答文 as the builder stores it
};

QString bankDir() {
    return QStringLiteral(QV_SOURCE_DIR "/data/bank");
}

// The builder turns LF into CR LF and drops one final line end.
QString storedField(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

std::vector<BankItem> itemsWithOutput() {
    std::vector<BankItem> items;
    const QDir bank(bankDir());
    static const QRegularExpression setName(QStringLiteral("^set(\\d\\d)$"));
    static const QRegularExpression itemName(QStringLiteral("^item(\\d)$"));
    for (const QString& set : bank.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const auto setMatch = setName.match(set);
        if (!setMatch.hasMatch()) continue;
        const QDir setDir(bank.filePath(set));
        for (const QString& item :
             setDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const auto itemMatch = itemName.match(item);
            if (!itemMatch.hasMatch()) continue;
            const QDir itemDir(setDir.filePath(item));
            QFile json(itemDir.filePath(QStringLiteral("item.json")));
            if (!json.open(QIODevice::ReadOnly)) continue;
            const QJsonObject fields = QJsonDocument::fromJson(json.readAll()).object();
            BankItem b;
            b.key = setMatch.captured(1).toInt() * 100 + itemMatch.captured(1).toInt();
            b.type = fields.value(QStringLiteral("类型")).toString().trimmed();
            b.outputFile =
                fields.value(QStringLiteral("答文out")).toString(QStringLiteral("0")).trimmed();
            b.expected = storedField(itemDir.filePath(QStringLiteral("其它答文.txt")));
            if (b.type == QStringLiteral("C") || b.type == QStringLiteral("T") ||
                (!b.outputFile.isEmpty() && b.outputFile != QStringLiteral("0"))) {
                items.push_back(b);
            }
        }
    }
    return items;
}

// "C": the grader's comparison of the lines joined with the results ended by "#".
::testing::AssertionResult acceptedAsC(const QString& expected, const QString& output) {
    const QString written = qv::joinAnsiLines(qv::toAnsi(output));
    if (qv::singleResultMatches(written, expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the program writes \"" << written.toStdString() << "\", the bank accepts \""
           << expected.toStdString() << "\"";
}

// "T": the grader's credit of the written lines must be the whole output share.
::testing::AssertionResult acceptedAsT(const QString& expected, const QString& output) {
    constexpr int16_t kItemMax = 20;  // output share 12
    const QStringList want = qv::expectedLines(expected);
    const QStringList got = qv::firstAnsiLines(qv::toAnsi(output), want.size());
    if (qv::multiResultCredit(want, got, kItemMax) >= kItemMax * 3 / 5.0 - 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the program writes \"" << got.join(u'|').toStdString() << "\", the bank expects \""
           << want.join(u'|').toStdString() << "\"";
}

class BankAnswersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Nothing here writes settings, but keep any library from the user's folders.
        qputenv("XDG_DATA_HOME", QDir::tempPath().toUtf8() + "/qv_bank_answers_xdg");
        qputenv("WINEPREFIX", QDir::tempPath().toUtf8() + "/qv_bank_answers_wine");
    }
};

TEST_F(BankAnswersTest, EveryItemWithAnOutputHasItsOwnProgram) {
    std::set<int> keys;
    for (const BankItem& item : itemsWithOutput()) {
        keys.insert(item.key);
        EXPECT_TRUE(programs().count(item.key) == 1)
            << "题号 " << item.key << " has an output and no program here to check it";
    }
    for (const auto& entry : programs()) {
        EXPECT_TRUE(keys.count(entry.first) == 1)
            << "题号 " << entry.first << " has a program here but no output in the bank";
    }
}

TEST_F(BankAnswersTest, EveryStoredOutputIsWhatTheProgramWrites) {
    for (const BankItem& item : itemsWithOutput()) {
        const auto program = programs().find(item.key);
        if (program == programs().end()) continue;  // reported by the test above
        SCOPED_TRACE(::testing::Message() << "题号 " << item.key);
        const QString output = program->second();
        if (item.type == QStringLiteral("C")) {
            EXPECT_TRUE(acceptedAsC(item.expected, output));
        } else if (item.type == QStringLiteral("T")) {
            EXPECT_TRUE(acceptedAsT(item.expected, output));
        } else {
            ADD_FAILURE() << "an output file without type C or T";
        }
    }
}

// The comparison itself, on the cases that decide whether a right program is accepted.
struct ComparisonCase {
    const char* name;
    char type;
    const char* expected;
    const char* output;
    bool accepted;
};

class ComparisonTest : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(ComparisonTest, AcceptsAsTheGraderDoes) {
    const ComparisonCase& c = GetParam();
    const QString expected = QString::fromUtf8(c.expected);
    const QString output = QString::fromUtf8(c.output);
    const bool accepted =
        c.type == 'C' ? bool(acceptedAsC(expected, output)) : bool(acceptedAsT(expected, output));
    EXPECT_EQ(accepted, c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComparisonTest,
    ::testing::Values(
        ComparisonCase{"CNumberAsPrintWritesIt", 'C', "979#", " 979 \r\n", true},
        ComparisonCase{"CWrongNumber", 'C', "979#", " 978 \r\n", false},
        ComparisonCase{"CSecondResultAccepted", 'C', "12#13#", "13\r\n", true},
        ComparisonCase{"CLinesJoinedWithoutSeparator", 'C', "1  2#", " 1 \r\n 2 ", true},
        ComparisonCase{"CLineEndsDoNotSeparate", 'C', "1 2#", " 1\r\n2", false},
        ComparisonCase{"CArrayOnOneLine", 'C', "7  14#", " 7  14 ", true},
        ComparisonCase{"CCaseCounts", 'C', "Abc#", "abc\r\n", false},
        ComparisonCase{"TLinesTrimmed", 'T', "1\r\n 2", " 1 \r\n 2 \r\n", true},
        ComparisonCase{"TLastNumberWithoutBlankIsCut", 'T', "1\r\n2", " 1 \r\n 2 \r\n", false},
        ComparisonCase{"TMissingLine", 'T', "a\r\nb\r\nc", "a\r\nb\r\n", false},
        ComparisonCase{"TLastLineMayBeFollowed", 'T', "a\r\nbc", "a\r\nbcd\r\n", true}),
    [](const ::testing::TestParamInfo<ComparisonCase>& paramInfo) { return paramInfo.param.name; });

// Visual Basic's own arithmetic, where items depend on it.
TEST(VisualBasicRules, PrintCIntModAndInput) {
    EXPECT_EQ(vbNumber(979), QStringLiteral(" 979 "));
    EXPECT_EQ(vbNumber(-17), QStringLiteral("-17 "));
    EXPECT_EQ(cint(2.5), 2);
    EXPECT_EQ(cint(3.5), 4);
    EXPECT_EQ(cint(-2.5), -2);
    EXPECT_EQ(cint(558.15), 558);
    EXPECT_EQ(vbMod(-9, 7), -2);
    EXPECT_EQ(vbMod(9, 7), 2);
    EXPECT_EQ(vbIntDiv(-9, 7), -1);
    EXPECT_EQ(inTxt().size(), 100u);
    EXPECT_EQ(datain1().size(), 100u);
    EXPECT_EQ(datain1().front(), inTxt().front() / 10);
    EXPECT_EQ(in5(), QStringLiteral("VisualBasic"));
}

}  // namespace
}  // namespace qv::vb_answers
