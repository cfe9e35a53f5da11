/*
 * Entry point of the examination program. It handles --help, --version and --check before any
 * window system exists, then prepares the display, creates the QApplication and starts either the
 * set-up check window, the practice record window or the examination. Only the examination path
 * checks for a single instance: a second start while one is running hands over to the running
 * program and exits.
 */
#include "app/startup.h"
#include "check/check_command.h"
#include "exam/version.h"
#include "exam/vocabulary.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "record/practice_record.h"
#include "widgets/display.h"
#include "widgets/qt_dialogs.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

namespace {

// The examination takes no arguments; --help and --version answer as every program's do (the
// manual page is made from them), before any window system is needed.
QString helpText() {
    // The three placeholders take the bank file name, the data folder on the system drive and the
    // exam root.
    return QStringLiteral(
               "Usage: quorvane\n"
               "Rehearsal of the computer-based paper of the national computer-proficiency "
               "examination,\n"
               "level 2, Visual Basic: login with a ticket, the timed paper in the VB6 IDE run "
               "through\n"
               "wine, hand-in, grading, and the answers and analysis.\n"
               "\n"
               "The examination starts at its start screen. It reads the question\n"
               "bank %1 from %2 and writes the student folders to\n"
               "%3, where drive C is $WINEPREFIX/drive_c (~/.wine/drive_c when WINEPREFIX is\n"
               "unset). A drive without a bank gets the sample bank.\n"
               "\n"
               "Options:\n"
               "  -h, --help      show this help\n"
               "  --version       show the version\n"
               "  --check         check, in Chinese, everything a student needs (wine, VB6, "
               "fonts, bank)\n"
               "  --check-window  the same check as a window (环境检查)\n"
               "  --record        the practice record of this user (练习记录): every graded\n"
               "                  attempt, kept in $XDG_DATA_HOME/quorvane\n"
               "\n"
               "Teachers build banks and grade folders with quorvane-admin(1).\n")
        .arg(qv::kBankFileName, qv::dataDirIn(qv::DrivePaths::systemDirectory()), qv::kExamRoot);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Each option counts only as the sole argument; any other argument list goes on to start the
    // examination.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(helpText().toUtf8().constData(), stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quorvane %s\n", qv::kVersionText);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0) {
        // Fonts are looked at without a window; the display is checked on its own.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return qv::runCheckCommand();
    }
    // An empty text means a display can be used; otherwise the text says why not, and the program
    // exits with 1 before any QApplication is made.
    const QString noDisplay = qv::prepareDisplayPlatform();
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", noDisplay.toUtf8().constData());
        return 1;
    }
    QApplication app(argc, argv);
    qv::useUtf8CharacterSet();
    qv::installQtDialogs();
    if (argc == 2 && std::strcmp(argv[1], "--check-window") == 0) {
        // Only looks: it needs no claim on drive C.
        qv::startCheckWindow();
        return app.exec();
    }
    // The record window starts before the single-instance check, so it never takes the instance
    // claim.
    qv::PracticeRecord record(qv::PracticeRecord::defaultFolder());
    if (argc == 2 && std::strcmp(argv[1], "--record") == 0) {
        qv::startRecordWindow(record);
        return app.exec();
    }
    qv::SingleInstance instance(qv::instanceLockFile());
    // A later start asks the running program to come forward and returns that status instead of
    // starting a second examination.
    if (instance.role() == qv::SingleInstance::Role::Later) {
        return qv::handOverToRunningProgram(instance);
    }
    qv::startExamination(instance, record);
    return app.exec();
}
