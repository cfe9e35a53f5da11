/*
 * Draws a form's whole window into an image: the frame, a gradient caption bar with its title and
 * buttons, then the client area filled with the form's BackColor. That area is handed to
 * paintChildren with its corner and clipping set.
 */
#include "form_window.h"

#include "classic_look.h"
#include "control_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRect>

namespace figures {
namespace {

// The pen is set before the switch for the outlined glyphs, and the close cross replaces it with a
// 2-pixel one. The maximise box gets a second line under its top edge so the top looks heavy.
void titleButton(QPainter& p, const QRect& r, int glyph) {
    raisedEdge(p, r);
    p.setPen(QPen(kText, 1));
    const QRect g = r.adjusted(4, 3, -5, -4);
    switch (glyph) {
        case 0:  // minimise
            p.fillRect(QRect(g.left(), g.bottom() - 1, 6, 2), kText);
            break;
        case 1:  // maximise
            p.drawRect(g.adjusted(0, 0, 0, 0));
            p.drawLine(g.left(), g.top() + 1, g.right(), g.top() + 1);
            break;
        default: {  // close
            QPen pen(kText, 2);
            p.setPen(pen);
            p.drawLine(g.topLeft() + QPoint(1, 0), g.bottomRight() - QPoint(0, 0));
            p.drawLine(QPoint(g.right(), g.top()), QPoint(g.left() + 1, g.bottom()));
            break;
        }
    }
}

}  // namespace

QImage paintForm(FormFile& f) {
    Control& form = f.form;
    // Missing sizes fall back to 4680 by 3195 twips, which is 312 by 213 pixels. With the default
    // BorderStyle 2 the frame is 4, so the image is 320 wide and 213 + 8 + 18 + 1 = 240 high.
    const int clientWidth = form.twips(QStringLiteral("ClientWidth"), 4680) / kTwipsPerPixel;
    const int clientHeight = form.twips(QStringLiteral("ClientHeight"), 3195) / kTwipsPerPixel;
    const int borderStyle = form.twips(QStringLiteral("BorderStyle"), 2);
    const int frame = borderStyle == 2 ? 4 : 3;
    const int captionHeight = 18;
    const int width = clientWidth + 2 * frame;
    const int height = clientHeight + 2 * frame + captionHeight + 1;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kFace);
    QPainter p(&image);
    raisedEdge(p, image.rect());
    p.setPen(kLight);
    p.drawLine(1, 1, width - 3, 1);
    p.drawLine(1, 1, 1, height - 3);

    const QRect bar(frame, frame, width - 2 * frame, captionHeight);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    gradient.setColorAt(0, kCaptionLeft);
    gradient.setColorAt(1, kCaptionRight);
    p.fillRect(bar, gradient);
    QFont captionFont(kFontFamily);
    captionFont.setPixelSize(12);
    captionFont.setBold(true);
    drawText(p, bar.adjusted(4, 0, -60, 0), form.text(QStringLiteral("Caption")), captionFont,
             Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    // A missing MaxButton or MinButton counts as shown, but BorderStyle 3 never shows them.
    const bool minMax = form.props.value(QStringLiteral("MaxButton")) != QStringLiteral("0") ||
                        form.props.value(QStringLiteral("MinButton")) != QStringLiteral("0");
    // Close ends 1 pixel short of the bar's right edge. Maximise sits 2 pixels left of it, and
    // minimise touches maximise.
    const QRect close(bar.right() - 17, bar.top() + 2, 16, 14);
    titleButton(p, close, 2);
    if (minMax && borderStyle != 3) {
        titleButton(p, close.translated(-18, 0), 1);
        titleButton(p, close.translated(-34, 0), 0);
    }

    const QPoint client(frame, frame + captionHeight + 1);
    const QColor back = vbColour(form.text(QStringLiteral("BackColor")), kFace);
    p.fillRect(QRect(client, QSize(clientWidth, clientHeight)), back);
    // Clipping to the client rectangle keeps children that reach past it off the frame.
    p.setClipRect(QRect(client, QSize(clientWidth, clientHeight)));
    paintChildren(p, form, client, back);
    return image;
}

}  // namespace figures
