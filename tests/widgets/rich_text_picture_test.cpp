/*
 * Tests how loadRtf turns \pict groups into shown pictures in a QTextDocument, and how RichTextBox
 * lays them out. Each case wraps an RTF body with document(), loads it under an optional
 * ShownBound, and compares shownPictures() with expectations built by image() or placeholder().
 * Goal sizes are in twips at 15 twips per pixel, so a goal of 600 by 450 is shown at 40 by 30.
 * Pictures that are malformed, of a kind left undecoded, or beyond the bound are expected as
 * placeholders, and the text after them must still load.
 */
#include "widgets/rich_text.h"

#include "support/windows/shown_pictures.h"
#include "widgets/rich_text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qv {
namespace {

using test::encodedPicture;
using test::ShownPicture;
using test::shownPictures;

// A picture group: its control words, then the data in hex.
QString pict(const QString& words, const QByteArray& data) {
    // The space ends the last control word so the first hex digit is not read as its parameter;
    // toHex writes two digits per byte.
    return u"{\\pict"_s + words + u' ' + QString::fromLatin1(data.toHex()) + u'}';
}

QString document(const QString& body) {
    // Putting a paragraph on each side of the picture lets expectPictures check that the picture
    // group does not swallow the text after it.
    return u"{\\rtf1\\ansi\\ansicpg936 before\\par "_s + body + u"\\par after}"_s;
}

// Expected picture with the flag set and both sizes equal to the shown size.
ShownPicture image(int w, int h) {
    return {true, QSize(w, h), QSize(w, h)};
}

// Expected picture with the flag cleared and the second size left empty, the form every
// placeholder case compares against.
ShownPicture placeholder(int w, int h) {
    return {false, QSize(w, h), QSize()};
}

struct PictureCase {
    const char* what;
    QString rtf;
    std::vector<ShownPicture> shown;
};

// Each case loads into its own document, so no case sees the content of another.
void expectPictures(const std::vector<PictureCase>& cases, ShownBound bound = {}) {
    for (const PictureCase& c : cases) {
        QTextDocument doc;
        loadRtf(doc, document(c.rtf), bound);
        // The case name is streamed after each expectation so a failure shows which case broke.
        EXPECT_EQ(shownPictures(doc), c.shown) << c.what;
        // Checks that loading went on past the picture group to the closing text.
        EXPECT_TRUE(doc.toPlainText().endsWith(u"after"_s)) << c.what;
    }
}

// Both encodings hold a 40 by 30 picture, which is the size the cases without any size fall back
// to.
const QByteArray kPng = encodedPicture(QSize(40, 30), "PNG");
const QByteArray kJpeg = encodedPicture(QSize(40, 30), "JPEG");

TEST(RichTextPicture, PicturesAreShownAtTheirGoalSize) {
    // Worked sizes: \picwgoal1200\pichgoal300 gives 80 by 20, and \picscalex50\picscaley200 turn
    // 40 by 30 into 20 by 60. Without goals, \picw and \pich are taken as pixels, and with neither
    // the decoded picture's own size is used. Line ends inside the hex data are skipped, the
    // \nonshppict half of a pair is dropped, and a picture nested in a skipped optional
    // destination is never shown.
    expectPictures({
        {"PNG as WordPad writes it",
         pict(u"\\pngblip\\picw40\\pich30\\picwgoal600\\pichgoal450"_s, kPng),
         {image(40, 30)}},
        {"JPEG",
         pict(u"\\jpegblip\\picw40\\pich30\\picwgoal600\\pichgoal450"_s, kJpeg),
         {image(40, 30)}},
        {"goal larger than the picture",
         pict(u"\\pngblip\\picwgoal1200\\pichgoal300"_s, kPng),
         {image(80, 20)}},
        {"scaled",
         pict(u"\\pngblip\\picwgoal600\\pichgoal450\\picscalex50\\picscaley200"_s, kPng),
         {image(20, 60)}},
        {"no goal: the stored size", pict(u"\\pngblip\\picw20\\pich10"_s, kPng), {image(20, 10)}},
        {"no size at all: the picture's own", pict(u"\\pngblip"_s, kPng), {image(40, 30)}},
        {"data broken into lines",
         u"{\\pict\\pngblip\\picwgoal600\\pichgoal450\r\n"_s +
             QString::fromLatin1(kPng.toHex()).replace(u"00"_s, u"0\r\n0"_s) + u'}',
         {image(40, 30)}},
        {"WordPad's pair: the first shown, the old kind skipped",
         u"{\\*\\shppict"_s + pict(u"\\pngblip\\picwgoal600\\pichgoal450"_s, kPng) +
             u"}{\\nonshppict"_s + pict(u"\\wmetafile8\\picwgoal600\\pichgoal450"_s, "0100") + u'}',
         {image(40, 30)}},
        {"an optional picture group inside a skipped one",
         u"{\\*\\unknown{\\*\\shppict"_s + pict(u"\\pngblip"_s, kPng) + u"}}"_s,
         {}},
        {"unknown groups inside the picture",
         u"{\\pict\\pngblip\\picwgoal600\\pichgoal450{\\*\\blipuid 0123abcd}"_s +
             QString::fromLatin1(kPng.toHex()) + u'}',
         {image(40, 30)}},
    });
}

// A picture the view cannot decode, or may not, is a framed box of its goal size at once: it
// is never decoded beyond its header.
TEST(RichTextPicture, HostilePicturesAreShownAsThePlaceholder) {
    // Bytes 16 to 23 of a PNG are the IHDR width and height, so only the declared size changes
    // while the data stays small.
    QByteArray hugeHeader = kPng;
    hugeHeader.replace(16, 8, QByteArray::fromHex("0000ea600000ea60"));  // 60000 × 60000
    // Byte 1 of the PNG signature is 'P', so replacing it makes the signature unrecognisable.
    QByteArray wrongMagic = kPng;
    wrongMagic[1] = 'X';
    // Worked sizes: a goal width of 999999999 twips is held at kMaxPictureSide while 450 still
    // gives 30; a metafile's \picw2540\pich1270 in hundredths of a millimetre is one inch by half
    // an inch, so 96 by 48; with no size at all the box is 32 by 32.
    expectPictures({
        {"huge goal",
         pict(u"\\pngblip\\picwgoal999999999\\pichgoal450"_s, kPng),
         {placeholder(kMaxPictureSide, 30)}},
        {"huge declared picture",
         pict(u"\\pngblip\\picwgoal600\\pichgoal450"_s, hugeHeader),
         {placeholder(40, 30)}},
        {"truncated data",
         pict(u"\\pngblip\\picwgoal600\\pichgoal450"_s, kPng.first(kPng.size() / 2)),
         {placeholder(40, 30)}},
        {"odd number of digits",
         u"{\\pict\\pngblip\\picwgoal600\\pichgoal450 "_s + QString::fromLatin1(kPng.toHex()) +
             u"0}"_s,
         {placeholder(40, 30)}},
        {"wrong magic",
         pict(u"\\pngblip\\picwgoal600\\pichgoal450"_s, wrongMagic),
         {placeholder(40, 30)}},
        {"JPEG data named PNG",
         pict(u"\\pngblip\\picwgoal600\\pichgoal450"_s, kJpeg),
         {placeholder(40, 30)}},
        {"a metafile in hundredths of a millimetre",
         pict(u"\\wmetafile8\\picw2540\\pich1270"_s, "0100"),
         {placeholder(96, 48)}},
        {"an enhanced metafile",
         pict(u"\\emfblip\\picwgoal300\\pichgoal150"_s, "0100"),
         {placeholder(20, 10)}},
        {"no data", u"{\\pict\\pngblip\\picwgoal300\\pichgoal150}"_s, {placeholder(20, 10)}},
        {"characters that are not hex",
         u"{\\pict\\pngblip\\picwgoal300\\pichgoal150 89zz}"_s,
         {placeholder(20, 10)}},
        {"binary data",
         u"{\\pict\\pngblip\\picwgoal300\\pichgoal150\\bin4 }}}}}"_s,
         {placeholder(20, 10)}},
        {"no size given, nothing decoded", pict(u"\\wmetafile8"_s, "0100"), {placeholder(32, 32)}},
    });
    QTextDocument doc;
    // The RTF ends inside the picture with only two bytes of hex data, and the load must still
    // produce its placeholder.
    loadRtf(doc, u"{\\rtf1 a{\\pict\\pngblip\\picwgoal300\\pichgoal150 8950"_s);
    EXPECT_EQ(shownPictures(doc), std::vector<ShownPicture>{placeholder(20, 10)})
        << "a group left open at the end";
}

TEST(RichTextPicture, PicturesBeyondTheBoundAreThePlaceholder) {
    ShownBound bound;
    // One byte below the PNG's own length, so the data alone goes over the cap.
    bound.pictureBytes = kPng.size() - 1;
    expectPictures({{"data beyond the cap",
                     pict(u"\\pngblip\\picw40\\pich30"_s, kPng),
                     {placeholder(40, 30)}}},
                   bound);
    bound = {};
    // A side of 35 cuts the 40-pixel width to 35 but leaves the height at 30; a picture shown at
    // 20 by 20 still stays a placeholder because its own width of 40 exceeds the side.
    bound.pictureSide = 35;
    expectPictures({{"wider than the side", pict(u"\\pngblip"_s, kPng), {placeholder(35, 30)}},
                    {"shown smaller than the side",
                     pict(u"\\pngblip\\picwgoal300\\pichgoal300"_s, kPng),
                     {placeholder(20, 20)}}},
                   bound);
    bound = {};
    // 2400 pixels: two 40 by 30 pictures use exactly 1200 each, so the third would go over,
    // showing that the budget is shared by the pictures of one load.
    bound.picturePixels = 40 * 30 * 2;
    const QString one = pict(u"\\pngblip"_s, kPng);
    expectPictures({{"the pixels of two pictures, not three",
                     one + one + one,
                     {image(40, 30), image(40, 30), placeholder(40, 30)}}},
                   bound);
}

TEST(RichTextPicture, APictureIsOneCharacterAndOneRunOfTheBound) {
    QTextDocument doc;
    const QString one = pict(u"\\pngblip"_s, kPng);
    // With a first bound value of 3, "a", "b" and the first picture fill it, so the second picture
    // and "cd" are cut; the plain text shows the picture as U+FFFC followed by the cut note.
    loadRtf(doc, u"{\\rtf1 ab"_s + one + one + u"cd}"_s, {3, 10});
    EXPECT_EQ(shownPictures(doc), std::vector<ShownPicture>{image(40, 30)});
    EXPECT_EQ(doc.toPlainText(), u"ab\uFFFC\n"_s + cutTextNote());
}

// The exam windows show a statement through the rich-text box; its document lays the picture
// out at the goal size.
TEST(RichTextPicture, TheViewLaysThePictureOutAtItsGoalSize) {
    RichTextBox view;
    view.resize(400, 300);
    // 900 by 600 twips give 60 by 40 pixels.
    view.setTextRTF(document(pict(u"\\pngblip\\picwgoal900\\pichgoal600"_s, kPng)));
    EXPECT_EQ(shownPictures(*view.document()), std::vector<ShownPicture>{image(60, 40)});
    view.show();
    view.document()->size();  // lays the whole document out
    // Block 0 holds "before", so block 1 is the paragraph holding the picture.
    const QTextBlock pictureBlock = view.document()->findBlockByNumber(1);
    const QRectF laidOut = view.document()->documentLayout()->blockBoundingRect(pictureBlock);
    // At least the picture's 40-pixel height but below 60, so the block is sized by the goal
    // height plus only line spacing.
    EXPECT_GE(laidOut.height(), 40);
    EXPECT_LT(laidOut.height(), 60);
}

}  // namespace
}  // namespace qv
