#include "real_boxes.h"

#include "widgets/qt_dialogs.h"

#include <QApplication>

namespace qv::test {

RealBoxes::RealBoxes(QString caption) : caption_(std::move(caption)) {
    installQtDialogs();
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
    poll_.start();
}

RealBoxes::~RealBoxes() {
    poll_.stop();
}

void RealBoxes::look() {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || seen_.contains(box)) return;
    seen_.append(box);
    ++opened;
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
        captions << button->text();
    // Answered from an event of its own: onOpen may open another box, and this timer must go
    // on looking meanwhile.
    QTimer::singleShot(0, box, [this, box] { answer(box); });
}

void RealBoxes::answer(QWidget* box) {
    const QPointer<QWidget> guard(box);
    if (onOpen) onOpen(box);
    // The student answers a moment later, in an event of its own.
    QTimer::singleShot(answerAfterMs, box, [this, guard] {
        if (guard.isNull() || !guard->isVisible()) return;  // it went away meanwhile
        press(guard.data());
    });
}

void RealBoxes::press(QWidget* box) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->text() == caption_) {
            button->click();
            return;
        }
    }
}

}  // namespace qv::test
