#pragma once

#include <QMap>
#include <QString>

#include <sys/resource.h>

#include <chrono>
#include <functional>

namespace qv::test {

// Simulates a full disk: the file-size limit makes every write past a few bytes fail.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// Creates a named pipe; false when the system refuses.
bool makeFifo(const QString& path);

// Runs step on another thread and waits for it at most `bound`. A step that waits on the pipe
// at fifoPath (opened without O_NONBLOCK) is released by opening the other end, and the result
// is false. Exceptions of the step are rethrown.
bool finishesWithoutWaitingOn(const QString& fifoPath, const std::function<void()>& step,
                              std::chrono::seconds bound = std::chrono::seconds(20));

// Every entry below a host folder, by relative path, without following links: a file's mode
// and bytes, a folder's mode, a link's target, or the kind of anything else. Two states compare
// equal exactly when nothing below the folder was changed.
QMap<QString, QString> treeState(const QString& hostRoot);

}  // namespace qv::test
