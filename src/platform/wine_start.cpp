#include "wine_start.h"

#include "window_list.h"

#include <QDir>
#include <QObject>
#include <QProcess>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

namespace qv {
namespace {

// Often enough that a shown IDE is noticed at once, seldom enough to cost nothing.
constexpr int kWindowPollMs = 250;
// The start of wine's complaints is what tells the cause; later lines add nothing.
constexpr qint64 kErrorReadLimit = 64 * 1024;

WineStartCounts counts;

// wine's error output goes to a file without a name rather than to a pipe: a pipe would break
// (and end the IDE with the student's work) if this program ended first, and would block wine
// if nobody read it.
int openNamelessFile() {
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/quorvane-wine-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC | O_APPEND);
    if (fd >= 0) ::unlink(pattern.constData());
    return fd;
}

QByteArray readFrom(int fd) {
    QByteArray bytes(kErrorReadLimit, '\0');
    const ssize_t got = ::pread(fd, bytes.data(), static_cast<size_t>(bytes.size()), 0);
    bytes.truncate(got > 0 ? got : 0);
    return bytes;
}

class WineWatch : public QObject {
  public:
    WineWatch(const WineCommand& command, StartFailureHandler onFailure)
        : onFailure_(std::move(onFailure)), errorFd_(openNamelessFile()) {
        ++counts.watched;
        ++counts.running;
        process_.setProgram(command.wine);
        process_.setArguments(command.arguments);
        process_.setWorkingDirectory(command.hostWorkDir);
        process_.setProcessEnvironment(command.environment);
        process_.setStandardInputFile(QProcess::nullDevice());
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        const int errorFd = errorFd_;
        if (errorFd >= 0)
            process_.setChildProcessModifier([errorFd] { ::dup2(errorFd, STDERR_FILENO); });
        connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // No finished() follows a start that did not happen.
            if (error != QProcess::FailedToStart) return;
            fail(StartFailure::NoWine);
            ended();
        });
        connect(&process_, &QProcess::finished, this, [this] {
            if (watching_) fail(classifyWineFailure(errorFd_ >= 0 ? readFrom(errorFd_) : ""));
            ended();
        });
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (!windowList().showsWindowOf(process_.processId())) return;
            stopWatching();
            // Nothing of the start-up is needed any more.
            if (errorFd_ >= 0) (void)::ftruncate(errorFd_, 0);
        });
        poll_.start(kWindowPollMs);
        process_.start();
    }

    ~WineWatch() override {
        if (errorFd_ >= 0) ::close(errorFd_);
    }

    WineWatch(const WineWatch&) = delete;
    WineWatch& operator=(const WineWatch&) = delete;

  private:
    void stopWatching() {
        if (!watching_) return;
        watching_ = false;
        --counts.watched;
        poll_.stop();
    }

    void fail(StartFailure failure) {
        if (!watching_) return;
        stopWatching();
        if (onFailure_) onFailure_(failure);
    }

    void ended() {
        stopWatching();
        --counts.running;
        deleteLater();
    }

    StartFailureHandler onFailure_;
    int errorFd_;
    bool watching_ = true;
    QTimer poll_;
    QProcess process_;  // declared last: destroyed first, while the rest still exists
};

}  // namespace

void startThroughWine(const WineCommand& command, const StartFailureHandler& onFailure) {
    // Owned by nobody: it deletes itself once wine has ended. Left alone when this program ends
    // first, so that the IDE and the student's work survive it.
    new WineWatch(command, onFailure);
}

StartFailure classifyWineFailure(const QByteArray& errorOutput) {
    const QByteArray text = errorOutput.toLower();
    // Debian's wine says so itself; wine alone fails to load the 32-bit half of its core.
    if (text.contains("wine32 is missing") ||
        (text.contains("syswow64") && text.contains("ntdll.dll")))
        return StartFailure::NoWine32;
    return StartFailure::NotRunnable;
}

WineStartCounts wineStartCounts() {
    return counts;
}

}  // namespace qv
