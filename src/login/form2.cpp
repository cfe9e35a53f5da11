/*
 * Builds the login window and runs its steps according to Command2's caption. The ticket check
 * reads the set count from the bank, checks the typed ticket and shows the name and identity card.
 * After the student confirms, it either goes straight to the draw or, when the student folder
 * already exists, asks for the proctor's password. Command3 ends the program, or, once a ticket is
 * accepted, returns to ticket entry and clears what that ticket set. The steps share the ExamState
 * singleton and resumeAccepted_, which carries the password decision from passwordCheck to the
 * draw in form2_draw.cpp.
 */
#include "form2.h"

#include "exam/exam_state.h"
#include "exam/question_bank.h"
#include "exam/student_folder.h"
#include "exam_claim.h"
#include "login_failures.h"
#include "login_texts.h"
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "platform/text_rules.h"
#include "resources/login_pictures.h"
#include "resources/picture_kit.h"
#include "ticket.h"
#include "widgets/twips.h"

#include <QDate>

#include <algorithm>

namespace qv {
namespace {

// Command2's caption is the state of the login.
const QString kCheckTicket = QStringLiteral("考号验证");
const QString kCheckPassword = QStringLiteral("密码验证");
const QString kDrawPaper = QStringLiteral("抽取试题");
// Command3_Click tests only for kLeave, so any other caption of Command3 means going back to
// ticket entry.
const QString kLeave = QStringLiteral("退出登录");
const QString kReenterTicket = QStringLiteral("重输考号");

const QString kFixedDrawTip = QStringLiteral("点击此处可以固定抽题,真正考试无此项");

// Colours hold red in the low byte, as the names bear out: kYellow 0x0000FFFF has red and green at
// 255 and blue at 0, while kBlue 0x00FF0000 has only blue.
constexpr quint32 kWhite = 0x00FFFFFF;
constexpr quint32 kYellow = 0x0000FFFF;
constexpr quint32 kBlue = 0x00FF0000;

// place takes twips here, so every caption gets the same 2040 by 435 box at the given left and
// top.
VbLabel* captionLabel(QWidget* parent, const QString& caption, int left, int top) {
    auto* label = new VbLabel(parent, caption);
    label->setFont(pictures::chineseFont(18, true));
    label->setForeColor(kWhite);
    label->place(left, top, 2040, 435);
    return label;
}

VbLabel* valueLabel(QWidget* parent, int left, int top) {
    auto* label = new VbLabel(parent);
    label->setFont(pictures::chineseFont(18, true));
    label->setForeColor(kYellow);
    // Only the position is set, converted to pixels by hand; the auto size lets the label grow to
    // whatever text setCaption gives it later.
    label->move(twipsToPixels(left), twipsToPixels(top));
    label->setAutoSize(true);
    return label;
}

// A label that acts as a button: its caption lies over the background (and over its
// highlight), and it never takes the focus.
VbLabel* stepButton(QWidget* parent, const QString& caption, int left) {
    auto* button = new VbLabel(parent, caption);
    button->setFont(pictures::chineseFont(16, true));
    button->setForeColor(kWhite);
    button->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    button->setContentsMargins(0, 2, 0, 0);
    button->place(left, 5650, 1575, 495);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// adjustSize after setText resizes a label whose text changes at run time, such as LblID taking
// the ticket.
void setCaption(VbLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

}  // namespace

Form2::Form2() {
    setWindowTitle(kWindowTitle);
    buildControls();
}

void Form2::buildControls() {
    // Created first, so every later sibling stacks above the background.
    Background = new VbImage(this, pictures::loginBackground());
    Background->move(0, 0);
    // The background forwards pointer moves to the window, as a form picture would.
    connect(Background, &VbLabel::MouseMove, this, &Form2::Form_MouseMove);

    Label2 = captionLabel(this, QStringLiteral("准考证号:"), 2040, 2160);
    TxtID = new VbTextBox(this);
    TxtID->place(4710, 2190, 2930, 375);
    // Sixteen characters is the length of the offered tickets, for example 2601999988880001.
    TxtID->setMaxLength(16);
    TxtID->setFont(pictures::chineseFont(18, true));
    QPalette idColours = TxtID->palette();
    idColours.setColor(QPalette::Text, vbColor(kBlue));
    TxtID->setPalette(idColours);
    // LblID sits on the ticket box's place and replaces it once a ticket is accepted
    // (showTicketLabel).
    LblID = valueLabel(this, 4710, 2220);
    LblID->hide();

    Label3 = captionLabel(this, QStringLiteral("考生姓名:"), 2040, 3210);
    Label3->setToolTip(kFixedDrawTip);
    LblName = valueLabel(this, 4710, 3270);
    Label4 = captionLabel(this, QStringLiteral("身份证号:"), 2040, 4260);
    Label4->setToolTip(kFixedDrawTip);
    LblSFZ = valueLabel(this, 4710, 4320);

    // Frame5 is the password panel, hidden until a second login; both click handlers hide it
    // before acting.
    Frame5 = new VbLabel(this);
    Frame5->place(820, 5040, 3480, 1035);
    Frame5->hide();
    Label1 = new VbLabel(Frame5, QStringLiteral("重新抽题密码 jud,继续上次密码 qzt"));
    Label1->setFont(pictures::chineseFont(12));
    Label1->setForeColor(kYellow);
    Label1->place(0, 0, 2970, 180);
    // The place is the caption's; its height is one line of the face drawn here, so the
    // descenders are not cut off.
    Label1->resize(std::max(Label1->width(), Label1->sizeHint().width()),
                   std::max(Label1->height(), Label1->sizeHint().height()));
    Label5 = new VbLabel(Frame5, QStringLiteral("输入密码:"));
    Label5->setFont(pictures::chineseFont(16, true));
    Label5->setForeColor(kWhite);
    Label5->place(75, 600);
    TxtKey = new VbTextBox(Frame5);
    TxtKey->place(1700, 480, 1215, 435);
    TxtKey->setFont(pictures::chineseFont(16, true));
    TxtKey->setEchoMode(QLineEdit::Password);
    TxtKey->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    // The highlights are created before the buttons, so the buttons' captions lie over them; they
    // sit just above and left of Command2 (4750) and Command3 (7080).
    Image2 = new VbImage(this, pictures::loginHighlight());
    Image2->move(twipsToPixels(4965), twipsToPixels(5595));
    Image3 = new VbImage(this, pictures::loginHighlight());
    Image3->move(twipsToPixels(7280), twipsToPixels(5595));
    Image2->hide();
    Image3->hide();
    Command2 = stepButton(this, kCheckTicket, 4750);
    Command3 = stepButton(this, kLeave, 7080);
    ImgWait = new VbImage(this, pictures::loginWait());
    ImgWait->hide();

    // Enter in either text box is routed to Command2_Click, the same as a click.
    connect(Command2, &VbLabel::Click, this, &Form2::Command2_Click);
    connect(Command3, &VbLabel::Click, this, &Form2::Command3_Click);
    connect(Command2, &VbLabel::MouseMove, this, &Form2::Command2_MouseMove);
    connect(Command3, &VbLabel::MouseMove, this, &Form2::Command3_MouseMove);
    connect(TxtID, &VbTextBox::KeyPress, this, &Form2::TxtID_KeyPress);
    connect(TxtKey, &VbTextBox::KeyPress, this, &Form2::TxtKey_KeyPress);

    // Only the two text boxes take the focus, the ticket box first; the window itself takes
    // it when neither is shown, so that Enter still reaches Form_KeyPress.
    setFocusPolicy(Qt::ClickFocus);
    setTabOrder(TxtID, TxtKey);
}

// Sizes are in twips; the window and both step buttons take the exam's FormBackColor as their
// palette's Window colour.
void Form2::Form_Load() {
    ExamState& state = ExamState::get();
    setHeight(6820);
    setWidth(9600);
    for (QWidget* widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(Command2),
                            static_cast<QWidget*>(Command3)}) {
        QPalette p = widget->palette();
        p.setColor(QPalette::Window, vbColor(state.FormBackColor));
        widget->setPalette(p);
    }
    // Without auto fill the palette colour set above is not painted on the window itself.
    setAutoFillBackground(true);
    Frame5->setBackColor(state.FormBackColor);

    TxtID->setText(kTicketPrefix);
    // The caret is placed after kTicketPrefix, so the student types only the rest of the ticket.
    TxtID->setCursorPosition(static_cast<int>(TxtID->text().size()));
    TxtID->setFocus();

    // The result is not checked here: ticketCheck calls ensureBank again before it reads anything.
    ensureBank();

    // The wait picture is placed now but stays hidden until draw shows it.
    ImgWait->move(twipsToPixels(1360), twipsToPixels(5400));
    ImgWait->hide();
}

// Opens the bank once; a bank that could not be opened is tried again at the next ticket
// check, so the proctor can put the file right without restarting.
bool Form2::ensureBank() {
    ExamState& state = ExamState::get();
    // An open connection is reused; a null or closed one is opened again.
    if (state.BankConn && state.BankConn->isOpen()) return true;
    try {
        state.BankConn = openBankInDataDir(state.DataDir);
        return true;
    } catch (const BankError&) {
        // The connection is cleared so that the next call tries to open the bank again.
        state.BankConn.reset();
        dialogs().messageBox(login_messages::failure(
            describeBankOpenFailure(state.DataDir, std::current_exception())));
        return false;
    }
}

void Form2::Form_KeyPress(int keyAscii) {
    // keyAscii 13 is Enter.
    if (keyAscii == 13) Command2_Click();
}

void Form2::TxtID_KeyPress(int keyAscii) {
    if (keyAscii == 13) Command2_Click();
}

void Form2::TxtKey_KeyPress(int keyAscii) {
    if (keyAscii == 13) Command2_Click();
}

void Form2::Form_MouseMove() {
    Image2->hide();
    Image3->hide();
}

void Form2::Command2_MouseMove() {
    Image2->show();
    Image3->hide();
}

void Form2::Command3_MouseMove() {
    Image2->hide();
    Image3->show();
}

// The same state as hovering over Command2, used after a step so the next step's button is marked.
void Form2::showStepHighlight() {
    Image2->show();
    Image3->hide();
}

void Form2::Command2_Click() {
    // passwordCheck and prepareFolder show the panel again when the password step has to be
    // repeated.
    Frame5->hide();
    const QString caption = Command2->text();
    if (caption == kCheckTicket) {
        ticketCheck();
    } else if (caption == kCheckPassword) {
        passwordCheck();
    } else {
        draw();
    }
}

void Form2::ticketCheck() {
    ExamState& state = ExamState::get();
    if (!ensureBank()) return;
    int setCount = 0;
    try {
        setCount = querySetCount(*state.BankConn);
    } catch (const BankError&) {
        dialogs().messageBox(
            login_messages::failure(describeLoginFailure(std::current_exception())));
        return;
    }
    // A count beyond the 16-bit keys would be misread and draw a set that cannot exist.
    if (setCount < 1 || setCount > kMaxSetCount) {
        dialogs().messageBox(login_messages::badSetCount(setCount));
        return;
    }
    // The cast cannot lose bits, because the range check above bounds the count.
    state.SetCount = static_cast<int16_t>(setCount);
    const QString ticket = TxtID->text();
    const TicketCheck check = checkTicket(ticket, state.SetCount);
    switch (check.outcome) {
        // Returns before showStepHighlight, so the highlight stays where it was.
        case TicketCheck::Outcome::Empty:
            dialogs().messageBox(login_messages::emptyTicket());
            dialogs().messageBox(login_messages::offeredTickets(state.SetCount));
            return;
        // Answering Yes ends the program; No lists the offered tickets and falls through to the
        // highlight.
        case TicketCheck::Outcome::OutOfRange:
            if (dialogs().messageBox(login_messages::ticketOutOfRange(ticket)) == MsgResult::Yes) {
                launcher().endProgram();
                return;
            }
            dialogs().messageBox(login_messages::offeredTickets(state.SetCount));
            break;
        case TicketCheck::Outcome::BadFolder:
            dialogs().messageBox(login_messages::badFolderTicket(ticket));
            TxtID->setFocus();
            break;
        // The exam state is filled before the question, and the name and identity card labels are
        // shown whichever way the student answers.
        case TicketCheck::Outcome::Passes: {
            state.SetNo = check.setNo;
            state.TicketNo = ticket;
            state.StudentName = studentNameFor(state.SetNo);
            // A fresh draw keeps this time; a resume replaces it with the value from the time
            // file.
            state.TimeLeft = kExamSeconds;
            const QString identityCard =
                identityCardNumber(QDate::currentDate().year(), state.SetNo);
            const MsgResult answer = dialogs().messageBox(
                login_messages::confirmData(state.TicketNo, state.StudentName, identityCard));
            setCaption(LblName, state.StudentName);
            setCaption(LblSFZ, identityCard);
            if (answer == MsgResult::Yes) {
                afterConfirmation();
            } else {
                TxtID->setFocus();
            }
            break;
        }
    }
    // Reached after OutOfRange answered No, after BadFolder and after Passes.
    showStepHighlight();
}

void Form2::showTicketLabel() {
    // The ticket becomes read-only text, so it cannot change between acceptance and the draw.
    TxtID->hide();
    setCaption(LblID, TxtID->text());
    LblID->show();
}

void Form2::showPasswordPanel() {
    Frame5->show();
    TxtKey->setFocus();
}

void Form2::afterConfirmation() {
    ExamState& state = ExamState::get();
    state.StudentDir = studentDirFor(state.TicketNo);
    // A password decision from an earlier ticket must not apply to this one.
    resumeAccepted_ = false;
    if (const auto holder = studentFolderHolder(state.StudentDir)) {
        refuseFolderInUse(*holder);
        return;
    }
    // No folder yet means a first login: the step goes straight to the draw, and the window takes
    // the focus so that Enter reaches Form_KeyPress.
    if (!studentFolderExists(state.StudentDir)) {
        Command2->setText(kDrawPaper);
        Command3->setText(kReenterTicket);
        showTicketLabel();
        setFocus();
        return;
    }
    // An existing folder means a second login; the proctor's password decides between a redraw and
    // a resume.
    dialogs().messageBox(login_messages::secondLogin());
    Command2->setText(kCheckPassword);
    Command3->setText(kReenterTicket);
    showTicketLabel();
    showPasswordPanel();
}

// Another program's examination runs in the folder: nothing here may draw or resume it.
void Form2::refuseFolderInUse(const FolderClaimHolder& holder) {
    // The message names the claim file, so the proctor can find what holds the folder.
    const QString folder = ExamState::get().StudentDir;
    dialogs().messageBox(login_messages::folderInUse(ExamState::get().TicketNo, holder,
                                                     studentFolderClaimFile(folder)));
    backToTicketEntry();
}

void Form2::passwordCheck() {
    // Lower-cased first, so the password matches whatever case is typed.
    const QString password = lowerText(TxtKey->text());
    if (password == kRedrawPassword || password == kContinuePassword) {
        Command2->setText(kDrawPaper);
        ExamState::get().StudentDir = studentDirFor(ExamState::get().TicketNo);
        // The continue password sets a resume; the redraw password leaves a fresh draw, which
        // recreates the folder.
        resumeAccepted_ = password == kContinuePassword;
        // The window takes the focus so that Enter now draws.
        setFocus();
        return;
    }
    // The caption stays kCheckPassword; the panel that Command2_Click hid is shown again with an
    // empty box.
    dialogs().messageBox(login_messages::wrongPassword());
    showPasswordPanel();
    TxtKey->clear();
    showStepHighlight();
}

void Form2::Command3_Click() {
    Frame5->hide();
    if (Command3->text() == kLeave) {
        // Answering No falls through to the highlight, and the captions are left as they were.
        if (dialogs().messageBox(login_messages::leaveLogin()) == MsgResult::Yes) {
            launcher().endProgram();
            return;
        }
    } else {
        backToTicketEntry();
    }
    // The pointer is over Command3 after its click, so its highlight is the one shown.
    Image2->hide();
    Image3->show();
}

void Form2::backToTicketEntry() {
    TxtID->show();
    setCaption(LblID, TxtID->text());
    LblID->hide();
    TxtID->setFocus();
    LblName->clear();
    LblSFZ->clear();
    // Both captions go back to their first state, so Command2_Click checks a ticket again.
    Command2->setText(kCheckTicket);
    Command3->setText(kLeave);
    // A password accepted for one ticket must not carry over to the next.
    TxtKey->clear();
    resumeAccepted_ = false;
}

}  // namespace qv
