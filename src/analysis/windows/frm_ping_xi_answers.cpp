/*
 * Builds and runs the answers-and-analysis window: a score table drawn from box-drawing rule
 * labels with the row labels laid over them, a box of grading notes, a rich-text view of one
 * item's statement, and a row of buttons. The constructor makes every widget with twip geometry,
 * but the table is centred and stacked only in Form_Load, once the auto-sized labels know their
 * widths. Clicking a row label reads that item's statement from the question bank held in
 * ExamState. The buttons either write the reference answers for items 1 to 5 or emit a signal for
 * whoever wired the window to act on.
 */
#include "analysis/windows/frm_ping_xi_answers.h"

#include "exam/exam_state.h"
#include "exam/question_bank.h"
#include "exam/vocabulary.h"
#include "examfiles/answer_writer.h"
#include "grading/score_report.h"
#include "info/info_actions.h"
#include "info/site_server.h"
#include "platform/dialogs.h"
#include "resources/picture_kit.h"
#include "widgets/cell_label.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QScrollBar>

namespace qv {
namespace {

// Half the 360-twip pitch of the horizontal rules, so each row of vertical rules sits midway
// between two horizontal rules.
constexpr int kRuleStep = 180;

// 宋体 of 12 pixels: half-width cells of 6 pixels and lines of 12, one rule step (180 twips).
QFont tableFont() {
    return pictures::chineseFont(12);
}

// Auto-sized so each label's width follows its text; layOutTable reads the top rule's width to
// centre the table, so the rule text and this font decide where every row goes.
VbLabel* tableLabel(QWidget* parent, const QString& text) {
    auto* label = new CellLabel(parent, text);
    label->setFont(tableFont());
    label->setAutoSize(true);
    return label;
}

QPushButton* button(QWidget* parent, const QString& caption, int left) {
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(twipsRect(left, 7800, 1575, 375));
    return b;
}

// Converts the pixel position back to twips so a row label can be placed at exactly the top its
// rule row was given.
int topOf(const QWidget* w) {
    return pixelsToTwips(w->y());
}

}  // namespace

FrmPingXi::FrmPingXi() {
    setWindowTitle(QStringLiteral("Quorvane答案及评析"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(11760), twipsToPixels(8265));

    ToggleSwitch1 = new FrameBox(this, 5);
    ToggleSwitch1->place(120, 120, 4095, 3255);
    Label3 = new VbLabel(ToggleSwitch1, QStringLiteral("试题一览表"));
    Label3->setFont(pictures::chineseFont(12, true));
    Label3->setAutoSize(true);
    Label3->place(1320, 120);
    LblHeng[0] = tableLabel(ToggleSwitch1, kRuleTop);
    // Eight horizontal rules bound seven rows: the header, five items and the total.
    for (int i = 1; i <= 6; ++i) LblHeng[i] = tableLabel(ToggleSwitch1, kRuleMiddle);
    LblHeng[7] = tableLabel(ToggleSwitch1, kRuleBottom);
    for (auto& rule : LblShu) rule = tableLabel(ToggleSwitch1, kRowRule);
    Label4 = tableLabel(ToggleSwitch1, kTableHeader);
    for (int i = 0; i <= 5; ++i) {
        LblNo[i] = tableLabel(ToggleSwitch1, QStringLiteral("1     100   100        程序设计题 "));
        // Row 0 is the total row and starts green; rows 1 to 5 start red, and LblNo_MouseMove
        // recolours only those five.
        LblNo[i]->setForeColor(i == 0 ? kRowGreen : kRowRed);
        // i is captured by value, so each label reports its own index.
        connect(LblNo[i], &VbLabel::Click, this, [this, i] { LblNo_Click(i); });
        connect(LblNo[i], &VbLabel::MouseMove, this, [this, i] { LblNo_MouseMove(i); });
    }

    ToggleSwitch3 = new FrameBox(this, 5);
    ToggleSwitch3->place(4320, 120, 7335, 3255);
    TextErr = new QPlainTextEdit(ToggleSwitch3);
    TextErr->setGeometry(twipsRect(120, 120, 7095, 3015));
    TextErr->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextErr->setFont(pictures::chineseFont(12));

    ToggleSwitch2 = new FrameBox(this, 5);
    ToggleSwitch2->place(120, 3480, 11535, 4215);
    RtbTi = new RichTextBox(ToggleSwitch2);
    RtbTi->place(120, 120, 11295, 3975);

    Command3 = button(this, QStringLiteral("获得帮助"), 3360);
    Command4 = button(this, QStringLiteral("返回考试"), 5040);
    Command1 = button(this, QStringLiteral("生成答案"), 6720);
    Command2 = button(this, QStringLiteral("重新登录"), 8400);
    Command5 = button(this, QStringLiteral("退出系统"), 10080);
    // Made after the row above, so the row keeps its tab order.
    CmdRecord = button(this, QStringLiteral("练习记录"), 1680);
    connect(Command1, &QPushButton::clicked, this, &FrmPingXi::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &FrmPingXi::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &FrmPingXi::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &FrmPingXi::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &FrmPingXi::Command5_Click);
    connect(CmdRecord, &QPushButton::clicked, this, &FrmPingXi::CmdRecord_Click);
}

void FrmPingXi::Form_Load() {
    ExamState& state = ExamState::get();
    setWindowTitle(QStringLiteral("Quorvane答案及评析——考生文件夹 ") + state.StudentDir);
    layOutTable();
    QString notes = gradeNotesText(state.GradeNotes);
    // The notes arrive with CR LF line ends and are stored with LF; TextErrText turns them back,
    // so "a\r\nb" is held as "a\nb" and returned as "a\r\nb".
    TextErr->setPlainText(notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Disabled can recreate the native window and writes the new handle back into this variable.
    WId handle = winId();
    Disabled(handle);
    // The window opens on item 1's statement.
    showStatement(1);
    centreOnScreen();
}

void FrmPingXi::layOutTable() {
    // Centres the table in the frame; for example, with a frame 4095 twips wide and a rule 3600
    // wide, left is (4095 - 3600) / 2 = 247.
    const int left = (ToggleSwitch1->Width() - pixelsToTwips(LblHeng[0]->width())) / 2;
    LblHeng[0]->place(left, 360);
    for (int i = 1; i <= 7; ++i) {
        LblHeng[i]->place(left, 360 + 360 * i);
        // For i = 1 the second horizontal rule goes to 720 and the first row of vertical rules to
        // 540, between it and the top rule at 360; for i = 7 the bottom rule goes to 2880 and the
        // last row to 2700.
        LblShu[i - 1]->place(left, 360 + 360 * i - kRuleStep);
    }
    Label4->place(left + 270, topOf(LblShu[0]));
    // The total row takes the last row, LblShu[6], below items 1 to 5 in rows 1 to 5, and the
    // header takes row 0; all of them are indented 270 twips from the table's left edge.
    LblNo[0]->place(left + 270, topOf(LblShu[6]));
    for (int i = 1; i <= 5; ++i) LblNo[i]->place(left + 270, topOf(LblShu[i]));
    // The row texts lie over the rules' blanks, so they must be on top.
    Label4->raise();
    for (VbLabel* row : LblNo) row->raise();
}

void FrmPingXi::Disabled(WId& hWnd) {
    // A handle with no widget behind it leaves everything as it was.
    QWidget* window = QWidget::find(hWnd);
    if (window == nullptr) return;
    const bool shown = window->isVisible();
    // Changing the flags hides a shown window in Qt, so the visibility is noted before the change
    // and restored after it; the native window can be recreated, so the handle is refreshed at the
    // end.
    window->setWindowFlags(window->windowFlags() & ~Qt::WindowCloseButtonHint &
                           ~Qt::WindowSystemMenuHint);
    if (shown) window->show();
    hWnd = window->winId();
}

void FrmPingXi::closeEvent(QCloseEvent* event) {
    // Every close request is refused, whatever its source; the window is left only through the
    // signals its buttons emit.
    event->ignore();
}

void FrmPingXi::showStatement(int item) {
    ExamState& state = ExamState::get();
    // Without a bank connection nothing is read and the view keeps what it shows.
    if (!state.BankConn) return;
    try {
        RtbTi->setTextRTF(queryQuestionTextByParts(*state.BankConn, state.SetNo, item));
    } catch (const RecordMissingError&) {
        // No such item (the total row asks for item 0): the view keeps what it shows.
    } catch (const BankError&) {
        // Any other bank error is reported with the item number (第3小题 for item 3), and the view
        // keeps its old content.
        dialogs().messageBox(
            {QStringLiteral("无法读取第%1小题的题目(题库文件可能已损坏)。").arg(item), kWindowTitle,
             MsgButtons::Ok, MsgIcon::Exclamation});
    }
}

void FrmPingXi::LblNo_Click(int Index) {
    showStatement(Index);
}

void FrmPingXi::LblNo_MouseMove(int Index) {
    // Resets items 1 to 5 to red before colouring the hovered row, so at most one of them is blue
    // at a time; the total row's colour is never reset here.
    for (int i = 1; i <= 5; ++i) LblNo[i]->setForeColor(kRowRed);
    LblNo[Index]->setForeColor(kRowBlue);
}

QString FrmPingXi::TextErrText() const {
    QString text = TextErr->toPlainText();
    text.replace(QChar('\n'), QStringLiteral("\r\n"));
    return text;
}

void FrmPingXi::CreateFile(int16_t Item) {
    // The context is rebuilt from the shared ExamState on every call, so it always reflects the
    // current folder and set.
    writeAnswerFiles(ExamFilesContext::fromExamState(ExamState::get()), Item);
}

void FrmPingXi::Command1_Click() {
    // Items are written in order and the loop stops at the first failure, so later items are never
    // tried; exception types not caught here leave the method.
    for (int16_t item = 1; item <= 5; ++item) {
        QString reason;
        try {
            CreateFile(item);
            // Skips the failure report below, which is reached only through a catch.
            continue;
        } catch (const ExamFileError& error) {
            reason = error.studentMessage();
        } catch (const BankError&) {
            reason = QStringLiteral("无法读取题库(题库文件可能已损坏)。");
        }
        // Reporting success after a failed item would hide the failure, so say which one.
        QString text =
            QStringLiteral("第%1小题的答案没有生成：").arg(item) + QStringLiteral("\r\n") + reason;
        // If item 3 fails, the box names item 3, gives the reason, and adds that items 1 to 2 were
        // written; a failure on item 1 adds no such line.
        if (item > 1) {
            text += QStringLiteral("\r\n第1至第%1小题的答案已写入考生文件夹。").arg(item - 1);
        }
        dialogs().messageBox({text, kWindowTitle, MsgButtons::Ok, MsgIcon::Exclamation});
        return;
    }
    // Reached only after all five items were written.
    dialogs().messageBox({QStringLiteral("答案已生成至考生文件夹中！此答案谨供参考。") +
                              QStringLiteral("\r\n“返回考试”后重做可重新评分。"),
                          kWindowTitle, MsgButtons::Ok});
}

void FrmPingXi::Command2_Click() {
    // The window changes no state for these buttons itself and only emits the signal.
    emit logInAgainRequested();
}

void FrmPingXi::Command3_Click() {
    openSitePage(kSiteStartPage);
}

void FrmPingXi::Command4_Click() {
    emit returnRequested();
}

void FrmPingXi::Command5_Click() {
    emit leaveRequested();
}

void FrmPingXi::CmdRecord_Click() {
    emit recordRequested();
}

}  // namespace qv
