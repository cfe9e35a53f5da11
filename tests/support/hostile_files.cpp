/*
 * Helpers for tests that face hostile file system conditions. They cover a lowered file size
 * limit, FIFOs and sparse files that could block or flood a reader, a watchdog that unblocks a
 * step stuck on a FIFO, and a snapshot of a folder tree that can be compared before and after a
 * step. The helpers use POSIX calls directly, because Qt cannot make FIFOs or set resource limits.
 */
#include "hostile_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

namespace qv::test {

// Lowers only the soft limit and keeps the hard limit, so the destructor can raise it again.
FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the test
    // process.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    // Restores the limit before the signal handler, so no write can exceed the old limit while the
    // signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// resize extends the file without writing data, so a huge size costs almost no disk space.
bool makeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

// Runs step and returns false if it was still running after bound, which means it blocked on the
// FIFO. The watchdog then frees it so the test can go on.
bool finishesWithoutWaitingOn(const QString& fifoPath, const std::function<void()>& step,
                              std::chrono::seconds bound) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool released = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        // Returns at once when stop sets done before the deadline, so a quick step costs no
        // waiting.
        if (finished.wait_for(lock, bound, [&] { return done; })) return;
        // Set under the lock and read only after join, so the final read sees it.
        released = true;
        lock.unlock();
        // Opening both ends never waits and lets a stuck open go on; a byte and the close let a
        // stuck read end.
        const int fd = ::open(QFile::encodeName(fifoPath).constData(), O_RDWR | O_NONBLOCK);
        // If the FIFO is gone there is nothing to unblock, and released still reports the timeout.
        if (fd < 0) return;
        [[maybe_unused]] const ssize_t n = ::write(fd, "x", 1);
        ::close(fd);
    });
    const auto stop = [&] {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        finished.notify_all();
        watchdog.join();
    };
    // Even when step throws, the watchdog is stopped and joined before rethrowing. A thread that
    // is still joinable would otherwise end the program when it is destroyed.
    try {
        step();
    } catch (...) {
        stop();
        throw;
    }
    stop();
    return !released;
}

// Maps each path under hostRoot, relative to it, to its type, permission bits and content, so two
// snapshots compare equal only if nothing changed.
QMap<QString, QString> treeState(const QString& hostRoot) {
    QMap<QString, QString> state;
    // Hidden and system entries are included, so hidden files and special files are also caught.
    QDirIterator it(hostRoot, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(hostRoot).relativeFilePath(path);
        struct stat info {};
        // Uses lstat so links are recorded, not followed. An entry that vanished during the walk
        // is skipped.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) continue;
        // Includes the setuid, setgid and sticky bits, written in octal, for example 755.
        const QString mode = QString::number(info.st_mode & 07777, 8);
        if (S_ISLNK(info.st_mode)) {
            state.insert(relative, QStringLiteral("link to ") + QFile::symLinkTarget(path));
        } else if (S_ISDIR(info.st_mode)) {
            state.insert(relative, QStringLiteral("folder ") + mode);
        } else if (S_ISREG(info.st_mode)) {
            // Huge (sparse) files are told by their size; reading them whole would cost gigabytes.
            QFile file(path);
            QByteArray bytes = "size " + QByteArray::number(static_cast<qint64>(info.st_size));
            // Files over one megabyte, and files that cannot be opened, are recorded by their size
            // only. Other files are recorded as hex content.
            if (info.st_size <= 1024 * 1024 && file.open(QIODevice::ReadOnly)) {
                bytes = file.readAll().toHex();
            }
            state.insert(relative, QStringLiteral("file ") + mode + QStringLiteral(": ") +
                                       QString::fromLatin1(bytes));
        } else {
            state.insert(relative, QStringLiteral("other ") + mode);
        }
    }
    return state;
}

}  // namespace qv::test
