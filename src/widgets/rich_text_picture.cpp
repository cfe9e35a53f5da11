/*
 * Collects one \pict group's control words and hex data into an RtfPicture and later inserts it at
 * a cursor as an image or a placeholder. The reader feeds word and hexDigit while the group is
 * open; insert then works out the shown size and decodes PNG or JPEG only when the header's size
 * and the pixel cost fit the PictureRoom. Otherwise a framed box is drawn by the handler that
 * enablePicturePlaceholders registers on the document's layout. The room is passed by reference,
 * so each decoded picture lowers pixelsLeft for those after it.
 */
#include "widgets/rich_text_picture.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace qv {
namespace {

constexpr double kTwipsPerPixel = 15.0;
// Metafile sizes are in hundredths of a millimetre; 2540 of them make one inch of 1440 twips.
constexpr double kTwipsPerHimetric = 1440.0 / 2540.0;
constexpr int kUnknownSidePixels = 32;  // a picture that gives no size at all

// Draws the framed box of a picture the view cannot show, at the size its format gives.
class PlaceholderHandler : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    using QObject::QObject;

    // The box takes the width and height insertPlaceholder stored in its format, so layout needs
    // no image.
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        return {format.doubleProperty(QTextFormat::ImageWidth),
                format.doubleProperty(QTextFormat::ImageHeight)};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat&) override {
        painter->save();
        painter->setPen(QPen(QColor(128, 128, 128), 1));
        painter->setBrush(Qt::NoBrush);
        // The half-pixel inset puts the one-pixel lines on pixel centres inside the rectangle.
        const QRectF frame = rect.adjusted(0.5, 0.5, -0.5, -0.5);
        painter->drawRect(frame);
        painter->drawLine(frame.topLeft(), frame.bottomRight());
        painter->drawLine(frame.topRight(), frame.bottomLeft());
        painter->restore();
    }
};

void insertPlaceholder(QTextCursor& cursor, const QTextCharFormat& format, QSize size) {
    QTextCharFormat box = format;
    box.setObjectType(kPicturePlaceholderObject);
    box.setProperty(QTextFormat::ImageWidth, static_cast<qreal>(size.width()));
    box.setProperty(QTextFormat::ImageHeight, static_cast<qreal>(size.height()));
    // The object replacement character with this object type makes the layout call the registered
    // handler instead of drawing a glyph.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), box);
}

}  // namespace

void RtfPicture::word(QStringView name, bool hasParam, int param) {
    // Member pointers let one loop store any of the six size words in its own field.
    static constexpr std::pair<QStringView, int RtfPicture::*> kSizeWords[] = {
        {u"picw", &RtfPicture::width_},         {u"pich", &RtfPicture::height_},
        {u"picwgoal", &RtfPicture::goalWidth_}, {u"pichgoal", &RtfPicture::goalHeight_},
        {u"picscalex", &RtfPicture::scaleX_},   {u"picscaley", &RtfPicture::scaleY_}};
    if (name == u"pngblip") {
        kind_ = Kind::Png;
    } else if (name == u"jpegblip") {
        kind_ = Kind::Jpeg;
    } else if (name == u"wmetafile" || name == u"emfblip" || name == u"macpict" ||
               name == u"pmmetafile") {
        kind_ = Kind::Other;
        metafile_ = true;
    } else if (name == u"dibitmap" || name == u"wbitmap") {
        kind_ = Kind::Other;
    } else if (hasParam) {
        for (const auto& [word, member] : kSizeWords) {
            if (word == name) this->*member = param;
        }
    }
}

void RtfPicture::hexDigit(int value) {
    if (tooLarge_) return;
    // Two hex digits make one byte: the first waits in pendingNibble_ until the second arrives.
    if (pendingNibble_ < 0) {
        pendingNibble_ = value;
        return;
    }
    // Data that would pass the cap is dropped, and later digits are ignored, so the buffer never
    // grows past maxBytes_.
    if (data_.size() >= maxBytes_) {
        tooLarge_ = true;
        data_.clear();
        return;
    }
    data_.append(static_cast<char>(pendingNibble_ * 16 + value));
    pendingNibble_ = -1;
}

// The shown size of one side: the goal in twips, else the stored size, else the image's own,
// scaled by the percentage; at least one pixel.
int RtfPicture::goalPixels(int goalTwips, int sourceSize, int scalePercent, int imageSide) const {
    // With no size given at all, the side is 32 pixels.
    double twips = kUnknownSidePixels * kTwipsPerPixel;
    if (goalTwips > 0)
        twips = goalTwips;
    else if (sourceSize > 0)
        twips = metafile_ ? sourceSize * kTwipsPerHimetric : sourceSize * kTwipsPerPixel;
    else if (imageSide > 0)
        twips = imageSide * kTwipsPerPixel;
    // Example: \picscalex50 halves the side.
    if (scalePercent > 0) twips = twips * scalePercent / 100.0;
    // The upper limit keeps the conversion to int in range.
    const double pixels = std::clamp(std::round(twips / kTwipsPerPixel), 1.0, 1e9);
    return static_cast<int>(pixels);
}

void RtfPicture::insert(QTextCursor& cursor, const QTextCharFormat& format,
                        PictureRoom& room) const {
    const auto shown = [&](QSize imageSize) {
        return QSize(goalPixels(goalWidth_, width_, scaleX_, imageSize.width()),
                     goalPixels(goalHeight_, height_, scaleY_, imageSize.height()));
    };
    const auto fits = [&](QSize size) {
        return size.width() <= room.side && size.height() <= room.side;
    };
    // The size from the group's words alone is what a placeholder gets when the data is not
    // decoded.
    QSize goal = shown(QSize());
    // A digit left in pendingNibble_ means the data ends half a byte short, so it is not decoded.
    const bool decodable = (kind_ == Kind::Png || kind_ == Kind::Jpeg) && !broken_ && !tooLarge_ &&
                           pendingNibble_ < 0 && !data_.isEmpty();
    if (decodable) {
        QBuffer buffer;
        buffer.setData(data_);
        QImageReader reader(&buffer, kind_ == Kind::Png ? "png" : "jpeg");
        reader.setAutoDetectImageFormat(false);  // the data must be of the kind the group names
        // Only the header is read here; nothing is decoded yet.
        const QSize imageSize = reader.size();
        goal = shown(imageSize);
        // The header's size is checked before anything is decoded.
        const qint64 cost = std::max(qint64(imageSize.width()) * imageSize.height(),
                                     qint64(goal.width()) * goal.height());
        QImage image;
        if (imageSize.isValid() && fits(imageSize) && fits(goal) && cost <= room.pixelsLeft &&
            reader.read(&image)) {
            room.pixelsLeft -= cost;
            if (image.size() != goal)
                image = image.scaled(goal, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Each picture takes one character, so the cursor position gives every picture of a
            // document its own resource name.
            const QUrl name(QStringLiteral("rtf-picture:%1").arg(cursor.position()));
            cursor.document()->addResource(QTextDocument::ImageResource, name, image);
            QTextImageFormat picture;
            // The image keeps the run's character format.
            picture.merge(format);
            picture.setName(name.toString());
            picture.setWidth(goal.width());
            picture.setHeight(goal.height());
            cursor.insertImage(picture);
            return;
        }
    }
    // However large the goal, a placeholder is at most room.side on each side.
    insertPlaceholder(cursor, format, goal.boundedTo(QSize(room.side, room.side)));
}

void enablePicturePlaceholders(QTextDocument& doc) {
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    // The handler is registered once per document, so loading the same document again adds no
    // second one; parented to the document, it is deleted with it.
    if (layout->handlerForObject(kPicturePlaceholderObject) != nullptr) return;
    layout->registerHandler(kPicturePlaceholderObject, new PlaceholderHandler(&doc));
}

}  // namespace qv

#include "rich_text_picture.moc"
