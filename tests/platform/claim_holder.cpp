// Holds, in a process of its own, what the tests need held by another process:
//   qv_claim_holder claim FOLDER       waits for a line on its input, claims FOLDER, prints
//                                      "claimed", "in use HOST" or "failed", then holds the
//                                      claim until its input ends
//   qv_claim_holder instance LOCKFILE  prints "running" or "later", prints "front" at every
//                                      hand-over, and holds the lock until its input ends
#include "platform/folder_claim.h"
#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void say(const std::string& line) {
    std::cout << line << std::endl;
}

int holdClaim(const QString& folder) {
    std::string line;
    std::getline(std::cin, line);
    qv::FolderClaim claim;
    try {
        claim = qv::FolderClaim::take(folder, QStringLiteral("qv_claim_holder"));
        say("claimed");
    } catch (const qv::FolderInUseError& error) {
        say("in use " + error.holder().process.host.toStdString());
        return 3;
    } catch (const std::exception& error) {
        say(std::string("failed ") + error.what());
        return 2;
    }
    while (std::getline(std::cin, line)) {
    }
    return 0;
}

int holdInstance(const QString& lockFile) {
    qv::SingleInstance instance(lockFile);
    say(instance.role() == qv::SingleInstance::Role::Running ? "running" : "later");
    QObject::connect(&instance, &qv::SingleInstance::frontRequested, [] { say("front"); });
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[256];
        if (::read(0, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
        }
    });
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QStringLiteral("claim")) return holdClaim(args.at(2));
    if (args.size() == 3 && args.at(1) == QStringLiteral("instance")) {
        return holdInstance(args.at(2));
    }
    std::fputs("usage: qv_claim_holder claim FOLDER | instance LOCKFILE\n", stderr);
    return 1;
}
