// Statements of a hostile bank, through the login, the start and the question buttons: every
// view shows a bounded part of the text and says that the rest was cut.
#include "login_fixture.h"

#include "examination/windows/form3_notice.h"
#include "examination/windows/form4_main_window.h"
#include "support/windows/manual_timers.h"
#include "teacher/bank_source.h"
#include "teacher/bank_store.h"
#include "widgets/rich_text.h"
#include "widgets/vb_timer.h"

namespace qv::test {
namespace {

// One test case: a name shown in the test output, and the statement given as simple markup.
struct HostileStatement {
    const char* what;
    QString markup;  // one line a paragraph, "**" for bold
};

class HostileQuestions : public LoginFixture,
                         public ::testing::WithParamInterface<HostileStatement> {
  protected:
    ManualTimers timers;
};

TEST_P(HostileQuestions, EveryViewShowsABoundedPartAndTheNote) {
    // The hostile markup becomes one statement and replaces the statement of records 501 and 505.
    const QString hostile = statementToRtf(GetParam().markup);
    std::vector<BankRecord> records = sampleBank({5}, 6);
    for (BankRecord& record : records) {
        // Only records 501 and 505 are changed, so the view of item 503 reached by Command2 must
        // carry no note, and a note left over from the earlier view would fail the test.
        if (record.key == 501 || record.key == 505) record.fields[QStringLiteral("题面")] = hostile;
    }
    writeBankRecords(records);
    drawFresh(5);
    ASSERT_TRUE(Forms::isLoaded<Form3>());
    Forms::get<Form3>().Command1_Click();
    Form4& main = Forms::get<Form4>();
    const auto expectCut = [&](const char* question) {
        const QString shown = main.RTB1->toPlainText();
        // The shown text may hold at most kMaxShownCharacters, one more character, and the note;
        // the document may hold at most kMaxShownParagraphs plus two blocks.
        EXPECT_LE(shown.size(), kMaxShownCharacters + 1 + cutTextNote().size()) << question;
        EXPECT_LE(main.RTB1->document()->blockCount(), kMaxShownParagraphs + 2) << question;
        EXPECT_TRUE(shown.endsWith(cutTextNote())) << question;
        // Cutting the statement must not take away the examination folder path that the view also
        // shows.
        EXPECT_TRUE(shown.contains(QStringLiteral("C:\\WEXAM\\26010005"))) << question;
        // Each view starts at the top of its text.
        EXPECT_EQ(main.RTB1->SelStart(), 0) << question;
    };
    expectCut("question 1 at the start");
    main.Command3_Click();
    expectCut("question 3");
    main.Command2_Click();
    EXPECT_FALSE(main.RTB1->toPlainText().contains(cutTextNote()));
    EXPECT_TRUE(main.RTB1->toPlainText().contains(QStringLiteral("item 503")));
}

// Each "**考**试" leaves two plain characters once the bold markers are read, so 100000 repeats make
// a single paragraph of 200000 characters with alternating bold and plain runs; the other two
// banks are many long paragraphs and many one-character paragraphs.
INSTANTIATE_TEST_SUITE_P(
    Banks, HostileQuestions,
    ::testing::Values(
        HostileStatement{"OneParagraphOf200000CharactersInRuns",
                         QStringLiteral("**考**试").repeated(100'000)},
        HostileStatement{"TenMegabytes",
                         (QStringLiteral("考").repeated(40) + u'\n').repeated(30'000)},
        HostileStatement{"FiftyThousandParagraphs", QStringLiteral("x\n").repeated(50'000)}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.what); });

}  // namespace
}  // namespace qv::test
