/*
 * Tests the grader's design check. matchCheckData searches a form's text for check data split into
 * segments ended by $ or #, counting matches and a run counter and naming the missed segments.
 * PingF turns that result into the item's design score and notes, reading the sjt form file from
 * the student folder. The cases cover the search rules, case folding, joined lines, code page 936
 * bytes, form names chosen by project code, and the size limits on both the form and the check
 * data.
 */
#include "support/grading_fixture.h"

#include "exam/bank_limits.h"
#include "grading/design_search.h"
#include "grading/student_files.h"
#include "platform/codepage.h"

namespace qv::test {
namespace {

struct SearchCase {
    const char* name;
    const char* data;
    const char* text;
    int matched;
    int runCounter;
    QStringList missed;
};
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class DesignSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(DesignSearchTest, CountsSegmentsAsTheTerminatorsSay) {
    // Each case runs the search directly on the two strings, with no grader or files involved.
    const SearchCase& c = GetParam();
    const DesignMatch match = matchCheckData(QString::fromUtf8(c.text), QString::fromUtf8(c.data));
    EXPECT_EQ(match.matched, c.matched);
    EXPECT_EQ(match.runCounter, c.runCounter);
    EXPECT_EQ(match.missed, c.missed);
}

// Empty data counts one match against a non-empty text and none against an empty one, with a run
// counter of 1. "x$y$" found in order counts 3 of 3, while a y that is missing, or found only
// before x, counts 2.
const SearchCase kSearchCases[] = {
    {"EmptyDataMatchesAnyText", "", "abc", 1, 1, {}},
    {"EmptyDataEmptyText", "", "", 0, 1, {}},
    {"EmptyTextMissesEverySegment", "alpha#beta#", "", 0, 1, {"alpha", "beta"}},
    {"OrderedBothPresent", "x$y$", "..x..y..", 3, 3, {}},
    {"OrderedSecondMissing", "x$y$", "..x....", 2, 3, {"y"}},
    {"OrderedSecondOnlyBeforeFirst", "x$y$", "..y..x..", 2, 3, {"y"}},
    // a$b#c$d#: b and c must follow a and b; d stands anywhere.
    {"RunsOfOrderAndFreedom", "a$b#c$d#", "d..a..b..c", 5, 3, {}},
    {"OrderBrokenInTheMiddle", "a$b#c$d#", "d..b..a..c", 4, 3, {"b"}},
    {"AfterAFailureTheWholeTextIsSearched", "x$zz#x#", "x", 2, 2, {"zz"}},
    {"NextSegmentMayOverlapThePrevious", "abc$bcd$", "abcd", 3, 3, {}},
    {"EmptySegmentInsideText", "abc$$", "abc", 3, 3, {}},
    {"EmptySegmentPastTheEnd", "c$$", "abc", 2, 3, {""}},
    {"SegmentsTrimmedOfSpacesOnly", "  a b  #", "a b", 2, 1, {}},
    // One character after a match of several bytes is the next character, not the next byte.
    {"OverlapOfChineseText", "考考$考考$", "考考考", 3, 3, {}},
    {"ChineseOrderBroken", "确定$取消$", "取消确定", 2, 3, {"取消"}},
    {"EmptySegmentAfterTheLastChineseCharacter", "定$$", "确定", 2, 3, {""}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DesignSearchTest, ::testing::ValuesIn(kSearchCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

struct DesignCase {
    const char* name;
    const char* checkData;
    const char* formFile;  // sjt1.frm (item 1, maximum 15), written in code page 936
    int score;
    QStringList missed;  // segments named in the messages, in order
};
void PrintTo(const DesignCase& c, std::ostream* os) {
    *os << c.name;
}

class DesignCheckerTest : public GradingTest, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(DesignCheckerTest, ScoresAndNamesMissedSegments) {
    const DesignCase& c = GetParam();
    // The bank holds a single item with the case's check data, and the form text is encoded to the
    // ANSI code page before it is written.
    useBank({{.item = 1, .checkData = QString::fromUtf8(c.checkData)}});
    writeStudentFile(QStringLiteral("sjt1.frm"), toAnsi(QString::fromUtf8(c.formFile)));
    Grader g = grader();
    g.PingF(1);
    EXPECT_EQ(g.ItemScore[1], c.score);
    QString expectedNotes;
    // Each missed segment adds two notes: the general design note and one quoting the segment.
    for (const QString& segment : c.missed) {
        expectedNotes += note(QStringLiteral("文件sjt1.frm设计有误或者还有其它答案(供参考)!")) +
                         note(QStringLiteral("题目要求...") + segment + QStringLiteral("..."));
    }
    EXPECT_EQ(notes(1), expectedNotes);
    EXPECT_EQ(g.ItemMax[1], 15) << "a design-only item keeps its maximum";
}

// The cases bear out score = 15 × matched ÷ run counter, with halves rounded to even and the
// result kept to 15. For example, "x$y$" with only x found gives 2 of 3, which is 10.
const DesignCase kDesignCases[] = {
    {"EmptyDataFullShare", "", "Begin VB.Form Form1\r\n", 15, {}},
    {"EmptyFileEarnsNothing", "alpha$beta$", "", 0, {"alpha", "beta"}},
    {"TwoThirdsOfTheShare", "x$y$", "..x....", 10, {"y"}},
    {"CaseIgnoredBothSides", "Caption = \"OK\"$", "CAPTION = \"ok\"\r\n", 15, {}},
    {"CaseIgnoredBeyondAscii", "ΑΒΓ$", "αβγ", 15, {}},
    // 15 × 1 ÷ 2 = 7.5 rounds to the even 8.
    {"SpacesInsideSegmentExact", "caption = \"ok\"$", "caption  = \"ok\"", 8, {"caption = \"ok\""}},
    {"SegmentTrimmedOfOuterSpaces", "   left = 120   $", "Left = 120\r\n", 15, {}},
    {"LinesJoinedWithIndentation", "form1   begin$", "Form1\r\n   Begin\r\n", 15, {}},
    {"LoneLineFeedStaysInText", "ab$", "a\nb\r\n", 8, {"ab"}},
    {"FinalSegmentMissingIsSilent", "a$zz", "a", 8, {}},
    // Three matches of a run counter of 2 would be 22.5 points: kept to the item's 15.
    {"HashSegmentsCappedAtMaximum", "x$y#", "xyz", 15, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DesignCheckerTest, ::testing::ValuesIn(kDesignCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

class DesignFileTest : public GradingTest {};

TEST_F(DesignFileTest, TwoFormProjectIsGradedInItsFirstForm) {
    // Project code D grades the first form, sjt51.frm, so sjt5.frm on its own counts as the form
    // being missing.
    useBank({{.item = 5, .checkData = QStringLiteral("command1#"), .projectCode = "D"}});
    writeStudentFile(QStringLiteral("sjt5.frm"), "Command1");
    Grader g = grader();
    g.PingF(5);
    EXPECT_EQ(g.ItemScore[5], 0);
    EXPECT_EQ(notes(5), note(QStringLiteral("考生没有生成文件sjt51.frm!")));

    writeStudentFile(QStringLiteral("sjt51.frm"), "Begin\r\nEnd");
    g.PingF(5);
    EXPECT_EQ(notes(5), note(QStringLiteral("文件sjt51.frm设计有误或者还有其它答案(供参考)!")) +
                            note(QStringLiteral("题目要求...command1...")));
}

TEST_F(DesignFileTest, ProjectCodesAreExact) {
    // Only the exact codes add the 1: lower-case g, and D with a leading space, keep the plain
    // name.
    EXPECT_EQ(formFileName(3, QStringLiteral("G")), QStringLiteral("sjt31.frm"));
    EXPECT_EQ(formFileName(3, QStringLiteral("g")), QStringLiteral("sjt3.frm"));
    EXPECT_EQ(formFileName(3, QStringLiteral(" D")), QStringLiteral("sjt3.frm"));
    EXPECT_EQ(formFileName(2, QString()), QStringLiteral("sjt2.frm"));
}

TEST_F(DesignFileTest, FormFileNameMatchesWhateverCaseTheIdeSaved) {
    useBank({{.item = 3, .checkData = QStringLiteral("text1#")}});
    writeStudentFile(QStringLiteral("SJT3.FRM"), "Text1");
    Grader g = grader();
    g.PingF(3);
    // Found under an upper-case name, the design-only item 3 earns its full 20 with no notes.
    EXPECT_EQ(g.ItemScore[3], 20);
    EXPECT_EQ(notes(3), QString());
}

TEST_F(DesignFileTest, InvalidCodePageBytesDoNotStopTheSearch) {
    // 0x81 closes a line without its second byte; it must not merge with the next line.
    useBank({{.item = 1, .checkData = QStringLiteral("\uFFFDabc#\uFFFD\uFFFDx#")}});
    writeStudentFile(QStringLiteral("sjt1.frm"), QByteArray("\x81\r\nabc\xff\xffx"));
    Grader g = grader();
    g.PingF(1);
    EXPECT_EQ(g.ItemScore[1], 15);
    EXPECT_EQ(g.FileText, QStringLiteral("\uFFFDabc\uFFFD\uFFFDx"));
}

TEST_F(DesignFileTest, OversizedFormEarnsNoDesignShareButKeepsTheOutputShare) {
    // Item 3 of type C is worth 20: the output match gives 12 and the design share gives 8.
    useBank({{.item = 3, .type = "C", .checkData = "", .expected = "42#"}});
    writeStudentFile(QStringLiteral("out.txt"), "42\r\n");
    writeStudentFile(QStringLiteral("sjt3.frm"), "");
    QFile form(folder() + QStringLiteral("/sjt3.frm"));
    // One byte over the limit means the form is not read, and only the output share counts.
    ASSERT_TRUE(form.resize(kFormFileLimit + 1));
    Grader g = grader();
    g.PingF(3);
    EXPECT_EQ(g.ItemScore[3], 12);
    EXPECT_EQ(notes(3), note(QStringLiteral("文件sjt3.frm超过128KB,不予评分!")));
}

TEST_F(DesignFileTest, FormOfExactlyTheLimitIsRead) {
    useBank({{.item = 1, .checkData = QStringLiteral("end#")}});
    // A form of exactly kFormFileLimit bytes, "end" followed by carriage returns, is still
    // searched.
    QByteArray bytes(kFormFileLimit, '\r');
    bytes.replace(0, 3, "end");
    writeStudentFile(QStringLiteral("sjt1.frm"), bytes);
    Grader g = grader();
    g.PingF(1);
    EXPECT_EQ(g.ItemScore[1], 15);
}

// Every segment is one search of the whole form: check data beyond what bank check accepts is
// not searched at all, so a hostile bank cannot make grading take without bound.
TEST_F(DesignFileTest, CheckDataBeyondTheLimitsIsNotSearched) {
    const QString segment = QStringLiteral("caption#");
    const struct {
        const char* what;
        QString data;
        int score;  // the output share 12, and the design share when searched
    } cases[] = {
        {"most segments accepted", segment.repeated(kMaxCheckSegments - 1), 20},
        {"one segment too many", segment.repeated(kMaxCheckSegments), 12},
        {"one character too many", QString(kMaxCheckDataChars + 1, u'c'), 12},
    };
    // The output matches and the form contains caption. A score of 20 therefore means the design
    // share was searched, and 12 means it was refused with the limit note.
    writeStudentFile(QStringLiteral("out.txt"), "42\r\n");
    writeStudentFile(QStringLiteral("sjt3.frm"), "Caption = 1\r\n");
    for (const auto& c : cases) {
        useBank({{.item = 3, .type = "C", .checkData = c.data, .expected = "42#"}});
        Grader g = grader();
        g.PingF(3);
        EXPECT_EQ(g.ItemScore[3], c.score) << c.what;
        EXPECT_EQ(notes(3).contains(QStringLiteral("评分数据超出限制")), c.score == 12) << c.what;
    }
}

TEST_F(DesignFileTest, FolderNamedAsTheFormCountsAsMissing) {
    useBank({{.item = 2}});
    // A folder with the form's name is treated as no file at all.
    QDir().mkpath(folder() + QStringLiteral("/sjt2.frm"));
    Grader g = grader();
    g.PingF(2);
    EXPECT_EQ(g.ItemScore[2], 0);
    EXPECT_EQ(notes(2), note(QStringLiteral("考生没有生成文件sjt2.frm!")));
}

}  // namespace
}  // namespace qv::test
