#include "startup.h"

#include "check/windows/frm_check_setup_check.h"
#include "exam/version.h"
#include "exam/vocabulary.h"
#include "flow/exam_flow.h"
#include "front_window.h"
#include "login/data_provisioning.h"
#include "platform/dialogs.h"
#include "platform/program_end.h"
#include "platform/single_instance.h"
#include "record/windows/frm_record_practice_record.h"
#include "widgets/font_faces.h"
#include "widgets/qt_translations.h"
#include "window_screens.h"

#include <QApplication>
#include <QtGlobal>

#include <chrono>

namespace qv {
namespace {

// An installed program brings the sample bank in its share folder; a fresh drive gets a copy.
// A failed copy leaves the drive as it was, and the start screen then reports the missing bank.
void provisionSampleData() {
    const QString share = installedDataFolder(QCoreApplication::applicationDirPath(),
                                              QStringLiteral(QV_SHARE_DATA_RELATIVE));
    const ProvisioningResult result = provisionDriveDataFolder(share);
    if (result.outcome == Provisioning::Failed) {
        qWarning("quorvane: the sample data was not installed on drive C (%s)",
                 qUtf8Printable(result.error));
    }
}

}  // namespace

int handOverToRunningProgram(SingleInstance& instance) {
    using namespace std::chrono_literals;
    if (instance.askRunningProgramToFront(5s)) return 0;
    dialogs().messageBox({QStringLiteral("考试系统已经在运行,但没有响应。请稍后再试。"),
                          kWindowTitle, MsgButtons::Ok, MsgIcon::Information, 1});
    return 1;
}

void startExamination(SingleInstance& instance, PracticeRecord& record) {
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersionText));
    if (!installFaceAliases()) qWarning("quorvane: the stand-ins for 宋体 and 黑体 were refused");
    if (!installQtChineseTranslations())
        qWarning("quorvane: Qt's Chinese translations are not installed (qt6-translations-l10n)");
    // Hidden windows alone would leave the process running with nothing on screen.
    Forms::setEndWhenNoWindowShown(true);
    endOnTerminationSignals();
    atProgramEnd([&instance] { instance.release(); });
    QObject::connect(&instance, &SingleInstance::frontRequested, &bringProgramToFront);
    provisionSampleData();
    // The road lives as long as the application; the windows' reports end with it.
    auto* screens = new WindowScreens(qApp);
    auto* flow = new ExamFlow(*screens, &record, qApp);
    screens->reportTo(flow);
    flow->start();
}

namespace {

// Alone, the window is the program: closing it ends it.
void showAlone(Form& window) {
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QObject::connect(&window, &Form::unloaded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    window.centreOnScreen();
    window.show();
}

}  // namespace

void startCheckWindow() {
    showAlone(Forms::get<FrmCheck>());
}

void startRecordWindow(PracticeRecord& record) {
    if (!installFaceAliases()) qWarning("quorvane: the stand-ins for 宋体 and 黑体 were refused");
    FrmRecord& window = Forms::get<FrmRecord>();
    window.showRecord(record, QString());
    showAlone(window);
}

}  // namespace qv
