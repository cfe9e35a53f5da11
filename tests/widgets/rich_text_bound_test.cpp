/*
 * Checks loadRtf, which fills a QTextDocument from RTF. It fills the document in one edit and
 * keeps the text within a ShownBound, or within kMaxShownCharacters when no bound is given. Text
 * cut off is replaced by cutTextNote in a paragraph of its own.
 */
#include "widgets/rich_text.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace qv {
namespace {

// A document laid out after every piece of text costs the square of its length; built in one
// edit it is told of its change, and laid out, once.
TEST(RichTextBound, TheDocumentOfAViewChangesOnceHoweverManyRunsItHas) {
    QString rtf = u"{\\rtf1\\ansi "_s;
    // Each repeat adds x, y and z, so 2000 give 6000 characters. Then \par adds a newline and
    // "end" adds three more, for 6004 in all.
    for (int i = 0; i < 2000; ++i) rtf += u"\\b x\\b0 y{\\i z}"_s;
    rtf += u"\\par end}"_s;
    QTextEdit view;
    int changes = 0;
    QObject::connect(view.document(), &QTextDocument::contentsChange,
                     [&changes](int, int, int) { ++changes; });
    loadRtf(*view.document(), rtf);
    EXPECT_LE(changes, 3);  // clearing the old text (two changes), then all the new one
    EXPECT_EQ(view.document()->toPlainText().size(), 6000 + 1 + 3);
}

TEST(RichTextBound, TextBeyondTheBoundIsCutWithANote) {
    const QString note = cutTextNote();
    struct Case {
        const char* what;
        QString rtf;
        ShownBound bound;
        QString shown;
    };
    // Traced by case: "abcdefghij" with 5 keeps "abcde" and adds the note. Five runs cut at 3 keep
    // a, b and c. Four paragraphs with 2 keep a, b and c. Exactly five characters, or nothing but
    // empty paragraphs beyond them, gives no note.
    const Case cases[] = {
        {"characters beyond the bound",
         u"{\\rtf1 abc{\\b defg}hij}"_s,
         {5, 10},
         u"abcde\n"_s + note},
        {"exactly the bound", u"{\\rtf1 abc{\\b de}}"_s, {5, 10}, u"abcde"_s},
        {"runs of one format beyond the bound",
         u"{\\rtf1 a{\\b b}c{\\i d}e}"_s,
         {100, 10, 3},
         u"abc\n"_s + note},
        {"paragraphs beyond the bound",
         u"{\\rtf1 a\\par b\\par c\\par d}"_s,
         {100, 2},
         u"a\nb\nc\n"_s + note},
        {"only empty paragraphs beyond", u"{\\rtf1 abcde\\par\\par\\par}"_s, {5, 10}, u"abcde"_s},
        {"within both", u"{\\rtf1 a\\par b}"_s, {5, 10}, u"a\nb"_s},
    };
    for (const Case& c : cases) {
        QTextDocument doc;
        loadRtf(doc, c.rtf, c.bound);
        EXPECT_EQ(doc.toPlainText().toStdString(), c.shown.toStdString()) << c.what;
    }
}

TEST(RichTextBound, TheNoteStandsOutAndAHugeDocumentStopsAtTheBound) {
    QString rtf = u"{\\rtf1\\ansi\\ansicpg936 "_s;
    // Each line holds 40 escaped characters and a paragraph end, and lines are added until the RTF
    // passes ten million characters.
    const QString line = uR"(\'bf\'bc)"_s.repeated(40) + u"\\par\r\n"_s;
    while (rtf.size() < 10'000'000) rtf += line;
    rtf += u'}';
    QTextDocument doc;
    loadRtf(doc, rtf);
    const QString shown = doc.toPlainText();
    // The shown text may hold the full limit, one newline before the note, and the note itself.
    EXPECT_LE(shown.size(), kMaxShownCharacters + 1 + cutTextNote().size());
    EXPECT_TRUE(shown.startsWith(u"考考考"_s));
    EXPECT_TRUE(shown.endsWith(cutTextNote()));
    // The note is the last paragraph, so its first fragment carries the note's format: bold and
    // red (192, 0, 0).
    const QTextCharFormat noteFormat = doc.lastBlock().begin().fragment().charFormat();
    EXPECT_EQ(noteFormat.fontWeight(), QFont::Bold);
    EXPECT_EQ(noteFormat.foreground().color(), QColor(192, 0, 0));
}

}  // namespace
}  // namespace qv
