#include "hostile_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <future>

namespace qv::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
}

bool makeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

bool finishesWithoutWaitingOn(const QString& fifoPath, const std::function<void()>& step,
                              std::chrono::seconds bound) {
    std::future<void> done = std::async(std::launch::async, step);
    if (done.wait_for(bound) == std::future_status::ready) {
        done.get();
        return true;
    }
    // Opening both ends never waits and lets the stuck open go on.
    const int release = ::open(QFile::encodeName(fifoPath).constData(), O_RDWR | O_NONBLOCK);
    done.wait();
    if (release >= 0) ::close(release);
    return false;
}

QMap<QString, QString> treeState(const QString& hostRoot) {
    QMap<QString, QString> state;
    QDirIterator it(hostRoot, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(hostRoot).relativeFilePath(path);
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) continue;
        const QString mode = QString::number(info.st_mode & 07777, 8);
        if (S_ISLNK(info.st_mode)) {
            state.insert(relative, QStringLiteral("link to ") + QFile::symLinkTarget(path));
        } else if (S_ISDIR(info.st_mode)) {
            state.insert(relative, QStringLiteral("folder ") + mode);
        } else if (S_ISREG(info.st_mode)) {
            QFile file(path);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
            state.insert(relative, QStringLiteral("file ") + mode + QStringLiteral(": ") +
                                       QString::fromLatin1(bytes.toHex()));
        } else {
            state.insert(relative, QStringLiteral("other ") + mode);
        }
    }
    return state;
}

}  // namespace qv::test
