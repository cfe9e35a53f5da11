/*
 * Helpers for the login tests that draw a set: kFolder5 names the folder of set 5,
 * writeEarlierWork fills it as an earlier examination left it, and secondLogin walks a ticket and
 * the proctor's password up to the draw step. A test writes the bank and any earlier work first,
 * then calls secondLogin, clicks Command2, and checks the outcome with expectHandedOver or
 * expectStillAtTheDraw. ShowCounter counts Show events once it is installed as an event filter.
 */
#pragma once

#include "login_fixture.h"

#include "examination/windows/form3_notice.h"
#include "examination/windows/form4_main_window.h"
#include "examination/windows/form5_exam_bar.h"

namespace qv::test {

// As an inline variable, this is one object shared by every test file that includes the header.
inline const QString kFolder5 = QStringLiteral("C:\\WEXAM\\26010005");

// Counts the times a widget is shown.
class ShowCounter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        // It only counts: every event is passed on unfiltered.
        return QObject::eventFilter(watched, event);
    }
    int shows = 0;
};

class LoginDraw : public LoginFixture {
  protected:
    // An earlier examination of set 5: the student's own work and the time left.
    void writeEarlierWork(const QByteArray& timeFile) {
        drive.writeFile(kFolder5 + QStringLiteral("\\sjt1.frm"), "my own form\r\n");
        drive.writeFile(kFolder5 + QStringLiteral("\\WARN\\sjt1.frm"), "backup\r\n");
        // An empty timeFile leaves no tovo.tim at all, so tests can cover the missing time file.
        if (!timeFile.isEmpty()) drive.writeFile(kFolder5 + QStringLiteral("\\tovo.tim"), timeFile);
    }
    // Confirms set 5, whose folder exists, and gives the proctor's password.
    void secondLogin(const QString& password) {
        confirmTicket(ticketFor(5));
        // The button text marks the step reached: the password step after a confirmed ticket whose
        // folder exists, then the draw step after a right password.
        ASSERT_EQ(login().Command2->text(), QStringLiteral("密码验证"));
        login().TxtKey->setText(password);
        click(login().Command2);
        ASSERT_EQ(login().Command2->text(), QStringLiteral("抽取试题"));
    }
    void expectHandedOver(const QString& noticeTime, const QString& barTime) {
        EXPECT_FALSE(Forms::isLoaded<Form2>());
        ASSERT_TRUE(Forms::isLoaded<Form3>());
        Form3& notice = Forms::get<Form3>();
        EXPECT_TRUE(notice.isVisible());
        EXPECT_EQ(notice.windowModality(), Qt::NonModal);
        EXPECT_EQ(notice.LblID->text(), ticketFor(5));
        EXPECT_EQ(notice.LblName->text(), QStringLiteral("模拟5"));
        EXPECT_EQ(notice.LblTime->text(), noticeTime);
        Form4& main = Forms::get<Form4>();
        // The main window and the bar are already loaded and filled, but stay hidden while the
        // notice shows.
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(main.LblDIR->text(), kFolder5);
        EXPECT_EQ(main.windowTitle(),
                  QStringLiteral("Quorvane_二级Visual Basic考试系统--姓名:模拟5, "
                                 "准考证号:2601999988880005 (单机版)"));
        Form5& bar = Forms::get<Form5>();
        EXPECT_FALSE(bar.isVisible());
        EXPECT_EQ(bar.Label2->text(), QStringLiteral("2601999988880005  模拟5"));
        EXPECT_EQ(bar.Label4->text(), barTime);
        // The bank connection must still be open after the hand-over.
        EXPECT_TRUE(state().BankConn && state().BankConn->isOpen());
    }
    void expectStillAtTheDraw() {
        ASSERT_TRUE(Forms::isLoaded<Form2>());
        EXPECT_FALSE(Forms::isLoaded<Form3>());
        EXPECT_EQ(login().Command2->text(), QStringLiteral("抽取试题"));
        // A hidden ImgWait shows that a refused draw did not leave its wait image up.
        EXPECT_TRUE(login().ImgWait->isHidden());
    }
};

}  // namespace qv::test
