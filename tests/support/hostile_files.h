#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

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

// Creates a file of the given size that holds no data (a sparse file costs no disk space).
bool makeSparseFile(const QString& path, qint64 size);

// Runs step (on the calling thread, so it may drive windows) while a watchdog waits at most
// `bound`: a step still stuck on the pipe at fifoPath then is released by opening the pipe's
// other end and writing a byte, and the result is false. Exceptions of the step pass through.
bool finishesWithoutWaitingOn(const QString& fifoPath, const std::function<void()>& step,
                              std::chrono::seconds bound = std::chrono::seconds(20));

// Every entry below a host folder, by relative path, without following links: a file's mode
// and bytes, a folder's mode, a link's target, or the kind of anything else. Two states compare
// equal exactly when nothing below the folder was changed.
QMap<QString, QString> treeState(const QString& hostRoot);

}  // namespace qv::test
