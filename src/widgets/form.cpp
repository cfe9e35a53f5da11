#include "form.h"

#include "twips.h"
#include "window_type.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace qv {

Form::Form(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void Form::showModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    const Forms::ModalScope modal;
    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (isVisible()) loop.exec();
}

namespace {

// A window's flags name its buttons once it exists: Qt fills in the defaults of a window whose
// flags chose none.
bool hasTitleBarButton(Qt::WindowFlags flags, Qt::WindowType button) {
    return !(flags & Qt::FramelessWindowHint) && (flags & button);
}

}  // namespace

bool Form::hasCloseButton() const {
    return hasTitleBarButton(windowFlags(), Qt::WindowCloseButtonHint);
}

bool Form::hasMinimizeButton() const {
    return hasTitleBarButton(windowFlags(), Qt::WindowMinimizeButtonHint);
}

bool Form::hasMaximizeButton() const {
    return hasTitleBarButton(windowFlags(), Qt::WindowMaximizeButtonHint);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system maps the window after this event; the hints go to it then.
    QTimer::singleShot(0, this, &Form::offerOnlyItsButtons);
}

void Form::offerOnlyItsButtons() {
    if (!isVisible()) return;
    const bool fixedSize = minimumSize() == maximumSize();
    offerWindowManagerFunctions(
        this, {!fixedSize, hasMinimizeButton(), hasMaximizeButton(), hasCloseButton()});
}

void Form::setDefaultButton(QAbstractButton* button) {
    if (defaultButton_ == nullptr && button != nullptr) {
        // A shortcut sees Enter before the focused control, which may well accept the key for
        // itself (a text box does) and so never pass it on to the form.
        auto* enter = new QShortcut(this);
        enter->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
        enter->setContext(Qt::WindowShortcut);
        connect(enter, &QShortcut::activated, this, &Form::pressDefaultButton);
    }
    defaultButton_ = button;
}

void Form::pressDefaultButton() {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QAbstractButton* target = focused != nullptr ? focused : defaultButton_;
    if (target != nullptr && target->isEnabled()) target->click();
}

QSize Form::frameExtra() const {
    if (!isVisible()) return QSize(0, 0);
    return frameGeometry().size() - size();
}

int Form::Width() const {
    return pixelsToTwips(width() + frameExtra().width());
}
int Form::Height() const {
    return pixelsToTwips(height() + frameExtra().height());
}

void Form::setWidth(int twips) {
    resize(std::max(1, twipsToPixels(twips) - frameExtra().width()), height());
}

void Form::setHeight(int twips) {
    resize(width(), std::max(1, twipsToPixels(twips) - frameExtra().height()));
}

int Form::Left() const {
    return pixelsToTwips(frameGeometry().x());
}
int Form::Top() const {
    return pixelsToTwips(frameGeometry().y());
}

void Form::moveTo(int leftTwips, int topTwips) {
    move(twipsToPixels(leftTwips), twipsToPixels(topTwips));
}

void Form::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->geometry();
    const QSize outer = size() + frameExtra();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void Form::closeEvent(QCloseEvent* event) {
    // Only the window manager closes forms (the program unloads them): a close request is an
    // unload request, which the form may refuse, and which a window without a close button
    // never gets.
    event->ignore();
    if (unloading_ || !hasCloseButton()) return;
    Forms::unload(this);
}

void Form::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || hasMinimizeButton()) return;
    undoMinimise(this);
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Form_KeyPress(13);
        return;
    }
    const QString text = event->text();
    if (!text.isEmpty()) Form_KeyPress(text.at(0).unicode());
    QWidget::keyPressEvent(event);
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

}  // namespace qv
