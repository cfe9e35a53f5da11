/*
 * Turns a rich-text document into the list of pictures it lays out, and makes encoded images to
 * feed such documents. shownPictures walks blocks and fragments in document order: an image format
 * reports its layout size and the size of the resource registered under its name, a placeholder
 * object only its layout size. encodedPicture paints a white image with a blue frame and diagonal
 * and encodes it in memory.
 */
#include "support/windows/shown_pictures.h"

#include "widgets/rich_text_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace qv::test {

std::ostream& operator<<(std::ostream& out, const ShownPicture& picture) {
    // Prints e.g. "image 40x30 (resource 80x60)" so a failed comparison shows both sizes.
    return out << (picture.image ? "image " : "placeholder ") << picture.size.width() << "x"
               << picture.size.height() << " (resource " << picture.imageSize.width() << "x"
               << picture.imageSize.height() << ")";
}

std::vector<ShownPicture> shownPictures(const QTextDocument& doc) {
    std::vector<ShownPicture> pictures;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Width and height are rounded to whole pixels; a format without them gives 0x0.
            const QSize size(qRound(format.doubleProperty(QTextFormat::ImageWidth)),
                             qRound(format.doubleProperty(QTextFormat::ImageHeight)));
            // One fragment may hold several objects of one format.
            for (qsizetype i = 0; i < it.fragment().length(); ++i) {
                if (format.isImageFormat()) {
                    const QVariant resource = doc.resource(QTextDocument::ImageResource,
                                                           QUrl(format.toImageFormat().name()));
                    pictures.push_back({true, size, resource.value<QImage>().size()});
                } else if (format.objectType() == kPicturePlaceholderObject) {
                    pictures.push_back({false, size, QSize()});
                }
            }
        }
    }
    return pictures;
}

QByteArray encodedPicture(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::blue);
    // Shrinking the rectangle by one pixel right and bottom keeps the frame's far edges inside the
    // image.
    painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    painter.drawLine(QPoint(0, 0), QPoint(size.width(), size.height()));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace qv::test
