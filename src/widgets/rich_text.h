#pragma once

#include <QtGlobal>

class QString;
class QTextDocument;

namespace qv {

// A question view shows at most this many characters, paragraphs and runs of one format of a
// document; anything beyond is left out and a note says so. Far above any real question (a few
// thousand characters in some dozens of paragraphs and runs), low enough that a view fills at
// once.
inline constexpr int kMaxShownCharacters = 100'000;
inline constexpr int kMaxShownParagraphs = 5'000;
inline constexpr int kMaxShownRuns = 10'000;
// Pictures: a real figure of a form is some kilobytes and a few hundred pixels wide. A picture
// beyond the data or side caps, or beyond the pixels a document may still take, is shown as a
// framed placeholder of its size instead, so that decoding stays quick and small.
inline constexpr qsizetype kMaxPictureBytes = 2 * 1024 * 1024;
inline constexpr int kMaxPictureSide = 2'000;
inline constexpr qint64 kMaxShownPicturePixels = 4LL * kMaxPictureSide * kMaxPictureSide;

struct ShownBound {
    int characters = kMaxShownCharacters;
    int paragraphs = kMaxShownParagraphs;
    int runs = kMaxShownRuns;
    qsizetype pictureBytes = kMaxPictureBytes;
    int pictureSide = kMaxPictureSide;
    qint64 picturePixels = kMaxShownPicturePixels;
};

// The note that ends a document that was cut.
QString cutTextNote();

// Replaces the content of doc with the text and formatting of a RichEdit-style RTF document:
// groups, \'hh bytes in code page 936, \uN with \ucN, paragraphs, line breaks and tabs, bold,
// italic, underline, font size, colours from the colour table, paragraph alignment and
// indents, and pictures (\pict: PNG and JPEG shown at their goal size, any other kind or broken
// data as a framed placeholder of that size; of WordPad's \*\shppict and \nonshppict pair the
// first). Font tables, stylesheets and other \* destinations are skipped. Broken input is
// read as far as it makes sense; it never fails. The document is built in one edit, so it is
// laid out once, not after every piece of text; past the bound the text is cut and the note
// appended.
void loadRtf(QTextDocument& doc, const QString& rtf, ShownBound bound = {});

}  // namespace qv
