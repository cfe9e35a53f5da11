#include "teacher/bank_warnings.h"
#include "support/bank_test_records.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// A type "T" item's last expected line against what Print #1, n makes of it once grading has
// cut the student's last line to the expected length.
TEST(BankWarnings, ATypeTLastLineThatAPrintedNumberLosesIsWarnedAbout) {
    struct Case {
        const char16_t* type;
        const char16_t* expected;
        bool warned;
    };
    const Case cases[] = {
        {u"T", u"5\r\n12", true},    // " 12 " cut to 2 is " 1"
        {u"T", u"12", true},         // a single line is the last line
        {u"T", u"1\r\n3.5", true},   // decimals print the same way
        {u"T", u"5\r\n 12", false},  // room for the blank before the digits
        {u"T", u"5\r\n 12 ", false},
        {u"T", u"5\r\n-12", false},      // a negative number has its sign in that place
        {u"T", u"5\r\nabc", false},      // text prints without blanks
        {u"T", u"5\r\nsum= 12", false},  // text and number: "sum= 12 " cut to 7 is whole
        {u"T", u"5\r\n12\r\n", false},   // the last line is empty and matches anything
        {u"C", u"12#", false},           // not compared line by line
        {u"", u"12", false},
        {u"T ", u"12", false},  // not type T for grading either
    };
    for (const Case& c : cases) {
        const std::vector<BankRecord> records{
            makeRecord(305, {{u"类型"_s, QString::fromUtf16(c.type)},
                             {u"其它答文"_s, QString::fromUtf16(c.expected)}})};
        const std::vector<BankFinding> warnings = bankWarnings(records);
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u)
            << QString::fromUtf16(c.expected).toStdString();
        if (!c.warned) continue;
        EXPECT_EQ(warnings[0].where, u"305"_s);
        EXPECT_EQ(warnings[0].field, u"其它答文"_s);
    }
}

TEST(BankWarnings, TheWarningSaysWhatIsLostAndHowToWriteTheLine) {
    const std::vector<BankRecord> records{
        makeRecord(104, {{u"类型"_s, u"T"_s}, {u"其它答文"_s, u"961\r\n979"_s}}),
        makeRecord(105, {{u"类型"_s, u"T"_s}, {u"其它答文"_s, u"1\r\n 2"_s}}),
        makeRecord(205, {{u"类型"_s, u"T"_s}, {u"其它答文"_s, u"13"_s}})};
    const std::vector<BankFinding> warnings = bankWarnings(records);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].line(),
              u"104 其它答文: type T last expected line \"979\" is compared cut to 3 "
              u"characters, so a program that writes it with Print #1 (\" 979 \") loses that "
              u"line; write it as \" 979\""_s);
    EXPECT_EQ(warnings[1].where, u"205"_s);
}

}  // namespace
}  // namespace qv::test
