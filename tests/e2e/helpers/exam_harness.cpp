// Starts the examination's road at the notice window for a ticket whose student folder already
// exists, as after the login's draw, so the examination can be driven on its own.
//   qv_exam_harness [--start]
// The remaining time comes from the folder's tovo.tim (5400 when there is none). --start
// presses the start button at once. The score window is a stand-in that prints
// "score window" and ends the program.
#include "app/window_screens.h"
#include "exam/exam_state.h"
#include "exam/time_file.h"
#include "flow/exam_flow.h"
#include "support/sample_student.h"
#include "widgets/display.h"
#include "widgets/font_faces.h"
#include "widgets/qt_dialogs.h"
#include "widgets/qt_translations.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

QString question(const QString& title, const QString& body) {
    // Chinese text as the bank stores it: code page 936 bytes in \'hh escapes.
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0 SimSun;}}\\f0\\fs21 ");
    for (const QString& part : {title, body}) {
        for (const QChar c : part) {
            if (c == QChar('\\') || c == QChar('{') || c == QChar('}')) rtf += QChar('\\');
            rtf += c.unicode() < 128 ? QString(c)
                                     : QStringLiteral("\\u%1?").arg(static_cast<int>(c.unicode()));
        }
        rtf += QStringLiteral("\\par ");
    }
    return rtf + QChar('}');
}

// The road as the program has it, but grading ends the harness.
class HarnessScreens : public qv::WindowScreens {
  public:
    void showGrading() override {
        std::puts("score window");
        std::fflush(stdout);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    // The platform the program itself would choose (xcb unless the user chose one).
    if (!qv::prepareDisplayPlatform().isEmpty()) return 1;
    QApplication app(argc, argv);
    qv::useUtf8CharacterSet();
    qv::installQtDialogs();
    qv::installFaceAliases();
    qv::installQtChineseTranslations();
    using namespace qv;
    ExamState& s = ExamState::get();
    test::loginSampleStudent(s);
    s.TimeLeft = readTimeFile(s.StudentDir).value_or(5400);
    s.QuestionRtf1 = question(QStringLiteral("一、基本操作题"),
                              QStringLiteral("考生文件夹 C:\\WEXAM\\27010001 下的工程 sjt1.vbp"));
    s.QuestionRtf2 = question(QStringLiteral("二、简单应用题"), QStringLiteral("************"));
    s.QuestionRtf3 = question(QStringLiteral("三、综合应用题"), QStringLiteral("sjt5.vbp"));

    HarnessScreens screens;
    ExamFlow flow(screens);
    screens.reportTo(&flow);
    flow.paperDrawn();
    if (QApplication::arguments().contains(QStringLiteral("--start"))) flow.startExam();
    return app.exec();
}
