#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qv {

// Why a Windows program could not be started.
enum class StartFailure {
    NotFound,     // the program or its working folder does not exist
    NoWine,       // wine is not installed
    NoWine32,     // wine cannot run 32-bit programs
    NotRunnable,  // wine ran but the program never came up
};
using StartFailureHandler = std::function<void(StartFailure)>;

// Starting other programs and ending this one.
class Launcher {
  public:
    virtual ~Launcher() = default;
    // Starts a program by its Windows path (a .EXE runs through wine) with the given Windows
    // working folder, without waiting for it. A failure found at once returns false; wine may
    // also give up only after many seconds (a fresh prefix sets itself up first), so the start
    // is watched from the event loop until the program shows a window or ends. onFailure (may
    // be empty) hears of a failure once, whichever way it comes.
    virtual bool startWindowsProgram(const QString& windowsExe, const QStringList& args,
                                     const QString& windowsWorkDir,
                                     const StartFailureHandler& onFailure) = 0;
    // Opens a web address or a host file with the desktop's handler.
    virtual bool openUrl(const QString& url) = 0;
    virtual bool openFile(const QString& hostPath) = 0;
    // Starts a fresh copy of this program, after giving back what this one holds
    // (runProgramEndHandlers), so that the copy does not find it running.
    virtual bool restartSelf() = 0;
    // Ends this program at once: what it holds is given back (runProgramEndHandlers), then no
    // further handlers run. The caller returns right after.
    virtual void endProgram() = 0;
};

Launcher& launcher();
void installLauncher(Launcher* implementation);  // nullptr restores the real one

}  // namespace qv
