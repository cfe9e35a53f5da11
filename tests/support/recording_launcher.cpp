/*
 * Records each request in the public lists and counters and answers with succeed; a failing start
 * also calls the given failure handler at once with startFailure before returning false.
 */
#include "support/recording_launcher.h"

namespace qv {

bool RecordingLauncher::startWindowsProgram(const QString& windowsExe, const QStringList& args,
                                            const QString& windowsWorkDir,
                                            const StartFailureHandler& onFailure) {
    starts.push_back({windowsExe, args, windowsWorkDir, onFailure});
    if (!succeed && onFailure) onFailure(startFailure);
    return succeed;
}

bool RecordingLauncher::openUrl(const QString& url) {
    urls.append(url);
    return succeed;
}

bool RecordingLauncher::openFile(const QString& hostPath) {
    files.append(hostPath);
    return succeed;
}

bool RecordingLauncher::restartSelf() {
    ++restartCount;
    return succeed;
}

}  // namespace qv
