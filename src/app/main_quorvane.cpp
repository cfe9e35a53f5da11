#include "app/startup.h"
#include "platform/display.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QString noDisplay = qv::prepareDisplayPlatform();
    if (!noDisplay.isEmpty()) {
        std::fprintf(stderr, "%s\n", noDisplay.toUtf8().constData());
        return 1;
    }
    QApplication app(argc, argv);
    qv::startExamination();
    return app.exec();
}
