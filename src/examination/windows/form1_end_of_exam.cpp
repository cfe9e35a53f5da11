/*
 * Builds the borderless end-of-exam window, which fills in and checks the end password.
 * Command1_Click is reached by the button or by Enter in the entry. On a match it emits
 * endPasswordAccepted; otherwise it shows the wrong-password box and clears the entry for another
 * try. Close requests are ignored, so the accepted signal is the only way on.
 */
#include "examination/windows/form1_end_of_exam.h"

#include "examination/hand_in_rules.h"
#include "platform/dialogs.h"
#include "resources/picture_kit.h"
#include "widgets/twips.h"

#include <QCloseEvent>

namespace qv {
Form1::Form1() {
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    Shape1 = new QFrame(this);
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setLineWidth(2);
    Shape1->setGeometry(twipsRect(60, 60, 5535, 1605));
    const QFont font = pictures::chineseFont(14);
    Label1 = new VbLabel(this, QStringLiteral("交卷正常,请输入结束密码:"));
    Label1->setFont(font);
    Label1->place(360, 300, 3000, 300);
    Label2 = new VbLabel(this, QStringLiteral("结束密码是: ") + kEndPassword +
                                   QStringLiteral("  真正考试须有监考老师输入密码"));
    Label2->setFont(font);
    Label2->place(360, 1140, 5100, 300);
    Text1 = new VbTextBox(this);
    Text1->setFont(font);
    Text1->place(3360, 255, 1095, 390);
    Command1 = new QPushButton(QStringLiteral("结束"), this);
    Command1->setGeometry(twipsRect(4575, 240, 855, 420));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    // Enter in the entry acts as the button.
    connect(Text1, &VbTextBox::KeyPress, this, [this](int key) {
        // Key code 13 is carriage return, the Enter key.
        if (key == 13) Command1_Click();
    });
}

void Form1::Form_Load() {
    setFixedSize(twipsToPixels(5655), twipsToPixels(1725));
    // The entry starts filled with the end password, so pressing the button at once passes the
    // check.
    Text1->setText(kEndPassword);
}

void Form1::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Centred only on the first showing; a later showing keeps the window where it was.
    if (!shownBefore_) centreOnScreen();
    shownBefore_ = true;
    activateWindow();
    Text1->setFocus();
}

void Form1::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void Form1::Command1_Click() {
    if (isEndPassword(Text1->text())) {
        emit endPasswordAccepted();
        return;
    }
    dialogs().messageBox(hand_in_messages::wrongEndPassword());
    // Cleared and refocused so the next attempt starts from an empty entry.
    Text1->clear();
    Text1->setFocus();
}

}  // namespace qv
