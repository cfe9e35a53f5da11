#pragma once

#include "platform/launcher.h"

#include <vector>

namespace qv {

// Test double: records what was asked.
class RecordingLauncher : public Launcher {
  public:
    struct Start {
        QString exe;
        QStringList args;
        QString workDir;
        StartFailureHandler onFailure;  // a test calls it to play a failure that comes later
    };
    // When succeed is false a start fails at once for startFailure.
    bool startWindowsProgram(const QString& windowsExe, const QStringList& args,
                             const QString& windowsWorkDir,
                             const StartFailureHandler& onFailure) override;
    bool openUrl(const QString& url) override;
    bool openFile(const QString& hostPath) override;
    bool restartSelf() override;
    void endProgram() override { ++endCount; }

    bool succeed = true;
    StartFailure startFailure = StartFailure::NotFound;
    std::vector<Start> starts;
    QStringList urls;
    QStringList files;
    int restartCount = 0;
    int endCount = 0;
};

class ScopedRecordingLauncher {
  public:
    ScopedRecordingLauncher() { installLauncher(&launcher); }
    ~ScopedRecordingLauncher() { installLauncher(nullptr); }
    ScopedRecordingLauncher(const ScopedRecordingLauncher&) = delete;
    ScopedRecordingLauncher& operator=(const ScopedRecordingLauncher&) = delete;
    RecordingLauncher launcher;
};

}  // namespace qv
