/*
 * Starts other programs for the application: Windows programs through wine, addresses and files
 * through xdg-open, and a fresh copy of itself. It also ends the process after the program-end
 * handlers have run. launcher() returns an installed replacement when there is one, and the
 * built-in process launcher otherwise.
 */
#include "launcher.h"

#include "paths.h"
#include "program_end.h"
#include "wine_locale.h"
#include "wine_start.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace qv {
namespace {

// The desktop's handler for an address or a file, as Qt's own desktop services find it on a
// desktop without a portal: xdg-open, given the address fully encoded.
bool openWithDesktop(const QUrl& url) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without xdg-open on PATH nothing is started and false is returned.
    if (opener.isEmpty()) return false;
    return QProcess::startDetached(opener, {url.toString(QUrl::FullyEncoded)});
}

class ProcessLauncher : public Launcher {
  public:
    bool startWindowsProgram(const QString& windowsExe, const QStringList& args,
                             const QString& windowsWorkDir,
                             const StartFailureHandler& onFailure) override {
        // Reports the failure to the handler when one is given and yields false for the caller.
        const auto failNow = [&onFailure](StartFailure failure) {
            if (onFailure) onFailure(failure);
            return false;
        };
        // Both paths are Windows paths, mapped to the host to check that the work folder and the
        // program exist before wine is looked for.
        const QString hostWorkDir = DrivePaths::toHost(windowsWorkDir);
        if (!QFileInfo(hostWorkDir).isDir()) return failNow(StartFailure::NotFound);
        if (!QFileInfo(DrivePaths::toHost(windowsExe)).isFile())
            return failNow(StartFailure::NotFound);
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty()) return failNow(StartFailure::NoWine);
        // wine receives the Windows program path as its first argument, followed by the caller's
        // arguments.
        startThroughWine({wine, QStringList{windowsExe} + args, hostWorkDir,
                          wineEnvironment(QProcessEnvironment::systemEnvironment())},
                         onFailure);
        return true;
    }
    bool openUrl(const QString& url) override { return openWithDesktop(QUrl(url)); }
    bool openFile(const QString& hostPath) override {
        return openWithDesktop(QUrl::fromLocalFile(hostPath));
    }
    bool restartSelf() override {
        // The fresh copy must find this one's lock and claims given back, not running.
        runProgramEndHandlers();
        return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    }
    void endProgram() override {
        runProgramEndHandlers();
        std::fflush(nullptr);
        // _Exit skips static destructors and exit handlers, so buffered output is flushed first.
        std::_Exit(0);
    }
};

Launcher* installed = nullptr;

}  // namespace

Launcher& launcher() {
    static ProcessLauncher real;
    // Passing null to installLauncher brings back the built-in launcher.
    return installed != nullptr ? *installed : real;
}

void installLauncher(Launcher* implementation) {
    installed = implementation;
}

}  // namespace qv
