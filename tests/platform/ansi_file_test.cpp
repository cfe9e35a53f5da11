/*
 * Tests the text helpers: ansiTextBytes encodes in code page 936 and adds CRLF, splitAnsiLines
 * splits at CR or CRLF, and parseFirstNumber reads the leading number of a line or gives nothing.
 */
#include "platform/ansi_file.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(AnsiFile, WritingRuleAddsCrLfInCodePage936) {
    EXPECT_EQ(ansiTextBytes(QStringLiteral("第一行\r\nline 2")),
              QByteArray("\xb5\xda\xd2\xbb\xd0\xd0\r\nline 2\r\n"));
    EXPECT_EQ(ansiTextBytes(QString()), QByteArray("\r\n"));  // just the line end
}

TEST(AnsiFile, LinesEndAtCrOrCrLf) {
    const QStringList lines = splitAnsiLines(QByteArray("a\r\nb\rc\nd\r\n\r\ne"));
    // A lone LF stays inside its line, an empty line between two CRLFs is kept, and a final CRLF
    // adds no empty line.
    EXPECT_EQ(lines, (QStringList{"a", "b", "c\nd", "", "e"}));
    EXPECT_TRUE(splitAnsiLines(QByteArray()).isEmpty());
    EXPECT_EQ(splitAnsiLines(QByteArray("x\r\n")), QStringList{"x"});
}

TEST(AnsiFile, FirstNumberAsAnInputStatementReadsIt) {
    EXPECT_EQ(parseFirstNumber(" 5400 \r\n"), 5400);
    EXPECT_EQ(parseFirstNumber("-1 \r\n"), -1);
    // A comma ends the number, so "12,5" gives 12, while letters straight after the digits make
    // "12x" no number.
    EXPECT_EQ(parseFirstNumber("  12,5"), 12);
    EXPECT_EQ(parseFirstNumber("7"), 7);
    EXPECT_FALSE(parseFirstNumber("").has_value());
    EXPECT_FALSE(parseFirstNumber("  \r\n").has_value());
    EXPECT_FALSE(parseFirstNumber("abc").has_value());
    EXPECT_FALSE(parseFirstNumber("12x").has_value());
}

}  // namespace
}  // namespace qv
