/*
 * Builds the thin exam bar, which stays on top at the top centre of the primary screen, goes back
 * there if moved, and sits translucent until clicked. Any click on the bar makes it opaque. The
 * hide label and the hand-in label also emit their requests, and fadeAgain restores the
 * translucency. Each tick of Timer1 is passed on as ticked.
 */
#include "examination/windows/form5_exam_bar.h"

#include "exam/vocabulary.h"
#include "resources/exam_pictures.h"
#include "resources/picture_kit.h"
#include "widgets/display.h"
#include "widgets/twips.h"
#include "widgets/window_type.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace qv {
namespace {

constexpr quint32 kDarkBlue = 0x00C00000;
constexpr int kTranslucent = 100;
constexpr int kOpaque = 255;
constexpr int kHomingDelayMs = 100;

QRect screenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 x 768 area at the origin is assumed.
    return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

Form5::Form5() {
    setWindowTitle(kWindowTitle);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | stayOnTopFlags());
    Picture1 = new VbImage(this, pictures::examBarStrip());
    Picture1->move(0, 0);
    const auto label = [this](const QString& caption, int left, int width) {
        auto* l = new VbLabel(this, caption);
        l->setFont(pictures::chineseFont(12));
        l->setForeColor(kDarkBlue);
        l->place(left, 30, width, 240);
        return l;
    };
    Label1 = label(QStringLiteral("隐藏窗口"), 370, 960);
    Label2 = label(QString(), 1860, 2880);
    Label4 = label(QString(), 5180, 720);
    Label5 = label(QStringLiteral("   交卷"), 6020, 840);
    Timer1 = new VbTimer(this);
    Timer1->setInterval(1000);

    connect(Timer1, &VbTimer::Timer, this, &Form5::Timer1_Timer);
    connect(Label1, &VbLabel::Click, this, &Form5::Label1_Click);
    connect(Label5, &VbLabel::Click, this, &Form5::Label5_Click);
    connect(Picture1, &VbLabel::Click, this, &Form5::Picture1_Click);
    connect(Label2, &VbLabel::Click, this, &Form5::Label2_Click);
    connect(Label4, &VbLabel::Click, this, &Form5::Label4_Click);
}

void Form5::Form_Load() {
    setFixedSize(462, 19);
    const QRect area = screenArea();
    // Centred horizontally on the top edge. On a 1024-pixel-wide screen starting at x 0, the bar's
    // left is (1024 - 462) / 2 = 281.
    home_ = QPoint(area.x() + (area.width() - width()) / 2, area.y());
    move(home_);
    // The student can neither move, close nor minimise the bar.
    markAsDock(this);
    SetWindowAlpha(this, kTranslucent);
}

void Form5::moveEvent(QMoveEvent* event) {
    Form::moveEvent(event);
    // A window manager that moves it anyway is undone, without fighting it at full speed.
    if (pos() == home_ || homing_) return;
    // homing_ keeps only one return pending. Moves during the 100 ms wait start no new timer, and
    // when the wait ends the bar is moved only if it is still away from home.
    homing_ = true;
    QTimer::singleShot(kHomingDelayMs, this, [this] {
        homing_ = false;
        if (pos() != home_) move(home_);
    });
}

bool Form5::CanLayerWindows() {
    // Qt hands the opacity to the window system, which applies it where it can (on X11 when a
    // compositing manager runs) and otherwise keeps the window opaque.
    return true;
}

QWidget* Form5::GetTopVisibleParent(QWidget* window) {
    // Climbs while a parent exists and is visible, so a hidden parent stops the climb and the
    // window itself is used.
    while (window->parentWidget() != nullptr && window->parentWidget()->isVisible())
        window = window->parentWidget();
    return window;
}

void Form5::SetWindowAlpha(QWidget* window, int alpha) {
    if (!CanLayerWindows()) return;
    QWidget* top = GetTopVisibleParent(window);
    // Alpha runs from 0 to 255. A value of 100 gives an opacity of about 0.39, and 255 is fully
    // opaque.
    top->setWindowOpacity(alpha / 255.0);
    // alpha_ records the level only when the bar itself was the window changed.
    if (top == this) alpha_ = alpha;
}

void Form5::fadeAgain() {
    SetWindowAlpha(this, kTranslucent);
}

void Form5::Timer1_Timer() {
    emit ticked();
}

void Form5::Label1_Click() {
    SetWindowAlpha(this, kOpaque);
    emit mainWindowToggleRequested();
}

void Form5::Label5_Click() {
    SetWindowAlpha(this, kOpaque);
    emit handInRequested();
}

void Form5::Form_Click() {
    SetWindowAlpha(this, kOpaque);
}
void Form5::Picture1_Click() {
    SetWindowAlpha(this, kOpaque);
}
void Form5::Label2_Click() {
    SetWindowAlpha(this, kOpaque);
}
void Form5::Label4_Click() {
    SetWindowAlpha(this, kOpaque);
}

void Form5::mouseReleaseEvent(QMouseEvent* event) {
    Form::mouseReleaseEvent(event);
    // Only a left-button release counts as a click on the bar's own surface.
    if (event->button() == Qt::LeftButton) Form_Click();
}

}  // namespace qv
