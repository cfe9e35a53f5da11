#include "app/startup.h"
#include "platform/single_instance.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    qv::SingleInstance instance(qv::instanceLockFile());
    if (instance.role() == qv::SingleInstance::Role::Later) {
        return qv::handOverToRunningProgram(instance);
    }
    qv::startExamination(instance);
    return app.exec();
}
