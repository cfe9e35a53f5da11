/*
 * Runs the real grader over bank records and student files set up by the GradingTest fixture, and
 * checks the ItemDetail it fills through GradingContext::detail. gradeWithDetail grades each item
 * twice, once plainly and once with a detail sink, and compares score, maximum and notes. That way
 * every case here also shows that collecting detail leaves the grade unchanged. DesignDetailTest
 * covers where each check segment of the form lands or what comes closest.
 * SaysWhyTheFormWasNotSearched covers the cases where no search runs, and OutputDetailTest covers
 * the single and line-by-line output records.
 */
#include "support/grading_fixture.h"

#include "exam/bank_limits.h"
#include "grading/grading_detail.h"
#include "platform/codepage.h"

namespace qv::test {
namespace {

// Grades one item without and then with a detail sink: the points, the maximum and the notes
// must not depend on whether someone watches.
class GradingDetailTest : public GradingTest {
  protected:
    ItemDetail gradeWithDetail(int16_t item) {
        Grader plain = grader();
        plain.PingF(item);
        // Both graders write into the fixture's notes, so the later comparison also requires the
        // watched run to leave the notes exactly as the plain run left them.
        const QString plainNotes = notes(item);
        PaperDetail detail;
        GradingContext watched = context();
        watched.detail = &detail;
        Grader g(watched);
        g.PingF(item);
        EXPECT_EQ(g.ItemScore[item], plain.ItemScore[item]);
        EXPECT_EQ(g.ItemMax[item], plain.ItemMax[item]);
        EXPECT_EQ(notes(item), plainNotes);
        // detail.items is indexed by item number, not from zero.
        return detail.items[static_cast<size_t>(item)];
    }
};

// Gives each place a short name for the expected rows; None ends up as "none".
const char* placeName(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::Found:
            return "found";
        case PlaceKind::BeforePrevious:
            return "before previous";
        case PlaceKind::OtherSpacing:
            return "other spacing";
        case PlaceKind::SameStart:
            return "same start";
        case PlaceKind::None:
            break;
    }
    return "none";
}

// One segment as a line: found or missed, where, what it wanted and what the file has there.
QString segmentRow(const SegmentDetail& s) {
    // Produces rows like "found found [caption = \"ok\"] at 2: [CAPTION = \"ok\"\n]": the verdict,
    // the place, the lowered wanted text, the line number and the file excerpt.
    return QStringLiteral("%1 %2 [%3] at %4: [%5]")
        .arg(s.found ? "found" : "missed", placeName(s.place), s.wanted)
        .arg(s.line)
        .arg(s.text);
}

struct DesignDetailCase {
    const char* name;
    const char* checkData;
    const char* formFile;  // sjt1.frm, written in code page 936
    QStringList rows;      // segmentRow of each segment
};
void PrintTo(const DesignDetailCase& c, std::ostream* os) {
    *os << c.name;
}

class DesignDetailTest : public GradingDetailTest,
                         public ::testing::WithParamInterface<DesignDetailCase> {};

TEST_P(DesignDetailTest, ShowsWhereEachSegmentIsOrWhatComesClosest) {
    const DesignDetailCase& c = GetParam();
    useBank({{.item = 1, .checkData = QString::fromUtf8(c.checkData)}});
    // The form is converted with toAnsi before it is written, so the Chinese cases also exercise
    // the grader's decoding of that code page.
    writeStudentFile(QStringLiteral("sjt1.frm"), toAnsi(QString::fromUtf8(c.formFile)));
    const ItemDetail detail = gradeWithDetail(1);
    ASSERT_TRUE(detail.design.has_value());
    EXPECT_EQ(detail.design->file, StudentFileStatus::Read);
    QStringList rows;
    for (const SegmentDetail& segment : detail.design->segments) rows << segmentRow(segment);
    EXPECT_EQ(rows, c.rows);
}

const DesignDetailCase kDesignDetailCases[] = {
    {"FoundInAnotherLetterCase",
     "Caption = \"OK\"",
     "Begin VB.Form Form1\r\n   CAPTION = \"ok\"\r\nEnd\r\n",
     {"found found [caption = \"ok\"] at 2: [CAPTION = \"ok\"\n]"}},
    {"FoundAfterChineseText",
     "caption = \"确定\"",
     "Caption = \"你好\"\r\nCaption = \"确定\"",
     {"found found [caption = \"确定\"] at 2: [Caption = \"确定\"]"}},
    {"FoundAcrossALineEnd",
     "form1begin",
     "Begin VB.Form Form1\r\nBegin VB.Label Label1\r\n",
     {"found found [form1begin] at 1: [Form1\nBegin]"}},
    // After a miss the empty last segment is searched from the start and found there.
    {"OtherSpacing",
     "height = 495$",
     "Begin VB.CommandButton Command1\r\n   Height          =   495\r\nEnd\r\n",
     {"missed other spacing [height = 495] at 2: [Height          =   495\n]",
      "found found [] at 1: []"}},
    {"SamePropertyWithAnotherValue",
     "caption = \"确定\"",
     "Begin VB.CommandButton Command1\r\n   Caption = \"取消\"\r\n   Height = 495\r\nEnd\r\n",
     {"missed same start [caption = \"确定\"] at 2: [Caption = \"取消\"\n]"}},
    {"NotInsideALongerName",
     "height = 495",
     "ClientHeight = 3195\r\n",
     {"missed none [height = 495] at 0: []"}},
    {"TheSegmentItselfBeforeThePreviousOne",
     "command2$caption = \"ok\"",
     "Begin Command1\r\nCaption = \"OK\"\r\nEnd\r\nBegin Command2\r\nCaption = \"No\"\r\nEnd\r\n",
     {"found found [command2] at 4: [Command2\n]",
      "missed before previous [caption = \"ok\"] at 2: [Caption = \"OK\"\n]"}},
    // The caption of the control just named, not the first caption of the file.
    {"ClosestAfterThePreviousOne",
     "command2$caption = \"yes\"",
     "Begin Command1\r\nCaption = \"OK\"\r\nEnd\r\nBegin Command2\r\nCaption = \"No\"\r\nEnd\r\n",
     {"found found [command2] at 4: [Command2\n]",
      "missed same start [caption = \"yes\"] at 5: [Caption = \"No\"\n]"}},
    {"NothingAlike",
     "begin vb.timer timer1",
     "Begin VB.Form Form1\r\n",
     {"missed none [begin vb.timer timer1] at 0: []"}},
    {"EmptyForm", "x#", "", {"missed none [x] at 0: []", "missed none [] at 0: []"}},
};

// Each instance is named by the case's name field, matching what PrintTo prints.
INSTANTIATE_TEST_SUITE_P(Cases, DesignDetailTest, ::testing::ValuesIn(kDesignDetailCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(GradingDetailTest, SaysWhyTheFormWasNotSearched) {
    // Item 2 has kMaxCheckSegments dollar signs, which split into one segment more than that
    // constant, so the grader refuses the check data even though the form is read.
    useBank({{.item = 1, .checkData = QStringLiteral("caption$")},
             {.item = 2, .checkData = QString(kMaxCheckSegments, QChar('$'))},
             {.item = 4, .checkData = QStringLiteral("caption$")}});
    const ItemDetail missing = gradeWithDetail(1);
    EXPECT_TRUE(missing.recordFound);
    ASSERT_TRUE(missing.design.has_value());
    EXPECT_EQ(missing.design->fileName, QStringLiteral("sjt1.frm"));
    EXPECT_EQ(missing.design->file, StudentFileStatus::Missing);
    EXPECT_TRUE(missing.design->segments.isEmpty());

    writeStudentFile(QStringLiteral("sjt2.frm"), "Begin");
    const ItemDetail refused = gradeWithDetail(2);
    ASSERT_TRUE(refused.design.has_value());
    EXPECT_EQ(refused.design->file, StudentFileStatus::Read);
    EXPECT_TRUE(refused.design->checkDataRefused);
    EXPECT_TRUE(refused.design->segments.isEmpty());

    // One byte over kFormFileLimit gives TooLarge and no segments.
    writeStudentFile(QStringLiteral("sjt4.frm"), QByteArray(kFormFileLimit + 1, 'x'));
    const ItemDetail tooLarge = gradeWithDetail(4);
    ASSERT_TRUE(tooLarge.design.has_value());
    EXPECT_EQ(tooLarge.design->file, StudentFileStatus::TooLarge);
    EXPECT_TRUE(tooLarge.design->segments.isEmpty());

    // Item 3 has no record, so only the item number is filled and both the form and output parts
    // stay empty.
    const ItemDetail noRecord = gradeWithDetail(3);
    EXPECT_EQ(noRecord.item, 3);
    EXPECT_FALSE(noRecord.recordFound);
    EXPECT_FALSE(noRecord.design.has_value());
    EXPECT_FALSE(noRecord.output.has_value());
}

struct OutputDetailCase {
    const char* name;
    const char* type;
    const char* expected;  // 其它答文
    const char* output;    // out.txt, or none
    StudentFileStatus file;
    // Only "C" items fill got, accepted and matched; only "T" items fill lines.
    const char* got;       // "C": the joined output, trimmed
    QStringList accepted;  // "C"
    bool matched;          // "C"
    QStringList lines;     // "T": matched, present, expected and got of each row
};
void PrintTo(const OutputDetailCase& c, std::ostream* os) {
    *os << c.name;
}

class OutputDetailTest : public GradingDetailTest,
                         public ::testing::WithParamInterface<OutputDetailCase> {};

TEST_P(OutputDetailTest, ShowsTheOutputAgainstWhatIsAccepted) {
    const OutputDetailCase& c = GetParam();
    useBank({{.item = 3, .type = c.type, .expected = QString::fromUtf8(c.expected)}});
    // A null output leaves out.txt unwritten, which tests the missing-file status.
    if (c.output != nullptr) writeStudentFile(QStringLiteral("out.txt"), c.output);
    const ItemDetail detail = gradeWithDetail(3);
    EXPECT_EQ(detail.type, QString::fromUtf8(c.type));
    ASSERT_TRUE(detail.output.has_value());
    const OutputDetail& output = *detail.output;
    EXPECT_EQ(output.kind,
              QString::fromUtf8(c.type) == "C" ? OutputKind::Single : OutputKind::Multi);
    EXPECT_EQ(output.fileName, QStringLiteral("out.txt"));
    EXPECT_EQ(output.file, c.file);
    EXPECT_EQ(output.got, QString::fromUtf8(c.got));
    EXPECT_EQ(output.accepted, c.accepted);
    EXPECT_EQ(output.matched, c.matched);
    QStringList lines;
    for (const OutputLine& line : output.lines) {
        lines << QStringLiteral("%1 %2 [%3] [%4]")
                     .arg(line.matched ? "matched" : "differs", line.present ? "present" : "absent",
                          line.expected, line.got);
    }
    EXPECT_EQ(lines, c.lines);
    // The form is checked after the output, as ever.
    ASSERT_TRUE(detail.design.has_value());
    // No sjt3.frm is written in any case, so the form part must always be Missing.
    EXPECT_EQ(detail.design->file, StudentFileStatus::Missing);
}

const OutputDetailCase kOutputDetailCases[] = {
    {"SingleMatchOfJoinedLines",
     "C",
     "5049#5050#",
     "50\r\n50\r\n",
     StudentFileStatus::Read,
     "5050",
     {"5049", "5050"},
     true,
     {}},
    {"SingleMismatch",
     "C",
     " 5050 # 5051#never compared",
     "  5049 \r\n",
     StudentFileStatus::Read,
     "5049",
     {"5050", "5051"},
     false,
     {}},
    {"SingleMissingFile",
     "C",
     "5050#",
     nullptr,
     StudentFileStatus::Missing,
     "",
     {"5050"},
     false,
     {}},
    {"MultiMissingLastLine",
     "T",
     "a\r\nb\r\nc",
     "a\r\nb\r\n",
     StudentFileStatus::Read,
     "",
     {},
     false,
     {"matched present [a] [a]", "matched present [b] [b]", "differs absent [c] []"}},
    {"MultiLastLineCutToTheExpectedLength",
     "T",
     "a\r\nb",
     "x\r\nbcd\r\nmore",
     StudentFileStatus::Read,
     "",
     {},
     false,
     {"differs present [a] [x]", "matched present [b] [b]"}},
    // Nothing is compared without a file, not even the always-matching empty last line.
    {"MultiMissingFile",
     "T",
     "a\r\n",
     nullptr,
     StudentFileStatus::Missing,
     "",
     {},
     false,
     {"differs absent [a] []", "differs absent [] []"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, OutputDetailTest, ::testing::ValuesIn(kOutputDetailCases),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(GradingDetailTest, ALoopingProgramsOutputIsCut) {
    useBank({{.item = 3, .type = "C", .expected = "1#"}});
    // Output ten characters past kDetailTextChars is stored cut to kDetailTextChars, followed by
    // an ellipsis.
    writeStudentFile(QStringLiteral("out.txt"), QByteArray(kDetailTextChars + 10, '7'));
    const ItemDetail detail = gradeWithDetail(3);
    ASSERT_TRUE(detail.output.has_value());
    EXPECT_EQ(detail.output->got, QString(kDetailTextChars, QChar('7')) + QChar(u'…'));
}

}  // namespace
}  // namespace qv::test
