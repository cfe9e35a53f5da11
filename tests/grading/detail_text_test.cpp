/*
 * Checks the plain-text rendering of grading details, from the helpers visibleSpaces and
 * displayWidth up to itemDetailText and paperDetailText. The helpers segment, row and outputItem
 * fill the detail structs by hand, so the text is tested without running a grader. Each expected
 * string is the whole rendering, so indentation, column padding and the order of lines are all
 * pinned exactly.
 */
#include "grading/detail_text.h"

#include "support/qstring_print.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(DetailText, MakesSpacesAndLineEndsVisible) {
    // A space becomes ·, a tab →, and each line end becomes one ↵ whether it is CRLF, a lone LF or
    // a lone CR. So "a\r\rb" gets two arrows. CJK text passes through unchanged, and an empty
    // string stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"a b", "a·b"},     {"  ", "··"},  {"x\r\ny", "x↵y"},  {"x\ny\n", "x↵y↵"},
        {"a\r\rb", "a↵↵b"}, {"\tx", "→x"}, {"确 定", "确·定"}, {"", ""},
    };
    for (const auto& [text, shown] : cases) {
        // Streaming the input names the failing case in the gtest output.
        EXPECT_EQ(visibleSpaces(QString::fromUtf8(text)), QString::fromUtf8(shown)) << text;
    }
}

TEST(DetailText, CountsWideCharactersTwice) {
    // ASCII, · and ↵ count 1, while CJK and full-width parentheses count 2. The surrogate pair
    // U+20000 also comes to 2, the same as one wide character, so width is not simply the UTF-16
    // length.
    const std::pair<const char*, qsizetype> cases[] = {
        {"ab", 2}, {"确定", 4}, {"a·↵", 3}, {"（1）", 5}, {"\U00020000", 2}, {"", 0},
    };
    for (const auto& [text, width] : cases) {
        EXPECT_EQ(displayWidth(QString::fromUtf8(text)), width) << text;
    }
}

// The last flag defaults to false, so only the trailing empty segment of a check string needs to
// pass it.
SegmentDetail segment(const char* wanted, bool found, PlaceKind place, const char* text, int line,
                      bool last = false) {
    SegmentDetail s;
    s.wanted = QString::fromUtf8(wanted);
    s.found = found;
    s.place = place;
    s.text = QString::fromUtf8(text);
    s.line = line;
    s.last = last;
    return s;
}

OutputLine row(const char* expected, const char* got, bool present, bool matched) {
    return {QString::fromUtf8(expected), QString::fromUtf8(got), present, matched};
}

// An item of type "C" or "T" whose output file out.txt was read; its form file is missing.
ItemDetail outputItem(int number, OutputKind kind) {
    ItemDetail item;
    item.item = number;
    item.recordFound = true;
    // The type letter follows the kind: "C" for a single result, "T" for line-by-line.
    item.type = kind == OutputKind::Single ? QStringLiteral("C") : QStringLiteral("T");
    OutputDetail& output = item.output.emplace();
    output.kind = kind;
    output.fileName = QStringLiteral("out.txt");
    output.file = StudentFileStatus::Read;
    // The form detail gets only a name and keeps its default file status, which the second test
    // renders as a missing file.
    item.design.emplace().fileName = QStringLiteral("sjt%1.frm").arg(number);
    return item;
}

TEST(DetailText, ShowsATableOfLinesAndEachSegment) {
    // The expected column is padded to its widest entry by display width: "确定" is 4 wide, so "a·b"
    // gets one space and "c" three, plus the two-space gap. An absent row shows a placeholder in
    // the got column. The segment marked last is neither listed nor counted, so the form line
    // reports 1 found of 3. Wanted text and file excerpts both go through visibleSpaces.
    ItemDetail item = outputItem(3, OutputKind::Multi);
    item.output->lines = {row("a b", "a b", true, true), row("确定", "确 定", true, false),
                          row("c", "", false, false)};
    item.design->file = StudentFileStatus::Read;
    item.design->segments = {
        segment("caption = \"ok\"", true, PlaceKind::Found, "Caption = \"OK\"\n", 2),
        segment("height = 495", false, PlaceKind::OtherSpacing, "Height  =  495\n", 4),
        segment("left = 1", false, PlaceKind::None, "", 0),
        segment("", true, PlaceKind::Found, "", 1, true),
    };
    EXPECT_EQ(itemDetailText(item),
              QString::fromUtf8("第3题\n"
                                "  程序结果 out.txt (逐行比较): 3 行中 1 行相符\n"
                                "         期望  得到\n"
                                "    √ 1  a·b   a·b\n"
                                "    × 2  确定  确·定\n"
                                "    × 3  c     (无此行)\n"
                                "  界面 sjt3.frm: 找到 1 段, 共 3 段\n"
                                "    √ caption·=·\"ok\"  (第2行)\n"
                                "    × height·=·495\n"
                                "        最接近处, 第4行, 空格不同: Height··=··495↵\n"
                                "    × left·=·1\n"
                                "        文件中没有相近之处\n"));
}

TEST(DetailText, ShowsTheJoinedResultAndMissingFiles) {
    ItemDetail item = outputItem(2, OutputKind::Single);
    // A single result lists the trimmed output and then each accepted alternative, with later
    // alternatives aligned under the first.
    OutputDetail& output = *item.output;
    output.got = QStringLiteral("50 49");
    output.accepted = {QStringLiteral("5050"), QStringLiteral("5051")};
    EXPECT_EQ(itemDetailText(item), QString::fromUtf8("第2题\n"
                                                      "  程序结果 out.txt (一个结果): 不符\n"
                                                      "    得到:   50·49\n"
                                                      "    可接受: 5050\n"
                                                      "            5051\n"
                                                      "  界面 sjt2.frm: 没有这个文件\n"));

    // With the file marked Missing, the missing-file text replaces the verdict and the
    // got/accepted lines.
    output.file = StudentFileStatus::Missing;
    output.got.clear();
    EXPECT_TRUE(itemDetailText(item).contains(
        QString::fromUtf8("  程序结果 out.txt (一个结果): 没有这个文件\n")));

    // A paper is its five items in order; an item without its record says so.
    PaperDetail paper;
    // Index 0 is left unset; the rendering starts at item 1, so that slot never appears.
    for (int i = 1; i <= 5; ++i) paper.items[static_cast<size_t>(i)].item = i;
    paper.items[2] = item;
    const QString noRecord = QString::fromUtf8("  题库中没有本题的记录\n");
    // Items are concatenated in order with no separator. Each default item, whose record is not
    // found, prints its header and one no-record line.
    EXPECT_EQ(paperDetailText(paper), QString::fromUtf8("第1题\n") + noRecord +
                                          itemDetailText(item) + QString::fromUtf8("第3题\n") +
                                          noRecord + QString::fromUtf8("第4题\n") + noRecord +
                                          QString::fromUtf8("第5题\n") + noRecord);
}

}  // namespace
}  // namespace qv::test
