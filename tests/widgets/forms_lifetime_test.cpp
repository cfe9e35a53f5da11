/*
 * Checks the lifetime of forms kept by Forms: get<T> loads and returns one form per type, unload
 * and close end it, and destroyAll clears everything. Unloading is held back while a modal loop or
 * message box runs, and the form is deleted only once that loop ends. With setEndWhenNoWindowShown
 * on, the unload posts a look at the windows on screen, and the program ends only if none is
 * shown. The recording launcher counts those ends. Other tests cover close and minimise requests
 * against window flags, and the Chinese captions of Qt's own buttons.
 */
#include "platform/dialogs.h"
#include "platform/launcher.h"
#include "support/recording_launcher.h"
#include "support/windows/real_boxes.h"
#include "widgets/form.h"
#include "widgets/qt_dialogs.h"
#include "widgets/qt_translations.h"

#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace qv {
namespace {

class First : public Form {};
class Second : public Form {};
class Frameless : public Form {
  public:
    Frameless() { setWindowFlags(Qt::Window | Qt::FramelessWindowHint); }
};
// CustomizeWindowHint with only WindowTitleHint leaves the window a title bar but no close,
// minimise or maximise buttons.
class NoButtons : public Form {
  public:
    NoButtons() { setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint); }
};
class Hiding : public Form {
  public:
    // Setting cancel keeps the form loaded, and the handler hides it in place of the unload.
    void Form_Unload(int& cancel) override {
        cancel = 1;
        hide();
    }
};

class FormsLifetime : public ::testing::Test {
  protected:
    // Ending on no window is switched off before destroyAll, so tearing the forms down cannot
    // count as an end in the next test.
    void TearDown() override {
        Forms::setEndWhenNoWindowShown(false);
        Forms::destroyAll();
        installQtDialogs();
    }
    // What the unload left for the event loop: the look at the windows on screen.
    static void runPostedWork() {
        // A second pass runs whatever the first pass posted while it handled the unload.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    static bool settles(const std::function<bool()>& condition) {
        // Polls the condition while processing events, for at most 2000 ms, and returns as soon as
        // it holds.
        return QTest::qWaitFor(condition, 2000);
    }
    // Its launcher counts program ends in endCount, which the end tests read and reset.
    ScopedRecordingLauncher programs;
};

TEST_F(FormsLifetime, AWindowUnloadedDuringAModalLoopLivesUntilTheLoopEnds) {
    First& first = Forms::get<First>();
    first.show();
    QPointer<First> watched(&first);
    QEventLoop loop;
    bool aliveAtTheEnd = false;
    QTimer::singleShot(0, [&] {
        // The unload runs inside the modal loop. The form stops counting as loaded at once, but
        // its object must outlive the loop.
        Forms::unload(watched.data());
        // Long enough for any pending clean-up to run inside the loop.
        QTimer::singleShot(300, [&] {
            aliveAtTheEnd = !watched.isNull();
            loop.quit();
        });
    });
    {
        // The scope marks a modal loop for as long as it lives. Only after it closes may the
        // unloaded form be deleted, which settles then waits for.
        const Forms::ModalScope modal;
        loop.exec();
    }
    EXPECT_TRUE(aliveAtTheEnd);
    EXPECT_FALSE(Forms::isLoaded<First>());
    EXPECT_FALSE(watched.isNull());
    EXPECT_TRUE(settles([&] { return watched.isNull(); }));
}

TEST_F(FormsLifetime, ARealBoxSurvivesTheUnloadOfTheWindowItBelongsTo) {
    First& first = Forms::get<First>();
    first.show();
    first.activateWindow();
    QPointer<First> watched(&first);
    // Each box opened while this lives is answered with its 确定 button, and onOpen runs first with
    // the box.
    test::RealBoxes boxes(QStringLiteral("确定"));
    bool aliveWhenAnswered = false;
    boxes.onOpen = [&](QWidget* box) {
        // The box has no parent widget, so deleting the unloaded form cannot take the box with it.
        EXPECT_EQ(box->parentWidget(), nullptr);
        Forms::unload<First>();
        QCoreApplication::processEvents();
        aliveWhenAnswered = !watched.isNull();
    };
    const MsgResult answer = dialogs().messageBox(
        {QStringLiteral("确认?"), QStringLiteral("Quorvane_信息提示"), MsgButtons::OkCancel});
    EXPECT_EQ(answer, MsgResult::Ok);
    EXPECT_EQ(boxes.opened, 1);
    EXPECT_TRUE(aliveWhenAnswered);
    EXPECT_TRUE(settles([&] { return watched.isNull(); }));
}

TEST_F(FormsLifetime, ABoxInsideABoxBothAnswered) {
    test::RealBoxes boxes(QStringLiteral("确定"));
    int inner = 0;
    boxes.onOpen = [&](QWidget*) {
        // Only the first opening starts an inner box, so the nesting stops at two.
        if (inner++ == 0)
            dialogs().messageBox({QStringLiteral("内层"), QStringLiteral("Quorvane")});
    };
    EXPECT_EQ(dialogs().messageBox({QStringLiteral("外层"), QStringLiteral("Quorvane")}),
              MsgResult::Ok);
    EXPECT_EQ(boxes.opened, 2);
}

TEST_F(FormsLifetime, TheProgramEndsWhenAnUnloadLeavesNoWindowOnScreen) {
    Forms::setEndWhenNoWindowShown(true);
    struct Case {
        const char* name;
        std::function<void()> act;
        int ends;
    };
    const std::vector<Case> cases = {
        {"the only window", [] { Forms::unload<First>(); }, 1},
        {"another window stays",
         [] {
             Forms::get<Second>().show();
             Forms::unload<First>();
         },
         0},
        {"the next window is shown by the same handler",
         [] {
             // The look at the windows is posted, so a window shown later in the same handler
             // still counts and prevents the end.
             Forms::unload<First>();
             Forms::get<Second>().show();
         },
         0},
        {"a window that only hides",
         [] {
             Forms::get<Hiding>().show();
             Forms::unload<First>();
         },
         0},
        {"a loaded window that is hidden does not count",
         [] {
             // get loads Second without showing it, and a loaded but hidden form does not keep the
             // program running.
             Forms::get<Second>();
             Forms::unload<First>();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a count of 0 with only First shown, and destroyAll after it clears
        // every form it loaded.
        programs.launcher.endCount = 0;
        Forms::get<First>().show();
        c.act();
        runPostedWork();
        EXPECT_EQ(programs.launcher.endCount, c.ends);
        Forms::destroyAll();
    }
}

TEST_F(FormsLifetime, NoEndWhileABoxIsOpenButOnceItIsAnswered) {
    Forms::setEndWhenNoWindowShown(true);
    Forms::get<First>().show();
    test::RealBoxes boxes(QStringLiteral("确定"));
    int endsWhileOpen = -1;
    boxes.onOpen = [&](QWidget*) {
        // The end is held back while the box is open, and it comes once the box has been answered.
        Forms::unload<First>();
        runPostedWork();
        endsWhileOpen = programs.launcher.endCount;
    };
    dialogs().messageBox({QStringLiteral("确认?"), QStringLiteral("Quorvane")});
    EXPECT_EQ(endsWhileOpen, 0);
    EXPECT_TRUE(settles([&] { return programs.launcher.endCount == 1; }));
}

// Only First unloads on close. Frameless and NoButtons have no close button and stay visible,
// while Hiding stays loaded but hidden.
TEST_F(FormsLifetime, CloseRequestsReachOnlyWindowsWithACloseButton) {
    Forms::get<First>().show();
    Forms::get<Frameless>().show();
    Forms::get<NoButtons>().show();
    Forms::get<Hiding>().show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{&Forms::get<First>(), &Forms::get<Frameless>(),
                                         &Forms::get<NoButtons>(), &Forms::get<Hiding>()})
        w->close();
    EXPECT_FALSE(Forms::isLoaded<First>());
    ASSERT_TRUE(Forms::isLoaded<Frameless>());
    EXPECT_TRUE(Forms::get<Frameless>().isVisible());
    ASSERT_TRUE(Forms::isLoaded<NoButtons>());
    EXPECT_TRUE(Forms::get<NoButtons>().isVisible());
    ASSERT_TRUE(Forms::isLoaded<Hiding>());  // its unload handler hides it instead
    EXPECT_FALSE(Forms::get<Hiding>().isVisible());
}

TEST_F(FormsLifetime, OnlyAWindowWithAMinimiseButtonStaysMinimised) {
    First& plain = Forms::get<First>();
    NoButtons& fixed = Forms::get<NoButtons>();
    Frameless& frameless = Forms::get<Frameless>();
    for (Form* form : std::initializer_list<Form*>{&plain, &fixed, &frameless}) {
        form->show();
        form->setWindowState(Qt::WindowMinimized);
    }
    EXPECT_TRUE(plain.hasMinimizeButton());
    EXPECT_FALSE(fixed.hasMinimizeButton());
    EXPECT_FALSE(frameless.hasMinimizeButton());
    // The forms without a minimise button are restored, so settles waits for both of them, while
    // the plain form stays minimised.
    EXPECT_TRUE(settles([&] { return !fixed.isMinimized() && !frameless.isMinimized(); }));
    EXPECT_TRUE(plain.isMinimized());
}

TEST_F(FormsLifetime, AMinimisedBoxComesBack) {
    test::RealBoxes boxes(QStringLiteral("确定"));
    bool cameBack = false;
    boxes.onOpen = [&](QWidget* box) {
        box->setWindowState(Qt::WindowMinimized);
        cameBack = QTest::qWaitFor([box] { return !box->isMinimized(); }, 2000);
    };
    dialogs().messageBox({QStringLiteral("确认?"), QStringLiteral("Quorvane")});
    EXPECT_TRUE(cameBack);
}

TEST_F(FormsLifetime, QtsOwnButtonsReadChinese) {
    ASSERT_TRUE(installQtChineseTranslations());
    // Cancelling the input box gives no value, and the buttons' captions are collected so they can
    // be checked for Chinese text.
    test::RealBoxes boxes(QStringLiteral("取消"));
    const std::optional<QString> answer = dialogs().inputBox(
        {QStringLiteral("请输入延时密码"), QStringLiteral("Quorvane_信息提示"), QString()});
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(boxes.captions.contains(QStringLiteral("确定")))
        << boxes.captions.join(' ').toStdString();
    EXPECT_TRUE(boxes.captions.contains(QStringLiteral("取消")));
    for (const QString& caption : boxes.captions) {
        EXPECT_NE(caption, QStringLiteral("OK"));
        EXPECT_NE(caption, QStringLiteral("Cancel"));
    }
}

}  // namespace
}  // namespace qv
