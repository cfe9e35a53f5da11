/*
 * Runs the start screen the program opens with. It offers an enter button and an exit button, each
 * drawn as a plain and a highlighted picture that are painted only when shown. Pointer moves swap
 * which picture of each pair is visible, and only the highlighted pictures and the transparent
 * Label1 react to clicks. Enter, or a click on the highlighted enter button, runs UserLod, which
 * records the data folder, unloads the window and emits loginRequested. The exit path asks first
 * and ends the program only on Yes.
 */
#include "login/windows/frm_start_start_screen.h"

#include "exam/exam_state.h"
#include "exam/version.h"
#include "exam/vocabulary.h"
#include "login/windows/form2_login.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/system_directory.h"
#include "resources/picture_kit.h"
#include "resources/start_pictures.h"
#include "widgets/twips.h"

namespace qv {

FrmStart::FrmStart() {
    setWindowTitle(kWindowTitle);
    // The first window of the program paints its pictures when it is on screen rather than
    // before, and keeps no copy of the large background.
    Background = new VbImage(this, pictures::kStartBackgroundSize, &pictures::paintStartBackground);
    Background->move(0, 0);
    // The background forwards pointer moves to the window, as a form picture would.
    connect(Background, &VbLabel::MouseMove, this, &FrmStart::Form_MouseMove);
    // Each button picture captures its painter and the highlighted flag, so one painter draws both
    // the plain and the highlighted version.
    const auto button = [this](void (*paint)(QPainter&, bool), bool highlighted) {
        return new VbImage(
            this, pictures::kStartButtonSize,
            [paint, highlighted](QPainter& painter) { paint(painter, highlighted); });
    };
    ImgTuiNo = button(&pictures::paintStartExitButton, false);
    ImgTuiYes = button(&pictures::paintStartExitButton, true);
    ImgKaiNo = button(&pictures::paintStartEnterButton, false);
    ImgKaiYes = button(&pictures::paintStartEnterButton, true);
    Label1 = new VbLabel(this);
    // This rectangle covers the exit button position set in Form_Load (1950, 5750 twips), which is
    // why clicks on the exit area reach Label1_Click.
    Label1->setGeometry(twipsRect(1920, 5760, 1575, 495));
    Label1->setMovesPassThrough(true);
    Label9 = new VbLabel(this, QStringLiteral("国家计算机应用能力考试中心  监制"));
    Label9->setFont(pictures::chineseFont(16, true));
    Label9->setForeColor(0x00FFFFFF);
    Label9->adjustSize();
    Label9->move(0, twipsToPixels(4350));
    Label3 = new VbLabel(this);
    Label3->setFont(pictures::chineseFont(14));
    Label3->setForeColor(0x0080FFFF);
    Label3->move(0, twipsToPixels(4800));

    connect(ImgKaiNo, &VbLabel::MouseMove, this, &FrmStart::ImgKaiNo_MouseMove);
    connect(ImgTuiNo, &VbLabel::MouseMove, this, &FrmStart::ImgTuiNo_MouseMove);
    connect(ImgKaiYes, &VbLabel::Click, this, &FrmStart::ImgKaiYes_Click);
    connect(ImgTuiYes, &VbLabel::Click, this, &FrmStart::ImgTuiYes_Click);
    connect(Label1, &VbLabel::Click, this, &FrmStart::Label1_Click);
    // The window needs keyboard focus to receive the Enter key handled in Form_KeyPress.
    setFocusPolicy(Qt::StrongFocus);
}

void FrmStart::Form_Load() {
    // These sizes are in twips, the same unit Width() returns in the centring steps below.
    setHeight(6820);
    setWidth(9600);
    ExamState::get().FormBackColor = kFormBackColor;
    QPalette p = palette();
    p.setColor(QPalette::Window, vbColor(kFormBackColor));
    setPalette(p);
    setAutoFillBackground(true);

    Label3->setText(versionCaption());
    Label3->adjustSize();

    // Each plain picture sits exactly on its highlighted twin, so showing one and hiding the other
    // swaps the button in place.
    ImgTuiYes->move(twipsToPixels(1950), twipsToPixels(5750));
    ImgTuiNo->move(ImgTuiYes->pos());
    ImgKaiYes->move(twipsToPixels(5950), ImgTuiYes->y());
    ImgKaiNo->move(ImgKaiYes->pos());

    // Both buttons start plain. Only the highlighted pictures are wired to Click, so a button is
    // activated only after the pointer has passed over it.
    ImgKaiYes->hide();
    ImgKaiNo->show();
    ImgTuiYes->hide();
    ImgTuiNo->show();
    // The transparent label lies over the exit images and takes their clicks.
    Label1->raise();

    // Centring works in twips and converts back to pixels. On the 9600-twip window, a label 3000
    // twips wide starts at 3300 twips.
    Label3->move(twipsToPixels((Width() - pixelsToTwips(Label3->width())) / 2), Label3->y());
    Label9->move(twipsToPixels((Width() - pixelsToTwips(Label9->width())) / 2), Label9->y());
}

void FrmStart::Form_KeyPress(int keyAscii) {
    // 13 is the carriage return that the Enter key produces.
    if (keyAscii == 13) UserLod();
}

// A move over the window or its background means the pointer has left both buttons, so both return
// to plain.
void FrmStart::Form_MouseMove() {
    ImgKaiYes->hide();
    ImgKaiNo->show();
    ImgTuiYes->hide();
    ImgTuiNo->show();
}

void FrmStart::ImgKaiNo_MouseMove() {
    // Hovering over one button also resets the other, so at most one button is highlighted at a
    // time.
    ImgKaiYes->show();
    ImgKaiNo->hide();
    ImgTuiYes->hide();
    ImgTuiNo->show();
}

void FrmStart::ImgTuiNo_MouseMove() {
    ImgKaiYes->hide();
    ImgKaiNo->show();
    ImgTuiYes->show();
    ImgTuiNo->hide();
}

void FrmStart::ImgKaiYes_Click() {
    UserLod();
}

void FrmStart::ImgTuiYes_Click() {
    confirmExit();
}

void FrmStart::Label1_Click() {
    confirmExit();
}

void FrmStart::confirmExit() {
    const MsgResult answer = dialogs().messageBox({QStringLiteral("是否退出登录系统?"), kLoginTitle,
                                                   MsgButtons::YesNo, MsgIcon::Question, 2});
    // Any answer other than Yes leaves the start screen open.
    if (answer == MsgResult::Yes) launcher().endProgram();
}

void FrmStart::UserLod() {
    // The system directory arrives in a 255-character buffer filled with spaces.
    QByteArray buffer(255, ' ');
    systemDirectoryInto(buffer);
    QString directory = fromAnsi(buffer);
    while (directory.endsWith(QChar(' '))) directory.chop(1);
    while (directory.endsWith(QChar('\0'))) directory.chop(1);
    ExamState::get().DataDir = dataDirIn(directory);
    // The window is unloaded before the signal, so whatever handles loginRequested runs with the
    // start screen already gone.
    Forms::unload(this);
    emit loginRequested();
}

}  // namespace qv
