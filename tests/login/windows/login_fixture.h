#pragma once

// A login window over a small bank in a temporary drive, with scripted message boxes and a
// recording launcher.

#include "login/login_bank_fixture.h"
#include "login/windows/form2_login.h"
#include "support/windows/exam_road.h"

#include <QApplication>
#include <QMouseEvent>

namespace qv::test {

class LoginFixture : public LoginBankFixture {
  protected:
    void TearDown() override {
        Forms::destroyAll();
        LoginBankFixture::TearDown();
    }

    // The login window on the program's road, so its draw leads to the notice.
    Form2& login() { return road.screens.window<Form2>(); }

    // Clicks a label used as a button, as the pointer would.
    static void click(QWidget* widget) {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
    static void hover(QWidget* widget) {
        const QPointF at(2, 2);
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    static void key(QWidget* widget, int qtKey, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
    }

    // Types a ticket, presses the step button and answers the confirmation.
    void confirmTicket(const QString& ticket) {
        login().TxtID->setText(ticket);
        answer(MsgResult::Yes);
        click(login().Command2);
    }
    // Runs a whole fresh login for a set whose folder does not exist yet.
    void drawFresh(int set) {
        confirmTicket(ticketFor(set));
        ASSERT_EQ(login().Command2->text(), QStringLiteral("抽取试题"));
        click(login().Command2);
    }

    ExamRoad road;
};

}  // namespace qv::test
