#include "app/startup.h"
#include "check/check_command.h"
#include "platform/display.h"
#include "platform/single_instance.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0) {
        // Fonts are looked at without a window; the display is checked on its own.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return qv::runCheckCommand();
    }
    const QString noDisplay = qv::prepareDisplayPlatform();
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", noDisplay.toUtf8().constData());
        return 1;
    }
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--check-window") == 0) {
        // Only looks: it needs no claim on drive C.
        qv::startCheckWindow();
        return app.exec();
    }
    qv::SingleInstance instance(qv::instanceLockFile());
    if (instance.role() == qv::SingleInstance::Role::Later) {
        return qv::handOverToRunningProgram(instance);
    }
    qv::startExamination(instance);
    return app.exec();
}
