#pragma once

#include <QByteArray>
#include <QString>

namespace qv {

// An open file descriptor, closed when it goes.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd();
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();

  private:
    int fd_ = -1;
};

enum class ReadStatus { Read, Missing, NotAFile, TooLarge, Unreadable };

struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;  // the whole file when status is Read
};

// Reads a regular file of at most limit bytes, following links. It is opened without waiting,
// so a pipe or a device put where a file is expected is reported, never waited on; a file that
// grows past the limit while it is read counts as too large.
FileRead readRegularFile(const QString& hostPath, qint64 limit);

// The same for a file already opened (with O_NONBLOCK): checks that it is a regular file, then
// reads it.
FileRead readOpenedRegularFile(const UniqueFd& fd, qint64 limit);

}  // namespace qv
