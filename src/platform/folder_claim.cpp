#include "folder_claim.h"

#include "file_error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qv {
namespace {

const QByteArray kFirstLine = QByteArrayLiteral("quorvane claim 1");

QByteArray encode(const FolderClaimHolder& holder) {
    const ProcessIdentity& p = holder.process;
    return kFirstLine + "\nhost=" + p.host.toUtf8() + "\nmachine=" + p.machineId.toUtf8() +
           "\nboot=" + p.bootId.toUtf8() + "\npid=" + QByteArray::number(p.pid) +
           "\nstarted=" + QByteArray::number(p.started) + "\nprogram=" + holder.program.toUtf8() +
           "\n";
}

// Empty for anything but a whole claim: a file still being written, or one cut short.
std::optional<FolderClaimHolder> decode(const QByteArray& bytes) {
    if (!bytes.endsWith('\n')) return std::nullopt;
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    if (lines.isEmpty() || lines.first() != kFirstLine) return std::nullopt;
    FolderClaimHolder holder;
    bool pidOk = false;
    bool startedOk = false;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) return std::nullopt;
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        if (key == "host") holder.process.host = value;
        if (key == "machine") holder.process.machineId = value;
        if (key == "boot") holder.process.bootId = value;
        if (key == "pid") holder.process.pid = value.toLongLong(&pidOk);
        if (key == "started") holder.process.started = value.toLongLong(&startedOk);
        if (key == "program") holder.program = value;
    }
    if (holder.process.host.isEmpty() || !pidOk || !startedOk || holder.process.pid <= 0) {
        return std::nullopt;
    }
    return holder;
}

QByteArray readAll(int fd) {
    QByteArray bytes;
    char buffer[512];
    // A claim is a few lines; anything much longer is not one.
    while (bytes.size() < 4096) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, n);
    }
    return bytes;
}

std::optional<FolderClaimHolder> readClaim(const QString& file) {
    QFile claim(file);
    if (!claim.open(QIODevice::ReadOnly)) return std::nullopt;
    return decode(claim.read(4096));
}

void lockExclusive(int fd) {
    // Where the file system has no locks the claim still works; only two takers of one stale
    // claim on one machine could then race.
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// An existing claim file, open and locked so that no other process of this machine takes it
// over at the same time. Empty when the file is gone.
class ExistingClaim {
  public:
    explicit ExistingClaim(const QString& file) {
        const QByteArray name = QFile::encodeName(file);
        for (int tries = 0; tries < 10; ++tries) {
            fd_ = ::open(name.constData(), O_RDWR | O_CLOEXEC);
            // Another user's claim can be read, not locked.
            if (fd_ < 0 && errno == EACCES) fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
            if (fd_ < 0) return;
            lockExclusive(fd_);
            // Whoever held the lock before may have replaced the file: judge the one there now.
            struct stat opened {};
            struct stat there {};
            if (::fstat(fd_, &opened) == 0 && ::stat(name.constData(), &there) == 0 &&
                opened.st_dev == there.st_dev && opened.st_ino == there.st_ino) {
                return;
            }
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~ExistingClaim() {
        if (fd_ >= 0) ::close(fd_);
    }
    ExistingClaim(const ExistingClaim&) = delete;
    ExistingClaim& operator=(const ExistingClaim&) = delete;

    bool exists() const { return fd_ >= 0; }
    std::optional<FolderClaimHolder> holder() const { return decode(readAll(fd_)); }

  private:
    int fd_ = -1;
};

// Creates the claim file only where none exists. False when one exists.
bool createClaim(const QString& file, const QByteArray& content) {
    const QByteArray name = QFile::encodeName(file);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return false;
        throw FileError(QStringLiteral("cannot create claim file"), file);
    }
    // Readers that come now wait for the whole content.
    lockExclusive(fd);
    qsizetype written = 0;
    bool ok = true;
    while (ok && written < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + written,
                                  static_cast<size_t>(content.size() - written));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) written += n;
    }
    // No fsync: a claim cut short by a power cut belongs to a process that is gone, and is
    // taken over as such.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(name.constData());
        throw FileError(QStringLiteral("cannot write claim file"), file);
    }
    return true;
}

void removeClaim(const QString& file) {
    if (::unlink(QFile::encodeName(file).constData()) != 0 && errno != ENOENT) {
        throw FileError(QStringLiteral("cannot remove the claim file"), file);
    }
}

QString describe(const FolderClaimHolder& holder, const QString& file) {
    return QStringLiteral("in use by %1 on %2 (process %3; claim file %4)")
        .arg(holder.program.isEmpty() ? QStringLiteral("a program") : holder.program,
             holder.process.host, QString::number(holder.process.pid), file);
}

void claimFile(const QString& file, const QString& program, std::chrono::milliseconds settle) {
    const QString parent = QFileInfo(file).path();
    if (!QFileInfo(parent).isDir()) throw FileError(QStringLiteral("folder not found"), parent);
    const FolderClaimHolder me{ProcessIdentity::current(), program};
    const QByteArray mine = encode(me);
    std::optional<QDeadlineTimer> unreadableUntil;
    // Each round either ends or removes a claim that nobody holds any more; the bound only
    // guards against a file system that keeps refusing both.
    for (int round = 0; round < 1000; ++round) {
        if (createClaim(file, mine)) return;
        const ExistingClaim existing(file);
        if (!existing.exists()) continue;
        const std::optional<FolderClaimHolder> holder = existing.holder();
        if (!holder) {
            // Its writer may be between creating and filling it; a claim still unreadable
            // after the settle time was cut short by a crash and belongs to nobody.
            if (!unreadableUntil) unreadableUntil = QDeadlineTimer(settle);
            if (!unreadableUntil->hasExpired()) {
                QThread::msleep(20);
                continue;
            }
        } else if (holder->process == me.process) {
            return;
        } else if (livenessOf(holder->process) != Liveness::Gone) {
            throw FolderInUseError(*holder, file);
        }
        removeClaim(file);
    }
    throw FileError(QStringLiteral("cannot claim folder"), QFileInfo(file).path());
}

}  // namespace

FolderInUseError::FolderInUseError(FolderClaimHolder holder, QString claimFile)
    : std::runtime_error(describe(holder, claimFile).toStdString()),
      holder_(std::move(holder)),
      claimFile_(std::move(claimFile)) {}

bool FolderInUseError::onThisMachine() const {
    return holder_.process.sameMachineAs(ProcessIdentity::current());
}

QString claimFileName(const QString& folderName) {
    return QChar('.') + folderName.toLower() + QStringLiteral(".claim");
}

QString claimFileFor(const QString& hostFolder) {
    const QFileInfo folder(QDir::cleanPath(hostFolder));
    return folder.path() + QChar('/') + claimFileName(folder.fileName());
}

FolderClaim::~FolderClaim() {
    release();
}

FolderClaim::FolderClaim(FolderClaim&& other) noexcept : file_(std::move(other.file_)) {
    other.file_.clear();
}

FolderClaim& FolderClaim::operator=(FolderClaim&& other) noexcept {
    if (this != &other) {
        release();
        file_ = std::move(other.file_);
        other.file_.clear();
    }
    return *this;
}

FolderClaim FolderClaim::take(const QString& hostFolder, const QString& program,
                              std::chrono::milliseconds settle) {
    FolderClaim claim;
    claim.claim(hostFolder, program, settle);
    return claim;
}

void FolderClaim::claim(const QString& hostFolder, const QString& program,
                        std::chrono::milliseconds settle) {
    const QString file = claimFileFor(hostFolder);
    claimFile(file, program, settle);
    if (file != file_) {
        release();
        file_ = file;
    }
}

std::optional<FolderClaimHolder> FolderClaim::otherHolder(const QString& hostFolder) {
    const std::optional<FolderClaimHolder> holder = readClaim(claimFileFor(hostFolder));
    if (!holder || holder->process == ProcessIdentity::current()) return std::nullopt;
    if (livenessOf(holder->process) == Liveness::Gone) return std::nullopt;
    return holder;
}

void FolderClaim::release() {
    if (file_.isEmpty()) return;
    const std::optional<FolderClaimHolder> holder = readClaim(file_);
    // Never another's: a claim file that is no longer this process's stays.
    if (holder && holder->process == ProcessIdentity::current()) {
        ::unlink(QFile::encodeName(file_).constData());
    }
    file_.clear();
}

}  // namespace qv
