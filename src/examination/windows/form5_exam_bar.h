// Form5, the exam bar on top of the screen with the clock and the hand-in.
#pragma once

#include "examination/module1.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/vb_timer.h"

namespace qv {

// The exam bar: a thin translucent strip on top of every window with the candidate, the clock
// and the hand-in. Its timer drives the examination clock.
class Form5 : public Form {
    Q_OBJECT
  public:
    Form5();

    void Form_Load() override;
    void Timer1_Timer();
    void Label1_Click();
    void Label5_Click();
    void Form_Click();
    void Picture1_Click();
    void Label2_Click();
    void Label4_Click();

    // The opacity last applied, 0 to 255.
    int alpha() const { return alpha_; }
    // Back to the faint look it has while the student works.
    void fadeAgain();

    VbImage* Picture1;
    VbLabel* Label1;
    VbLabel* Label2;
    VbLabel* Label4;
    VbLabel* Label5;
    VbTimer* Timer1;
    WindowListBox List1;  // never shown

  signals:
    // One second of the examination has passed.
    void ticked();
    void handInRequested();
    void mainWindowToggleRequested();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void SetWindowAlpha(QWidget* window, int alpha);
    static bool CanLayerWindows();
    static QWidget* GetTopVisibleParent(QWidget* window);
    QPoint home_;
    bool homing_ = false;
    int alpha_ = 255;
};

}  // namespace qv
