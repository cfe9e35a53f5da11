/*
 * Qt widgets placed by twips and coloured by numbers with red in the low byte, which report Click,
 * MouseMove and KeyPress signals. VbLabel makes a left press and release inside it a Click and can
 * pass mouse moves to the widget beneath it. VbImage shows either a pixmap or a painting callback,
 * and VbTextBox reports Enter and printable keys.
 */
#include "controls.h"

#include "twips.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qv {

// 0x0000FF gives red and 0xFF0000 blue; the top byte is ignored.
QColor vbColor(quint32 bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

VbLabel::VbLabel(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setMouseTracking(true);
    // Tracking makes MouseMove fire with no button held; plain text keeps a caption from being
    // read as rich text.
    setTextFormat(Qt::PlainText);
}

void VbLabel::place(int left, int top, int width, int height) {
    // A negative width or height means: size to the caption and only move to left, top.
    if (width < 0 || height < 0) {
        adjustSize();
        move(twipsToPixels(left), twipsToPixels(top));
        return;
    }
    setGeometry(twipsRect(left, top, width, height));
}

void VbLabel::setForeColor(quint32 color) {
    foreColor_ = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, vbColor(color));
    setPalette(p);
}

void VbLabel::setBackColor(quint32 color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, vbColor(color));
    setPalette(p);
    // Without auto fill, the Window colour is not painted behind the label.
    setAutoFillBackground(true);
}

void VbLabel::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) adjustSize();
}

void VbLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

void VbLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and a left release inside the label; any release clears pressed_,
    // so releasing outside cancels it.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
    pressed_ = false;
    event->accept();
    if (click) emit Click();
}

void VbLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (movesPassThrough_ && parentWidget() != nullptr) {
        passMoveBelow(event);
        return;
    }
    emit MouseMove();
}

void VbLabel::passMoveBelow(QMouseEvent* event) {
    QWidget* parent = parentWidget();
    const QPoint inParent = mapToParent(event->position().toPoint());
    // The label is briefly transparent so that childAt finds the widget beneath it; if there is
    // none, the move goes to the parent.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* below = parent->childAt(inParent);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    QWidget* target = below != nullptr ? below : parent;
    QMouseEvent moved(QEvent::MouseMove, target->mapFromGlobal(event->globalPosition()),
                      event->globalPosition(), event->button(), event->buttons(),
                      event->modifiers());
    QCoreApplication::sendEvent(target, &moved);
}

VbImage::VbImage(QWidget* parent, const QPixmap& picture) : VbLabel(parent) {
    setPicture(picture);
}

VbImage::VbImage(QWidget* parent, QSize size, Painting painting)
    : VbLabel(parent), painting_(std::move(painting)) {
    resize(size);
}

void VbImage::setPicture(const QPixmap& picture) {
    painting_ = nullptr;
    setPixmap(picture);
    if (!picture.isNull()) resize(picture.size());
}

void VbImage::paintEvent(QPaintEvent* event) {
    if (!painting_) {
        VbLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painting_(painter);
}

VbTextBox::VbTextBox(QWidget* parent) : QLineEdit(parent) {}

void VbTextBox::place(int left, int top, int width, int height) {
    setGeometry(twipsRect(left, top, width, height));
}

void VbTextBox::keyPressEvent(QKeyEvent* event) {
    // Enter is consumed here and never reaches the line edit; other keys are handled first and
    // then reported by the code of their first printable character.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit KeyPress(13);
        return;
    }
    const QString text = event->text();
    QLineEdit::keyPressEvent(event);
    if (!text.isEmpty() && text.at(0).isPrint()) emit KeyPress(text.at(0).unicode());
}

}  // namespace qv
