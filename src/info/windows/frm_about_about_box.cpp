/*
 * Lays out the About window in twips on one grey back colour. The constructor places the controls,
 * and Form_Load fills in the title, version and address of the local site. Asking the site server
 * for that address starts it listening, so opening this box can start the server. If it cannot
 * start, a notice takes the address's place. OK unloads the box, and a left click on the address
 * opens the start page in the browser. System Info tries the system tool and shows a message when
 * it cannot be started.
 */
#include "info/windows/frm_about_about_box.h"

#include "exam/version.h"

#include "info/info_actions.h"
#include "info/site_server.h"
#include "info/sys_info.h"

#include "platform/dialogs.h"
#include "resources/info_pictures.h"
#include "resources/picture_kit.h"
#include "widgets/twips.h"

#include <QMouseEvent>

namespace qv {
namespace {

constexpr quint32 kAboutBackColor = 0x00C8D0D4;  // red 212, green 208, blue 200

// Window, Base and Button are all set, so forms, text boxes and buttons share the colour;
// auto-fill makes the widget paint it.
void paintBack(QWidget* widget) {
    QPalette p = widget->palette();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, vbColor(kAboutBackColor));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

// The support block runs from under its heading to the picture.
constexpr int kContactLeft = 1050;
// The block spans 1050 to 4680 twips, ending just left of the picture placed at 4800.
constexpr int kContactWidth = 3630;

// A read-only, frameless box, 285 twips high, lets the text be selected and copied like a label
// that cannot be edited. The cursor is put at 0 so the start of the text shows.
VbTextBox* contactBox(QWidget* parent, const QString& text, int top) {
    auto* box = new VbTextBox(parent);
    box->setFont(pictures::chineseFont(12));
    box->setText(text);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setTextMargins(0, 0, 0, 0);
    box->place(kContactLeft, top, kContactWidth, 285);
    box->setCursorPosition(0);
    return box;
}

VbLabel* contactLabel(QWidget* parent, const QString& text, int top) {
    auto* label = new VbLabel(parent, text);
    label->setFont(pictures::chineseFont(12));
    label->place(kContactLeft, top, kContactWidth, 255);
    return label;
}

}  // namespace

frmAbout::frmAbout() {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is fixed, matching the fixed-size dialog hint.
    setFixedSize(twipsToPixels(6315), twipsToPixels(4215));

    picIcon = new VbImage(this, pictures::programIcon());
    picIcon->place(240, 240, 540, 540);
    picIcon->setAlignment(Qt::AlignCenter);
    lblTitle = new VbLabel(this);
    lblTitle->setFont(pictures::chineseFont(20, true));
    lblTitle->place(1050, 240, 5040, 480);
    lblVersion = new VbLabel(this);
    lblVersion->place(1050, 780, 5040, 225);
    lblDisclaimer = new VbLabel(this);
    lblDisclaimer->place(255, 3720, 3900, 285);

    Label2 = new VbLabel(this, QStringLiteral("技术支持"));
    Label2->setFont(pictures::chineseFont(14, true));
    Label2->place(1050, 1260, 1200, 255);
    // The start page of the site shipped with the program (its address is filled in at load);
    // a click opens it.
    Text3 = contactBox(this, QString(), 1620);
    Text3->setCursor(Qt::PointingHandCursor);
    Text3->installEventFilter(this);
    // The contact rows sit 360 twips apart: 1620, 1980, 2340 and 2700.
    Text2 = contactBox(this, QStringLiteral("电子邮件：support@quorvane.example"), 1980);
    Label3 = contactLabel(this, QStringLiteral("即时消息：校内答疑频道 #vb-level2"), 2340);
    Label1 = contactLabel(this, QStringLiteral("开发：Quorvane 开发组"), 2700);
    Image1 = new VbImage(this, pictures::aboutPicture());
    Image1->move(twipsToPixels(4800), twipsToPixels(1320));

    cmdOK = new QPushButton(QStringLiteral("确定"), this);
    cmdOK->setGeometry(twipsRect(4800, 2820, 1260, 375));
    cmdOK->setDefault(true);
    // OK is also registered as the form's default button, so Enter presses it.
    setDefaultButton(cmdOK);
    cmdSysInfo = new QPushButton(QStringLiteral("系统信息"), this);
    cmdSysInfo->setGeometry(twipsRect(4800, 3300, 1260, 375));
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::Form_Load() {
    for (QWidget* widget :
         std::initializer_list<QWidget*>{this, picIcon, Text3, Text2, cmdOK, cmdSysInfo})
        paintBack(widget);
    setWindowTitle(QStringLiteral("关于 ") + kProgramName);
    lblVersion->setText(versionCaption());
    lblTitle->setText(kProgramName);
    // The address the site really answers on: its usual port may have been taken.
    const QString site = SiteServer::instance().address(kSiteStartPage);
    // When the server cannot start, a notice replaces the address; clicking still tries
    // openSitePage.
    Text3->setText(site.isEmpty() ? QStringLiteral("本机网站未能启动") : site);
    // Resetting the cursor after setText keeps the beginning of a long address in view.
    Text3->setCursorPosition(0);
    // The box opens with OK focused, not the first contact box.
    cmdOK->setFocus();
}

void frmAbout::cmdOK_Click() {
    Forms::unload(this);
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::Text3_Click() {
    // The click opens the start page path through openSitePage, not the text shown in the box.
    openSitePage(kSiteStartPage);
}

void frmAbout::StartSysInfo() {
    if (startSystemInformationTool()) return;
    // The message appears only when neither registry route started the tool.
    dialogs().messageBox({QStringLiteral("此时系统信息不可用"), kProgramName, MsgButtons::Ok});
}

bool frmAbout::GetKeyValue(quint32 KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                           QString& KeyVal) {
    return getKeyValue(KeyRoot, KeyName, SubKeyRef, KeyVal);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text3 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Text3_Click();
    }
    // The event is never consumed, so Text3 still handles the release itself.
    return Form::eventFilter(watched, event);
}

}  // namespace qv
