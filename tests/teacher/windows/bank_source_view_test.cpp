/*
 * Checks the statement markup of the bank source through to what a viewer shows. The first test
 * turns a statement into RTF with statementToRtf, loads it back with loadRtf, and reads its text
 * and weights. The second writes an item into a SourceCopy and pictures into a separate figures
 * folder, builds a bank with readBankSource and writeBank, reads the item's RTF back with
 * queryQuestionTextByParts and shows it in a RichTextBox. That second path checks where a named
 * figure is found and the size at which it arrives.
 */
#include "teacher/bank_source.h"

#include "exam/question_bank.h"
#include "support/windows/shown_pictures.h"
#include "teacher/bank_source_copy.h"
#include "teacher/bank_store.h"
#include "widgets/rich_text.h"
#include "widgets/rich_text_box.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(BankSourceTest, StatementReadsBackAsItsText) {
    QTextDocument doc;
    // The pair of asterisks marks the quoted word as bold, while the backslashes and the braces of
    // the path must come back as plain text.
    loadRtf(doc, statementToRtf(QStringLiteral("标题为**“求和”**。\n\n路径C:\\WEXAM\\{考号}")));
    EXPECT_TRUE(
        doc.toPlainText().startsWith(QStringLiteral("标题为“求和”。\n\n路径C:\\WEXAM\\{考号}")))
        << doc.toPlainText().toStdString();
    QTextCursor cursor(&doc);
    // charFormat gives the format of the character before the position, so 4 looks at the opening
    // quote inside the bold run and 2 looks at the second character, outside it.
    cursor.setPosition(4);  // inside “求和”
    EXPECT_TRUE(cursor.charFormat().fontWeight() > QFont::Normal);
    cursor.setPosition(2);
    EXPECT_FALSE(cursor.charFormat().fontWeight() > QFont::Normal);
}

// A figure of the markup goes through the bank into the question view as a picture of its size:
// found beside the statement before the figures folder.
TEST(BankSourceTest, FiguresReachTheViewAtTheirSize) {
    const test::SourceCopy copy;
    const QTemporaryDir figures;
    const QString item = QStringLiteral("set01/item1/");
    copy.write(item + "题面.txt",
               "程序运行后的窗体如图所示。\n[图 fig0101.png]\n[图 beside.png]\n");
    // The same name also goes into the figures folder at 8×8, so a 30×20 picture in the view shows
    // that the file beside the statement wins.
    copy.write(item + "beside.png", test::encodedPicture(QSize(30, 20), "PNG"));
    for (const auto& [name, size] :
         {std::pair{"fig0101.png", QSize(120, 90)}, std::pair{"beside.png", QSize(8, 8)}}) {
        QFile file(QDir(figures.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(test::encodedPicture(size, "PNG"));
    }
    const QString bankPath = QDir(figures.path()).filePath(QStringLiteral("vb9708.mdb"));
    writeBank(bankPath, readBankSource(copy.path(), figures.path()));
    const QString rtf = queryQuestionTextByParts(*openBankFile(bankPath), 1, 1);
    // picwgoal and pichgoal are the pixel sizes in twips, 15 per pixel: 120 × 15 = 1800 and 90 ×
    // 15 = 1350.
    EXPECT_TRUE(rtf.contains(QStringLiteral(
        "\\par\r\n{\\pict\\pngblip\\picw120\\pich90\\picwgoal1800\\pichgoal1350\r\n89504e47")));
    // Every character of the RTF must be ASCII, so the Chinese text has to reach it escaped.
    for (const QChar ch : rtf) ASSERT_LT(ch.unicode(), 0x80) << "not ASCII";

    RichTextBox view;
    view.setTextRTF(rtf);
    // The figures appear in the order the statement names them: 120×90 from the folder, then 30×20
    // from beside the statement.
    EXPECT_EQ(test::shownPictures(*view.document()),
              (std::vector<test::ShownPicture>{{true, QSize(120, 90), QSize(120, 90)},
                                               {true, QSize(30, 20), QSize(30, 20)}}));
    // Each picture stands in the plain text as U+FFFC, one on each of the lines that named a
    // figure.
    EXPECT_TRUE(view.document()->toPlainText().startsWith(
        QStringLiteral("程序运行后的窗体如图所示。\n\uFFFC\n\uFFFC")));
}

}  // namespace
}  // namespace qv
