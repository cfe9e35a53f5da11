/*
 * Owns file descriptors through UniqueFd and reads whole regular files under a size limit.
 * readRegularFile opens the path without waiting and hands the descriptor to
 * readOpenedRegularFile, which checks the opened file itself with fstat, so the type and size
 * judged are those of what was actually opened.
 */
#include "regular_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qv {

UniqueFd::~UniqueFd() {
    if (fd_ >= 0) ::close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        // release leaves other holding -1, so its destructor closes nothing.
        fd_ = other.release();
    }
    return *this;
}

int UniqueFd::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

FileRead readOpenedRegularFile(const UniqueFd& fd, qint64 limit) {
    FileRead result;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.status = ReadStatus::Unreadable;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = ReadStatus::NotAFile;
        return result;
    }
    if (info.st_size > limit) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    // Files of the kernel's own (size 0 in their status) may still hold more than the limit,
    // so the limit is kept while reading, in pieces, never in one buffer of the limit's size.
    result.bytes.reserve(static_cast<qsizetype>(std::min<qint64>(info.st_size, limit) + 1));
    char chunk[65536];
    // At most limit + 1 bytes are kept, one more than enough to know the file is too large.
    // Example: limit 10 and a kernel file of 15 bytes reporting size 0: the first read appends
    // min(15, 11) = 11 bytes, the loop stops, and the result is TooLarge.
    while (result.bytes.size() <= limit) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.bytes.clear();
            result.status = ReadStatus::Unreadable;
            return result;
        }
        if (got == 0) break;
        result.bytes.append(
            chunk, static_cast<qsizetype>(std::min<qint64>(got, limit + 1 - result.bytes.size())));
    }
    if (result.bytes.size() > limit) {
        result.bytes.clear();
        result.status = ReadStatus::TooLarge;
        return result;
    }
    result.status = ReadStatus::Read;
    return result;
}

FileRead readRegularFile(const QString& hostPath, qint64 limit) {
    const UniqueFd fd(::open(QFile::encodeName(hostPath).constData(),
                             O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        FileRead result;
        result.status =
            errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable;
        return result;
    }
    return readOpenedRegularFile(fd, limit);
}

}  // namespace qv
