/*
 * Creates folders and files that only this user may use, and refuses symbolic links standing in
 * their place. Each check looks at the entry itself (lstat, O_NOFOLLOW, or fstat on the opened
 * descriptor), so a link is never followed, and every failure throws FileError naming the path.
 */
#include "private_files.h"

#include "file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace qv {
namespace {

// lstat describes the entry itself, not its target; a missing path fails lstat and so counts as no
// link.
bool isLink(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

void refuseLink(const QString& path) {
    if (isLink(QFile::encodeName(path)))
        throw FileError(QStringLiteral("a link stands at"), path, FileProblem::Link);
}

void makePrivateFolder(const QString& path) {
    const QString parent = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(parent)) throw FileError(QStringLiteral("cannot create the folder"), parent);
    const QByteArray native = QFile::encodeName(path);
    // mkdir on any existing entry, a link included, fails with EEXIST; that entry is then examined
    // by lstat below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw FileError(QStringLiteral("cannot create the folder"), path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        throw FileError(QStringLiteral("cannot look at the folder"), path);
    if (S_ISLNK(st.st_mode))
        throw FileError(QStringLiteral("a link stands at"), path, FileProblem::Link);
    if (!S_ISDIR(st.st_mode))
        throw FileError(QStringLiteral("not a folder"), path, FileProblem::NotAFile);
    // A folder made earlier by someone else's tool may be open to others.
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        throw FileError(QStringLiteral("cannot make the folder private"), path);
}

void makePrivateFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    // O_NOFOLLOW makes the open fail with ELOOP when the last part of the path is a link; without
    // O_TRUNC an existing file keeps its contents.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == ELOOP)
            throw FileError(QStringLiteral("a link stands at"), path, FileProblem::Link);
        throw FileError(QStringLiteral("cannot open"), path);
    }
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (regular && (st.st_mode & 0777) != 0600) ::fchmod(fd, 0600);
    ::close(fd);
    if (!regular)
        throw FileError(QStringLiteral("not a regular file"), path, FileProblem::NotAFile);
}

}  // namespace qv
