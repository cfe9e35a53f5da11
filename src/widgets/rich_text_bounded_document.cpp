/*
 * Fills a QTextDocument through one cursor while counting down the characters, paragraphs and runs
 * a ShownBound allows. begin registers the picture placeholder handler and opens a single edit
 * block; insertRun, insertPicture and endParagraph each spend from the counters and set the cut
 * flag when a limit is hit, after which they insert nothing. end appends the cut note only when
 * that flag is set and closes the edit block, so every insert must come between begin and end.
 */
#include "widgets/rich_text_bounded_document.h"

#include "widgets/rich_text_format.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>

#include <algorithm>

namespace qv {

// Negative bounds count as zero and the picture side as at least one pixel, so no counter starts
// below what the checks compare against.
BoundedDocument::BoundedDocument(QTextDocument& doc, ShownBound bound)
    : cursor_(&doc),
      room_(std::max(bound.characters, 0)),
      paragraphsLeft_(std::max(bound.paragraphs, 0)),
      runsLeft_(std::max(bound.runs, 0)),
      pictureRoom_{std::max<qsizetype>(bound.pictureBytes, 0), std::max(bound.pictureSide, 1),
                   std::max<qint64>(bound.picturePixels, 0)} {}

void BoundedDocument::begin() {
    enablePicturePlaceholders(*cursor_.document());
    cursor_.beginEditBlock();
}

void BoundedDocument::end() {
    if (cut_) appendCutNote();
    cursor_.endEditBlock();
}

void BoundedDocument::insertRun(QString text, const QTextCharFormat& chars,
                                const QTextBlockFormat& block) {
    if (cut_) return;
    if (runsLeft_ == 0) {
        cut_ = true;
        return;
    }
    --runsLeft_;
    // Example: with 3 characters of room, the run "abcde" becomes "abc", room drops to 0 and the
    // document is cut, so the next call inserts nothing.
    if (text.size() > room_) {
        text.truncate(room_);
        cut_ = true;
    }
    room_ -= text.size();
    // The current paragraph takes the block format of its latest run.
    cursor_.setBlockFormat(block);
    cursor_.insertText(text, chars);
}

void BoundedDocument::insertPicture(const RtfPicture& picture, const QTextCharFormat& chars,
                                    const QTextBlockFormat& block) {
    if (cut_) return;
    // A picture takes one character of room, so with none left the document is cut instead.
    if (runsLeft_ == 0 || room_ == 0) {
        cut_ = true;
        return;
    }
    --runsLeft_;
    --room_;
    cursor_.setBlockFormat(block);
    picture.insert(cursor_, chars, pictureRoom_);
}

void BoundedDocument::endParagraph(const QTextCharFormat& chars, const QTextBlockFormat& block) {
    // Paragraph ends alone past the bound hide nothing worth a note.
    if (cut_ || room_ == 0) return;
    if (paragraphsLeft_ == 0) {
        cut_ = true;
        return;
    }
    --paragraphsLeft_;
    --room_;
    // The block format goes on the paragraph being ended and on the new one, which keeps it until
    // a later run sets another.
    cursor_.setBlockFormat(block);
    cursor_.insertBlock(block, chars);
}

void BoundedDocument::appendCutNote() {
    QTextCharFormat note;
    note.setFontWeight(QFont::Bold);
    // The note uses the default size: 24 half points give 12 points.
    note.setFontPointSize(rtf_format::kDefaultHalfPoints / 2.0);
    note.setForeground(QColor(192, 0, 0));
    cursor_.insertBlock(QTextBlockFormat(), note);
    cursor_.insertText(cutTextNote(), note);
}

}  // namespace qv
