#pragma once

// The pictures of the RTF reader (rich_text.cpp): a \pict group's properties and data, and
// what the document shows for it.

#include <QByteArray>
#include <QStringView>
#include <QTextFormat>

class QTextCharFormat;
class QTextCursor;
class QTextDocument;

namespace qv {

// The object type of the framed box that stands for a picture the view cannot show.
inline constexpr int kPicturePlaceholderObject = QTextFormat::UserObject + 1;

// What the pictures of one document may take. A picture beyond the data or side caps, or one
// that would exceed the pixels left, is shown as the placeholder.
struct PictureRoom {
    qsizetype dataBytes;  // bytes of one picture's data
    int side;             // pixels of either side, decoded and shown
    qint64 pixelsLeft;    // decoded and shown pixels the document may still take
};

// One \pict group as the reader meets it.
class RtfPicture {
  public:
    explicit RtfPicture(qsizetype maxBytes) : maxBytes_(maxBytes) {}

    // A control word inside the group: the kind (\pngblip, \jpegblip, \wmetafile, ...), sizes
    // and scales. Other words are ignored.
    void word(QStringView name, bool hasParam, int param);
    // One hexadecimal digit of the data; two make a byte.
    void hexDigit(int value);
    // Data the reader cannot take as hex (any other character, \bin): the picture is broken.
    void spoil() { broken_ = true; }

    // Inserts the picture at the cursor: the decoded image at its goal size, or the framed
    // placeholder of that size (bounded by the room's side).
    void insert(QTextCursor& cursor, const QTextCharFormat& format, PictureRoom& room) const;

  private:
    enum class Kind { Unknown, Png, Jpeg, Other };

    int goalPixels(int goalTwips, int sourceSize, int scalePercent, int imageSide) const;

    qsizetype maxBytes_;
    Kind kind_ = Kind::Unknown;
    bool metafile_ = false;  // \picw and \pich in hundredths of a millimetre
    int width_ = 0;          // \picw
    int height_ = 0;         // \pich
    int goalWidth_ = 0;      // \picwgoal, twips
    int goalHeight_ = 0;     // \pichgoal, twips
    int scaleX_ = 100;       // \picscalex, percent
    int scaleY_ = 100;
    QByteArray data_;
    int pendingNibble_ = -1;
    bool broken_ = false;
    bool tooLarge_ = false;
};

// Lets the document's layout draw placeholders; called once a document is filled.
void enablePicturePlaceholders(QTextDocument& doc);

}  // namespace qv
