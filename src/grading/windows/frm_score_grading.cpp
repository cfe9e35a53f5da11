/*
 * Drives the score window. Form_Load builds a grader from the current exam state and leaves it
 * null when no bank is open. It then centres the frameless black window and starts a 100 ms timer.
 * The first tick stops the timer, centres two waiting labels and grades the whole paper. The
 * points and the detail text go out through the graded signal; with no grader, an error is shown
 * and the window unloads instead. The Ping methods forward to the grader and need one to exist.
 */
#include "grading/windows/frm_score_grading.h"

#include "exam/exam_state.h"
#include "exam/vocabulary.h"
#include "grading/detail_text.h"
#include "grading/paper_grading.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "resources/picture_kit.h"
#include "widgets/twips.h"

namespace qv {

FrmScore::FrmScore() {
    setWindowTitle(QStringLiteral("Form7"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The window size is given in twips and converted to pixels.
    resize(twipsToPixels(8595), twipsToPixels(5085));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    Label1 = new VbLabel(this, QStringLiteral("系统正在处理数据，请等待"));
    Label1->setFont(pictures::chineseFont(32));
    Label1->setForeColor(0xFFFFFF);
    Label1->setAutoSize(true);
    Label1->hide();
    Label2 = new VbLabel(this, QStringLiteral("正在处理程序设计题……"));
    Label2->setFont(pictures::chineseFont(16));
    Label2->setForeColor(0xFFFFFF);
    Label2->setAutoSize(true);
    Label2->hide();
    Timer1 = new VbTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &VbTimer::Timer, this, &FrmScore::Timer1_Timer);
    connect(Label1, &VbLabel::Click, this, &FrmScore::Label1_Click);
}

FrmScore::~FrmScore() = default;

void FrmScore::Form_Load() {
    try {
        grader_ = std::make_unique<Grader>(contextFromExamState(ExamState::get()));
        // The maxima are reset as soon as the grader exists, before any checker runs.
        grader_->resetMaxima();
    } catch (const std::logic_error&) {
        grader_.reset();  // no bank open: the tick says so instead of grading
    }
    centreOnScreen();
    Timer1->setEnabled(true);
}

// This dereferences grader_, so it needs a Form_Load that found a bank.
void FrmScore::PingF(int16_t Item) {
    grader_->PingF(Item);
}
void FrmScore::PingFrm(int16_t Item) {
    grader_->PingFrm(Item);
}
void FrmScore::PingOutSingle(int16_t Item) {
    grader_->PingOutSingle(Item);
}
void FrmScore::PingOutMulti(int16_t Item) {
    grader_->PingOutMulti(Item);
}

void FrmScore::Timer1_Timer() {
    // One tick runs the whole sequence; whoever shows the answers unloads this window.
    Timer1->setEnabled(false);
    // Centring is computed in twips from the pixel sizes, then converted back, in the same units
    // the layout uses elsewhere.
    const int w = pixelsToTwips(width());
    const int h = pixelsToTwips(height());
    Label1->show();
    Label1->move(twipsToPixels((w - pixelsToTwips(Label1->width())) / 2),
                 twipsToPixels((h - pixelsToTwips(Label1->height())) / 2));
    Label2->show();
    // Label2 sits at four fifths of the free height rather than in the middle, so it appears below
    // Label1.
    Label2->move(twipsToPixels((w - pixelsToTwips(Label2->width())) / 2),
                 twipsToPixels((h - pixelsToTwips(Label2->height())) * 4 / 5));
    if (grader_ == nullptr) {
        dialogs().messageBox({QStringLiteral("题库没有打开，无法评分。"), kWindowTitle,
                              MsgButtons::Ok, MsgIcon::Critical});
        Forms::unload(this);
        return;
    }
    PaperDetail detail;
    // A fresh context is built here rather than reusing grader_'s. Its detail pointer targets a
    // local that only lives for this call, so the detail is turned into text before it is emitted.
    GradingContext context = contextFromExamState(ExamState::get());
    context.detail = &detail;
    const PaperGrade grade = gradePaper(context);
    emit graded(grade, paperDetailText(detail));
}

// A click on the waiting message ends the whole program, not just this window.
void FrmScore::Label1_Click() {
    launcher().endProgram();
}

}  // namespace qv
