/*
 * Tests the About box with scripted dialogs, a recording launcher and an in-memory registry set up
 * for each test; TearDown destroys every form, so each test loads a fresh box. The checks cover
 * captions and colours, whether the support lines fit, the site address and the port it names,
 * closing by OK or by Enter, opening the start page, GetKeyValue on registry values, and the two
 * registry places the system information button consults before starting the tool.
 */
#include "info/info_actions.h"
#include "info/site_server.h"
#include "info/sys_info.h"
#include "info/windows/frm_about_about_box.h"

#include "platform/launcher.h"
#include "platform/registry.h"
#include "platform/stream_socket.h"
#include "support/memory_registry.h"
#include "support/recording_launcher.h"
#include "support/scripted_dialogs.h"
#include "support/temp_drive.h"
#include "widgets/controls.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace qv {
namespace {

class AboutBoxTest : public ::testing::Test {
  protected:
    // Forms::get hands back the same loaded instance, so without this a later test would get this
    // test's box.
    void TearDown() override { Forms::destroyAll(); }
    // These members record the messages shown, the URLs, files and programs started, and the
    // registry reads, including the count of keys left open, for as long as the fixture lives.
    ScopedScriptedDialogs dialogs_;
    ScopedRecordingLauncher launcher_;
    ScopedMemoryRegistry registry_;
};

TEST_F(AboutBoxTest, LoadSetsCaptionTitleVersionAndBackColours) {
    frmAbout& about = Forms::get<frmAbout>();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("关于 Quorvane上机考试系统"));
    EXPECT_EQ(about.lblTitle->text(), QStringLiteral("Quorvane上机考试系统"));
    // The revision is written out even when it is 0.
    EXPECT_EQ(about.lblVersion->text(), QStringLiteral("版本 7.3.0"));
    EXPECT_TRUE(about.lblDisclaimer->text().isEmpty());
    EXPECT_EQ(about.Label2->text(), QStringLiteral("技术支持"));
    EXPECT_EQ(about.cmdOK->text(), QStringLiteral("确定"));
    EXPECT_EQ(about.cmdSysInfo->text(), QStringLiteral("系统信息"));
    // Grey 212,208,200 is expected on the window and on each of the listed controls.
    const QColor back(212, 208, 200);
    EXPECT_EQ(about.palette().color(QPalette::Window), back);
    for (QWidget* w : std::initializer_list<QWidget*>{about.picIcon, about.Text3, about.Text2,
                                                      about.cmdOK, about.cmdSysInfo}) {
        EXPECT_EQ(w->palette().color(QPalette::Window), back) << w->metaObject()->className();
    }
    EXPECT_FALSE(about.picIcon->pixmap().isNull());
    EXPECT_FALSE(about.Image1->pixmap().isNull());
    // Fixed dialog border: the size cannot change.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
}

// Every line of the support block shows whole: its text fits its control, and the controls end
// before the picture beside them.
TEST_F(AboutBoxTest, TheContactLinesAreNotCutOff) {
    frmAbout& about = Forms::get<frmAbout>();
    for (VbTextBox* box : {about.Text3, about.Text2}) {
        // The text's advance plus 4 spare pixels must fit within the box's width.
        const int textWidth = box->fontMetrics().horizontalAdvance(box->text());
        EXPECT_LE(textWidth + 4, box->width()) << box->text().toStdString();
        EXPECT_GE(box->height(), box->fontMetrics().height()) << box->text().toStdString();
        EXPECT_EQ(box->cursorPosition(), 0);  // the line is shown from its start
    }
    EXPECT_TRUE(about.Text2->text().startsWith(QStringLiteral("电子邮件：")));
    for (VbLabel* label : {about.Label3, about.Label1}) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_GE(label->height(), label->fontMetrics().height()) << label->text().toStdString();
    }
    for (QWidget* line :
         std::initializer_list<QWidget*>{about.Text3, about.Text2, about.Label3, about.Label1}) {
        // right() is the last pixel column, so right() <= x lets a line touch the picture or the
        // button but not overlap it.
        EXPECT_LE(line->geometry().right(), about.Image1->x()) << line->metaObject()->className();
        EXPECT_LE(line->geometry().right(), about.cmdOK->x());
    }
}

// The site moves to another port when its usual one is taken; the box names the one in use.
TEST_F(AboutBoxTest, TheWebAddressNamesThePortTheSiteAnswersOn) {
    StreamServer usualPort;
    // If the site already listens, its port is fixed and only the address check applies; otherwise
    // 38708 is taken first.
    if (!SiteServer::instance().isListening()) {
        // Taken here, or by another program: either way the site must move.
        usualPort.listenLoopback(38708);
    }
    frmAbout& about = Forms::get<frmAbout>();
    ASSERT_TRUE(SiteServer::instance().isListening());
    const quint16 port = SiteServer::instance().port();
    EXPECT_EQ(about.Text3->text(), QStringLiteral("http://127.0.0.1:%1/tovo/").arg(port));
    // A different port is required only when this test held 38708 itself.
    if (usualPort.isListening()) {
        EXPECT_NE(port, 38708);
    }
}

TEST_F(AboutBoxTest, OkUnloadsTheBoxAndShowModalReturns) {
    frmAbout& about = Forms::get<frmAbout>();
    // Queued, so the click runs inside the modal loop that showModal starts.
    QMetaObject::invokeMethod(about.cmdOK, &QPushButton::click, Qt::QueuedConnection);
    Forms::get<frmAbout>().showModal();
    EXPECT_FALSE(Forms::isLoaded<frmAbout>());
    EXPECT_TRUE(dialogs_.dialogs.messages.empty());
}

TEST_F(AboutBoxTest, EnterPressesOkWhicheverControlHasTheFocus) {
    // Runs twice: once with the default focus and once with focus on the address box.
    for (const bool focusAddress : {false, true}) {
        bool pressedOk = false;
        Forms::get<frmAbout>();
        // With a delay of 0, this runs once the modal loop below is running.
        QTimer::singleShot(0, [focusAddress] {
            frmAbout& box = Forms::get<frmAbout>();
            box.activateWindow();
            (void)QTest::qWaitForWindowActive(&box, 2000);
            if (focusAddress) box.Text3->setFocus();
            // Activation is waited for but not required; the key goes to the focused widget, or to
            // the box when nothing has focus.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &box;
            QTest::keyClick(target, Qt::Key_Return);
        });
        // Bounded: if Enter did nothing, close the box so the test fails instead of hanging.
        QTimer::singleShot(3000, [&pressedOk] {
            if (Forms::isLoaded<frmAbout>()) Forms::unload<frmAbout>();
            // Cleared so that reaching this timeout always fails the test.
            pressedOk = false;
        });
        QObject::connect(Forms::get<frmAbout>().cmdOK, &QPushButton::clicked,
                         [&pressedOk] { pressedOk = true; });
        Forms::get<frmAbout>().showModal();
        EXPECT_TRUE(pressedOk) << "focus on the address: " << focusAddress;
        EXPECT_FALSE(Forms::isLoaded<frmAbout>());
        // Removes this round's box before the next round loads a fresh one.
        Forms::destroyAll();
    }
}

TEST_F(AboutBoxTest, ClickingTheSiteAddressOpensTheStartPageEachTime) {
    frmAbout& about = Forms::get<frmAbout>();
    about.show();
    // Each click opens the page again, so two clicks give two URLs.
    QTest::mouseClick(about.Text3, Qt::LeftButton);
    QTest::mouseClick(about.Text3, Qt::LeftButton);
    ASSERT_EQ(launcher_.launcher.urls.size(), 2);
    for (const QString& url : launcher_.launcher.urls) {
        EXPECT_TRUE(url.startsWith(QStringLiteral("http://127.0.0.1:"))) << url.toStdString();
        EXPECT_TRUE(url.endsWith(QStringLiteral("/tovo/"))) << url.toStdString();
    }
}

TEST_F(AboutBoxTest, GetKeyValueReadsStringsAndFailsCleanly) {
    MemoryRegistry& reg = registry_.registry;
    // The values: a string, a DWORD, and a 2000-byte string meant to exceed the read buffer.
    reg.setString(kHkeyLocalMachine, QStringLiteral("SOFTWARE\\A"), QStringLiteral("S"),
                  QStringLiteral("C:\\工具\\x.exe"));
    reg.setValue(kHkeyLocalMachine, QStringLiteral("SOFTWARE\\A"), QStringLiteral("D"), kRegDword,
                 QByteArray("\x01\x00\x00\x00", 4));
    reg.setValue(kHkeyLocalMachine, QStringLiteral("SOFTWARE\\A"), QStringLiteral("Big"), kRegSz,
                 QByteArray(2000, 'a'));
    frmAbout& about = Forms::get<frmAbout>();
    struct Case {
        const char* name;
        QString key;
        QString value;
        bool read;
        QString text;
    };
    // text starts as "old". Every failure clears it, and reading a value that is not a string
    // succeeds but also leaves it empty.
    const Case cases[] = {
        {"string value, names compared without case", QStringLiteral("software\\a"),
         QStringLiteral("s"), true, QStringLiteral("C:\\工具\\x.exe")},
        {"missing key", QStringLiteral("SOFTWARE\\B"), QStringLiteral("S"), false, QString()},
        {"missing value", QStringLiteral("SOFTWARE\\A"), QStringLiteral("T"), false, QString()},
        {"not a string", QStringLiteral("SOFTWARE\\A"), QStringLiteral("D"), true, QString()},
        {"larger than the buffer", QStringLiteral("SOFTWARE\\A"), QStringLiteral("Big"), false,
         QString()},
    };
    for (const Case& c : cases) {
        QString text = QStringLiteral("old");
        EXPECT_EQ(about.GetKeyValue(kHkeyLocalMachine, c.key, c.value, text), c.read) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        // openKeys counts the keys still open; it must be back to 0 on each path, failures
        // included.
        EXPECT_EQ(reg.openKeys, 0) << c.name << ": every opened key is closed";
    }
}

TEST_F(AboutBoxTest, SystemInformationFollowsTheTwoRegistryPlaces) {
    const QString toolsDir = QStringLiteral("C:\\Program Files\\Common Files\\MSInfo");
    struct Case {
        const char* name;
        bool msinfoKey;
        QString msinfoPath;  // empty: the key exists without the value
        bool sharedTools;
        bool exeExists;
        bool startSucceeds;
        QString started;  // empty: the message is shown
    };
    const QString direct = QStringLiteral("C:\\Tools\\msinfo32.exe");
    const QString located = toolsDir + QStringLiteral("\\MSINFO32.EXE");
    // An empty started field means the unavailable message is expected and no start is recorded by
    // name.
    const Case cases[] = {
        {"first place names the tool", true, direct, true, true, true, direct},
        {"first place read but the start fails", true, direct, true, true, false, QString()},
        {"second place with the file present", false, {}, true, true, true, located},
        {"first key without its value, second place", true, {}, true, true, true, located},
        {"second place but no MSINFO32.EXE there", false, {}, true, false, true, QString()},
        {"no registry entries at all", false, {}, false, false, true, QString()},
    };
    for (const Case& c : cases) {
        // Each case gets its own drive, dialogs, launcher and registry, so nothing carries over
        // between cases.
        test::TempDrive drive;
        ScopedScriptedDialogs dialogs;
        ScopedRecordingLauncher launcher;
        ScopedMemoryRegistry registry;
        launcher.launcher.succeed = c.startSucceeds;
        if (c.msinfoKey) registry.registry.addKey(kHkeyLocalMachine, kMsinfoKey);
        if (!c.msinfoPath.isEmpty())
            registry.registry.setString(kHkeyLocalMachine, kMsinfoKey, kMsinfoValue, c.msinfoPath);
        if (c.sharedTools)
            registry.registry.setString(kHkeyLocalMachine, kSharedToolsKey, kSharedToolsValue,
                                        toolsDir);
        if (c.exeExists) drive.writeFile(located, "MZ");

        Forms::get<frmAbout>().cmdSysInfo->click();

        if (c.started.isEmpty()) {
            ASSERT_EQ(dialogs.dialogs.messages.size(), 1u) << c.name;
            EXPECT_EQ(dialogs.dialogs.messages[0],
                      (MessageRequest{QStringLiteral("此时系统信息不可用"),
                                      QStringLiteral("Quorvane上机考试系统"), MsgButtons::Ok}))
                << c.name;
        } else {
            EXPECT_TRUE(dialogs.dialogs.messages.empty()) << c.name;
        }
        // A named start means one start. Otherwise one failed attempt is expected only when
        // starting fails: for example, in case two the path is read, one start is tried, and then
        // the message appears.
        const qsizetype expectedStarts = c.started.isEmpty() ? (c.startSucceeds ? 0 : 1) : 1;
        ASSERT_EQ(static_cast<qsizetype>(launcher.launcher.starts.size()), expectedStarts)
            << c.name;
        if (!c.started.isEmpty()) {
            EXPECT_EQ(launcher.launcher.starts[0].exe, c.started) << c.name;
        }
        EXPECT_EQ(registry.registry.openKeys, 0) << c.name;
    }
}

TEST_F(AboutBoxTest, WithoutARegistryTheToolIsUnavailable) {
    installRegistry(nullptr);  // the platform's own: there is none
    // Calling StartSysInfo directly gives the same message and starts nothing.
    Forms::get<frmAbout>().StartSysInfo();
    ASSERT_EQ(dialogs_.dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs_.dialogs.messages[0].text, QStringLiteral("此时系统信息不可用"));
    EXPECT_TRUE(launcher_.launcher.starts.empty());
}

}  // namespace
}  // namespace qv
