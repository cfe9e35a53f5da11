#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <ostream>
#include <vector>

class QTextDocument;

namespace qv::test {

// A picture as a question view's document holds it: a decoded image, or the placeholder box.
struct ShownPicture {
    bool image = false;
    QSize size;       // the size it is laid out at, in pixels
    QSize imageSize;  // the size of the image resource behind it (images only)

    bool operator==(const ShownPicture&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ShownPicture& picture);

// Every picture of the document, in order.
std::vector<ShownPicture> shownPictures(const QTextDocument& doc);

// A picture of the given size filled with a pattern, encoded as "PNG" or "JPEG".
QByteArray encodedPicture(QSize size, const char* format);

}  // namespace qv::test
