// The windows in the order the student meets them on the road.
#include "window_screens.h"

#include "analysis/windows/frm_ping_xi_answers.h"
#include "check/windows/frm_check_setup_check.h"
#include "examination/hand_in_rules.h"
#include "examination/windows/form1_end_of_exam.h"
#include "examination/windows/form3_notice.h"
#include "examination/windows/form4_main_window.h"
#include "examination/windows/form5_exam_bar.h"
#include "examination/windows/form6_warning.h"
#include "flow/exam_flow.h"
#include "grading/windows/frm_score_grading.h"
#include "info/windows/frm_about_about_box.h"
#include "login/windows/form2_login.h"
#include "login/windows/frm_start_start_screen.h"
#include "record/windows/frm_record_practice_record.h"

#include <QGuiApplication>
#include <QScreen>

#include <type_traits>

namespace qv {
namespace {

// How each window's reports reach the flow. A window unloaded and loaded again is a new
// object, so wiring twice is refused rather than remembered.
constexpr Qt::ConnectionType kOnce = Qt::UniqueConnection;

// Each wire overload connects one window's report signals to the flow; overload resolution picks
// the most specific overload, and windows without one of their own fall to the empty Form&
// version.
void wire(FrmStart& start, ExamFlow& flow) {
    QObject::connect(&start, &FrmStart::loginRequested, &flow, &ExamFlow::openLogin, kOnce);
}
void wire(Form2& login, ExamFlow& flow) {
    QObject::connect(&login, &Form2::paperDrawn, &flow, &ExamFlow::paperDrawn, kOnce);
}
void wire(Form3& notice, ExamFlow& flow) {
    QObject::connect(&notice, &Form3::examStartRequested, &flow, &ExamFlow::startExam, kOnce);
}
void wire(Form4& main, ExamFlow& flow) {
    QObject::connect(&main, &Form4::closedByStudent, &flow, &ExamFlow::mainWindowClosed, kOnce);
    QObject::connect(&main, &Form4::ideStartFailed, &flow, &ExamFlow::ideStartFailed, kOnce);
}
void wire(Form5& bar, ExamFlow& flow) {
    QObject::connect(&bar, &Form5::ticked, &flow, &ExamFlow::tick, kOnce);
    QObject::connect(&bar, &Form5::handInRequested, &flow, &ExamFlow::requestHandIn, kOnce);
    QObject::connect(&bar, &Form5::mainWindowToggleRequested, &flow, &ExamFlow::toggleMainWindow,
                     kOnce);
}
void wire(Form1& end, ExamFlow& flow) {
    QObject::connect(&end, &Form1::endPasswordAccepted, &flow, &ExamFlow::endPasswordAccepted,
                     kOnce);
}
void wire(FrmScore& score, ExamFlow& flow) {
    QObject::connect(&score, &FrmScore::graded, &flow, &ExamFlow::graded, kOnce);
}
void wire(FrmPingXi& answers, ExamFlow& flow) {
    QObject::connect(&answers, &FrmPingXi::returnRequested, &flow, &ExamFlow::returnToExam, kOnce);
    QObject::connect(&answers, &FrmPingXi::logInAgainRequested, &flow, &ExamFlow::logInAgain,
                     kOnce);
    QObject::connect(&answers, &FrmPingXi::leaveRequested, &flow, &ExamFlow::leave, kOnce);
    QObject::connect(&answers, &FrmPingXi::recordRequested, &flow, &ExamFlow::openRecord, kOnce);
}
// Windows that report nothing.
void wire(Form&, ExamFlow&) {}

// Unlike window<F>(), this returns null for a window that is not loaded, so updating the bar after
// it was closed does nothing.
template <class F>
F* loadedWindow() {
    return Forms::isLoaded<F>() ? &Forms::get<F>() : nullptr;
}

}  // namespace

WindowScreens::WindowScreens(QObject* parent) : QObject(parent) {}

template <class F>
F& WindowScreens::window() {
    // Every window fetch passes through here, so wiring is repeated on each call; kOnce stops a
    // second fetch of the same object from doubling its connections. While flow_ is null, nothing
    // is wired.
    F& form = Forms::get<F>();
    if (flow_ != nullptr) wire(form, *flow_);
    // Only the main exam window asks for the about box, and these screens show it themselves
    // rather than through the flow.
    if constexpr (std::is_same_v<F, Form4>) {
        connect(&form, &Form4::aboutRequested, this, &WindowScreens::showAboutBox, kOnce);
    }
    return form;
}

// The template is defined only in this file, so each window type used elsewhere must be
// instantiated here.
template FrmStart& WindowScreens::window<FrmStart>();
template Form2& WindowScreens::window<Form2>();
template Form3& WindowScreens::window<Form3>();
template Form4& WindowScreens::window<Form4>();
template Form5& WindowScreens::window<Form5>();
template Form6& WindowScreens::window<Form6>();
template Form1& WindowScreens::window<Form1>();
template FrmScore& WindowScreens::window<FrmScore>();
template FrmPingXi& WindowScreens::window<FrmPingXi>();
template FrmCheck& WindowScreens::window<FrmCheck>();
template FrmRecord& WindowScreens::window<FrmRecord>();

void WindowScreens::showAboutBox() {
    Forms::get<frmAbout>().showModal();
}

void WindowScreens::showStartScreen() {
    FrmStart& start = window<FrmStart>();
    start.centreOnScreen();
    start.show();
    start.activateWindow();
    start.setFocus();
}

void WindowScreens::showLogin() {
    window<Form2>().show();
}

void WindowScreens::showNotice(const PaperView& paper) {
    Form3& notice = window<Form3>();
    // The notice, the main window and the bar are all filled from the drawn paper before the
    // notice appears; the login window is unloaded last.
    notice.LblID->setText(paper.ticket);
    notice.LblName->setText(paper.studentName);
    notice.LblTime->setText(paper.noticeTime);
    Form4& main = window<Form4>();
    main.LblDIR->setText(paper.studentDir);
    main.setWindowTitle(paper.mainCaption);
    Form5& bar = window<Form5>();
    bar.Label2->setText(paper.barLine);
    bar.Label4->setText(paper.barTime);
    notice.show();
    Forms::unload<Form2>();
}

void WindowScreens::closeNotice() {
    Forms::unload<Form3>();
}

void WindowScreens::showExamWindows(const BarView& view, const QString& firstQuestion) {
    Form4& main = window<Form4>();
    Form5& bar = window<Form5>();
    bar.Label2->setText(view.line);
    bar.Label4->setText(view.time);
    main.show();
    bar.show();
    // The bar's clock starts only after both windows are shown.
    bar.Timer1->setEnabled(true);
    main.RTB1->setTextRTF(firstQuestion);
}

void WindowScreens::showTime(const QString& time) {
    if (Form5* bar = loadedWindow<Form5>()) bar->Label4->setText(time);
}

void WindowScreens::makeBarTranslucent() {
    if (Form5* bar = loadedWindow<Form5>()) bar->fadeAgain();
}

void WindowScreens::showWarning() {
    window<Form6>().show();
}

void WindowScreens::hideMainWindow() {
    window<Form4>().hide();
}

void WindowScreens::showMainWindow() {
    Form4& main = window<Form4>();
    // Clears only the minimized bit, so a maximized state is kept.
    main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
    main.show();
    main.raise();
}

void WindowScreens::showMainWindowToggle(bool mainWindowShown) {
    Form5* bar = loadedWindow<Form5>();
    if (bar == nullptr) return;
    bar->Label1->setText(mainWindowShown ? QStringLiteral("隐藏窗口") : QStringLiteral("显示窗口"));
}

void WindowScreens::raiseMainWindowForDelay() {
    Form4& main = window<Form4>();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen a width of 1024 is assumed; on a screen 1920 wide with a frame 800
    // wide, the window goes to x = 560, 30 pixels from the top.
    const int screenWidth = screen != nullptr ? screen->geometry().width() : 1024;
    main.makeTopmost((screenWidth - main.frameGeometry().width()) / 2, 30);
}

bool WindowScreens::vbIdeOpen() {
    // The bar keeps the desktop's window list; without a bar a list of the moment serves.
    if (Form5* bar = loadedWindow<Form5>()) return qv::vbIdeOpen(bar->List1);
    WindowListBox list;
    return qv::vbIdeOpen(list);
}

void WindowScreens::openSetupCheck() {
    FrmCheck& check = window<FrmCheck>();
    check.centreOnScreen();
    check.show();
    check.activateWindow();
}

void WindowScreens::showEndOfExam() {
    window<Form1>().show();
}

void WindowScreens::closeExamWindows() {
    Forms::unload<Form4>();
    // The clock stops with the bar, not only when the bar is finally destroyed.
    if (Form5* bar = loadedWindow<Form5>()) bar->Timer1->setEnabled(false);
    Forms::unload<Form5>();
}

void WindowScreens::closeEndOfExam() {
    Forms::unload<Form1>();
}

void WindowScreens::showGrading() {
    window<FrmScore>().showModal();
}

void WindowScreens::fillAnswers(const std::array<QString, 6>& rows) {
    FrmPingXi& answers = window<FrmPingXi>();
    // Row 0 takes the total row and rows 1 to 5 the items, matching the colours the window gives
    // them.
    for (int i = 0; i <= 5; ++i) {
        answers.LblNo[static_cast<size_t>(i)]->setText(rows[static_cast<size_t>(i)]);
    }
    // Resizes each row label to fit its new text.
    for (VbLabel* row : answers.LblNo) row->adjustSize();
}

void WindowScreens::closeGrading() {
    Forms::unload<FrmScore>();
}

void WindowScreens::showAnswers() {
    window<FrmPingXi>().showModal();
}

void WindowScreens::closeAnswers() {
    Forms::unload<FrmPingXi>();
}

void WindowScreens::showRecord(PracticeRecord& record, const QString& problem) {
    // this-> is needed because the local variable named window hides the member template.
    FrmRecord& window = this->window<FrmRecord>();
    window.showRecord(record, problem);
    window.showModal();
}

}  // namespace qv
