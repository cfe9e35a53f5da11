#pragma once

#include "flow/exam_screens.h"

#include <QObject>

namespace qv {

class ExamFlow;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;
class Form6;
class FrmCheck;
class FrmRecord;
class FrmPingXi;
class FrmScore;
class FrmStart;

// The examination's windows behind the exam flow: every window the flow needs is loaded here,
// told what the student did is reported to the flow, and filled with what the flow says. This
// is the one place that knows every window of the road.
class WindowScreens : public QObject, public ExamScreens {
    Q_OBJECT
  public:
    explicit WindowScreens(QObject* parent = nullptr);

    // The flow the windows report to; set once, before the first window is shown.
    void reportTo(ExamFlow* flow) { flow_ = flow; }

    void showStartScreen() override;
    void showLogin() override;
    void showNotice(const PaperView& paper) override;
    void closeNotice() override;
    void showExamWindows(const BarView& bar, const QString& firstQuestion) override;
    void showTime(const QString& time) override;
    void makeBarTranslucent() override;
    void showWarning() override;
    void hideMainWindow() override;
    void showMainWindow() override;
    void showMainWindowToggle(bool mainWindowShown) override;
    void raiseMainWindowForDelay() override;
    bool vbIdeOpen() override;
    void openSetupCheck() override;
    void showEndOfExam() override;
    void closeExamWindows() override;
    void closeEndOfExam() override;
    void showGrading() override;
    void fillAnswers(const std::array<QString, 6>& rows) override;
    void closeGrading() override;
    void showAnswers() override;
    void closeAnswers() override;
    void showRecord(PracticeRecord& record, const QString& problem) override;

    // The window of class F (one of the road's), loaded if need be, with its reports going to
    // the flow.
    template <class F>
    F& window();

  private:
    void showAboutBox();

    ExamFlow* flow_ = nullptr;
};

}  // namespace qv
