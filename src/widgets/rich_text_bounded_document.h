#pragma once

// The document the RTF reader (rich_text.cpp) fills: text runs, paragraph ends and pictures go
// in, in the formats the reader gives, until the shown bound is reached; past it the document
// takes nothing more and ends with the cut note.

#include "widgets/rich_text.h"
#include "widgets/rich_text_picture.h"

#include <QTextCursor>

class QString;
class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;

namespace qv {

class BoundedDocument {
  public:
    BoundedDocument(QTextDocument& doc, ShownBound bound);

    // Opens the one edit the whole document is built in.
    void begin();
    // Appends the cut note when the bound was reached and closes the edit.
    void end();

    // True once something went beyond the bound; the reader stops reading then.
    bool cut() const { return cut_; }
    // Bytes the data of one picture may take.
    qsizetype pictureDataBytes() const { return pictureRoom_.dataBytes; }

    // A run of text of one format, cut at the characters left.
    void insertRun(QString text, const QTextCharFormat& chars, const QTextBlockFormat& block);
    // A picture: one character and one run of the bound.
    void insertPicture(const RtfPicture& picture, const QTextCharFormat& chars,
                       const QTextBlockFormat& block);
    // A paragraph end: one character and one paragraph of the bound.
    void endParagraph(const QTextCharFormat& chars, const QTextBlockFormat& block);

  private:
    void appendCutNote();

    QTextCursor cursor_;
    qsizetype room_;           // characters the document may still take
    int paragraphsLeft_;       // paragraph ends it may still take
    int runsLeft_;             // pieces of text of one format it may still take
    PictureRoom pictureRoom_;  // what the pictures may still take
    bool cut_ = false;         // something went beyond the bound
};

}  // namespace qv
