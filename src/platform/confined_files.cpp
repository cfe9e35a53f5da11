/*
 * Carries out every file operation below a trusted root through directory descriptors. Each
 * operation opens the root, walks the path components one by one with O_NOFOLLOW, then acts on the
 * last name relative to the parent descriptor. Because of that walk, no component below the root
 * is resolved as a link. Writes go to a new temporary file that is renamed over the target.
 * Deletion recurses through descriptors down to kMaxDepth levels. Every failure leaves through
 * fail as a FileError carrying the host path and a FileProblem.
 */
#include "confined_files.h"

#include "file_error.h"
#include "regular_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qv {
namespace {

// Every open folder of a deletion holds a descriptor; a deeper tree is refused, not followed
// until the process runs out of them.
constexpr int kMaxDepth = 200;

// Names are turned into the local file-system byte encoding before any system call.
QByteArray encoded(const QString& name) {
    return QFile::encodeName(name);
}

[[noreturn]] void fail(const QString& what, const QString& path, FileProblem problem) {
    throw FileError(what, path, problem);
}

// What stands at name in dir, without following a link; false when nothing does.
bool statEntry(int dir, const QByteArray& name, struct stat& info) {
    // AT_SYMLINK_NOFOLLOW describes a link itself rather than its target, so callers can tell a
    // link apart.
    return ::fstatat(dir, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

// Why opening name in dir as a folder failed.
[[noreturn]] void failFolder(int dir, const QByteArray& name, const QString& path) {
    struct stat info {};
    // When the entry cannot even be described, or it is a real folder that still would not open,
    // the generic Failed problem is reported.
    if (statEntry(dir, name, info)) {
        if (S_ISLNK(info.st_mode))
            fail(QStringLiteral("link in place of a folder"), path, FileProblem::Link);
        if (!S_ISDIR(info.st_mode))
            fail(QStringLiteral("not a folder"), path, FileProblem::NotAFile);
    }
    fail(QStringLiteral("cannot open folder"), path, FileProblem::Failed);
}

// How a folder on the way is opened: only as a place to work in (which needs no right to read
// it, as a path would not), or for listing its entries.
enum class Use { WorkIn, List };

int openFlags(Use use) {
    // O_PATH needs no read right on the folder and is enough as a base for the *at calls. Only
    // listing needs O_RDONLY, because readdir reads the folder.
    return (use == Use::List ? O_RDONLY : O_PATH) | O_DIRECTORY | O_CLOEXEC;
}

UniqueFd openSubfolder(int dir, const QString& name, const QString& path, Use use = Use::WorkIn) {
    const QByteArray bytes = encoded(name);
    // With O_NOFOLLOW a link at the name makes the open fail instead of being followed, and
    // failFolder then says why.
    UniqueFd fd(::openat(dir, bytes.constData(), openFlags(use) | O_NOFOLLOW));
    if (!fd.valid()) failFolder(dir, bytes, path);
    return fd;
}

// The folder holding the first `count` parts, reached through real folders only.
UniqueFd openFolder(const ConfinedPath& path, qsizetype count, Use use = Use::WorkIn) {
    // The root is opened without O_NOFOLLOW, so it may be reached through links. When count is 0
    // the root itself gets the requested use, which lets the root be listed.
    UniqueFd dir(::open(encoded(path.root).constData(), openFlags(count == 0 ? use : Use::WorkIn)));
    if (!dir.valid()) fail(QStringLiteral("cannot open folder"), path.root, FileProblem::Failed);
    QString reached = path.root;
    // For parts a/b/c and a count of 2, the walk opens root, then a (work-in only), then b with
    // the requested use.
    for (qsizetype i = 0; i < count; ++i) {
        reached += QChar('/') + path.parts.at(i);
        dir =
            openSubfolder(dir.get(), path.parts.at(i), reached, i + 1 == count ? use : Use::WorkIn);
    }
    return dir;
}

UniqueFd openParent(const ConfinedPath& path) {
    // The parent is the folder holding every part but the last. The header requires at least one
    // part.
    return openFolder(path, path.parts.size() - 1);
}

QString randomSuffix() {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i) {
        // bounded(62) yields 0 to 61, which indexes the 62 letters and digits and never the
        // terminating NUL.
        suffix += QChar(kLetters[QRandomGenerator::global()->bounded(62)]);
    }
    return suffix;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        // An interrupted write is retried. A write of zero bytes counts as failure, so a full disk
        // cannot make the loop spin.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += n;
    }
    return true;
}

QStringList entryNames(const UniqueFd& dir, const QString& path) {
    // fdopendir takes over the descriptor it is given, so it gets a copy.
    DIR* stream = ::fdopendir(::fcntl(dir.get(), F_DUPFD_CLOEXEC, 0));
    if (stream == nullptr) fail(QStringLiteral("cannot list folder"), path, FileProblem::Failed);
    ::rewinddir(stream);
    QStringList names;
    while (const dirent* entry = ::readdir(stream)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names.append(QFile::decodeName(name));
    }
    ::closedir(stream);
    return names;
}

// Folders are never shared by hard links, so adding the owner's rights to one inside the tree
// changes nothing outside it. It is opened without following a link and changed through that
// very descriptor.
void makeFolderUsable(int parent, const QByteArray& name, const struct stat& info) {
    // A folder that already grants its owner read, write and search is left as it is.
    if ((info.st_mode & S_IRWXU) == S_IRWXU) return;
    const UniqueFd handle(
        ::openat(parent, name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!handle.valid()) return;
    // chmod through the /proc/self/fd path acts on the folder the O_PATH handle refers to, not on
    // whatever the name points to later. It keeps all existing mode bits and adds the owner's. A
    // failure here is not reported itself. The open or unlink that follows fails instead.
    const QByteArray procPath = "/proc/self/fd/" + QByteArray::number(handle.get());
    ::chmod(procPath.constData(), (info.st_mode & 07777) | S_IRWXU);
}

void removeEntry(int parent, const QString& name, const QString& path, int depth) {
    const QByteArray bytes = encoded(name);
    struct stat info {};
    // An entry that is already gone counts as removed.
    if (!statEntry(parent, bytes, info)) {
        if (errno == ENOENT) return;
        fail(QStringLiteral("cannot delete"), path, FileProblem::Failed);
    }
    // Because statEntry does not follow links, a link to a folder is not a folder here. The link
    // itself is unlinked below and its target is never entered.
    if (S_ISDIR(info.st_mode)) {
        // The entry named by the caller is at depth 0, so at most 200 nested folders are entered.
        if (depth >= kMaxDepth)
            fail(QStringLiteral("folders nested too deep"), path, FileProblem::Failed);
        makeFolderUsable(parent, bytes, info);
        const UniqueFd dir = openSubfolder(parent, name, path, Use::List);
        for (const QString& child : entryNames(dir, path)) {
            removeEntry(dir.get(), child, path + QChar('/') + child, depth + 1);
        }
    }
    // Children are removed before their folder, since AT_REMOVEDIR only removes an empty folder.
    // ENOENT is accepted in case the entry vanished meanwhile.
    if (::unlinkat(parent, bytes.constData(), S_ISDIR(info.st_mode) ? AT_REMOVEDIR : 0) != 0 &&
        errno != ENOENT) {
        fail(QStringLiteral("cannot delete"), path, FileProblem::Failed);
    }
}

}  // namespace

ConfinedPath ConfinedPath::below(const QString& root, const QString& hostPath) {
    // cleanPath resolves "." and "..", so "/exam/a/../b" becomes "/exam/b" before the prefix test.
    const QString cleanRoot = QDir::cleanPath(root);
    const QString clean = QDir::cleanPath(hostPath);
    ConfinedPath path{cleanRoot, {}};
    // The trailing slash keeps "/examx/f" from counting as inside "/exam". With root "/exam" and
    // host path "/exam/s1/f.txt", the parts are s1 and f.txt.
    const QString prefix = cleanRoot.endsWith(QChar('/')) ? cleanRoot : cleanRoot + QChar('/');
    if (cleanRoot.isEmpty() || !clean.startsWith(prefix)) {
        fail(QStringLiteral("not inside ") + cleanRoot, hostPath, FileProblem::NotInside);
    }
    path.parts = clean.mid(prefix.size()).split(QChar('/'), Qt::SkipEmptyParts);
    // A host path equal to the root leaves no parts and is refused here. atOrBelow is the way to
    // name the root itself.
    if (path.parts.isEmpty() || path.parts.contains(QStringLiteral("..")) ||
        path.parts.contains(QStringLiteral("."))) {
        fail(QStringLiteral("not inside ") + cleanRoot, hostPath, FileProblem::NotInside);
    }
    return path;
}

ConfinedPath ConfinedPath::atOrBelow(const QString& root, const QString& hostPath) {
    if (QDir::cleanPath(hostPath) == QDir::cleanPath(root)) return {QDir::cleanPath(root), {}};
    return below(root, hostPath);
}

QString ConfinedPath::hostPath() const {
    // With no parts, the result is the root followed by a slash.
    return root + QChar('/') + parts.join(QChar('/'));
}

void replaceConfinedFile(const ConfinedPath& file, const QByteArray& bytes, bool sync) {
    const QString path = file.hostPath();
    const UniqueFd dir = openParent(file);
    const QString name = file.parts.last();
    const QByteArray finalName = encoded(name);
    struct stat info {};
    // A link or a non-regular file at the name is refused before anything is written. A missing
    // file is fine and gets created.
    if (statEntry(dir.get(), finalName, info)) {
        if (S_ISLNK(info.st_mode))
            fail(QStringLiteral("link in place of a file"), path, FileProblem::Link);
        if (!S_ISREG(info.st_mode)) fail(QStringLiteral("not a file"), path, FileProblem::NotAFile);
    }
    QByteArray temporary;
    UniqueFd out;
    // The temporary name ".<name>.<six letters>" is created with O_EXCL. Only a clash (EEXIST)
    // leads to another of up to 100 tries, and any other error stops at once.
    for (int attempt = 0; attempt < 100 && !out.valid(); ++attempt) {
        temporary = encoded(QChar('.') + name + QChar('.') + randomSuffix());
        out = UniqueFd(::openat(dir.get(), temporary.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!out.valid() && errno != EEXIST) break;
    }
    if (!out.valid()) fail(QStringLiteral("cannot create file"), path, FileProblem::Failed);
    // Each step is checked: a short write (full disk) must never be renamed into place.
    bool ok = writeAll(out.get(), bytes);
    ok = ok && (!sync || ::fsync(out.get()) == 0);
    // The close comes first in the expression, so the descriptor is closed even after a failed
    // write or fsync.
    ok = (::close(out.release()) == 0) && ok;
    // The rename runs only when writing, syncing and closing all succeeded, so the target is
    // replaced by complete content or not at all.
    ok = ok && ::renameat(dir.get(), temporary.constData(), dir.get(), finalName.constData()) == 0;
    if (!ok) {
        ::unlinkat(dir.get(), temporary.constData(), 0);
        fail(QStringLiteral("cannot write file"), path, FileProblem::Failed);
    }
}

QByteArray readConfinedFile(const ConfinedPath& file, qint64 maxBytes) {
    const QString path = file.hostPath();
    const UniqueFd dir = openParent(file);
    // O_NONBLOCK keeps the open from hanging on a FIFO, and O_NOCTTY keeps a terminal from
    // becoming the controlling one. O_NOFOLLOW makes a link fail with ELOOP.
    const UniqueFd fd(::openat(dir.get(), encoded(file.parts.last()).constData(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ELOOP)
            fail(QStringLiteral("link in place of a file"), path, FileProblem::Link);
        fail(QStringLiteral("cannot open file"), path, FileProblem::Failed);
    }
    FileRead read = readOpenedRegularFile(fd, maxBytes);
    switch (read.status) {
        case ReadStatus::Read:
            return std::move(read.bytes);
        case ReadStatus::NotAFile:
            fail(QStringLiteral("not a file"), path, FileProblem::NotAFile);
        case ReadStatus::TooLarge:
            fail(QStringLiteral("file too large"), path, FileProblem::TooLarge);
        // A file missing or unreadable after opening falls through to the generic Failed problem.
        case ReadStatus::Missing:
        case ReadStatus::Unreadable:
            break;
    }
    fail(QStringLiteral("cannot read file"), path, FileProblem::Failed);
}

void makeConfinedFolder(const ConfinedPath& folder) {
    const QString path = folder.hostPath();
    const UniqueFd dir = openParent(folder);
    const QByteArray name = encoded(folder.parts.last());
    // A folder is created with mode 0755. If the name is already taken, the open below checks that
    // it is a real folder and not a link or a file.
    if (::mkdirat(dir.get(), name.constData(), 0755) == 0) return;
    if (errno != EEXIST) fail(QStringLiteral("cannot create folder"), path, FileProblem::Failed);
    openSubfolder(dir.get(), folder.parts.last(), path);  // throws unless a real folder
}

void removeConfinedTree(const ConfinedPath& entry) {
    const UniqueFd dir = openParent(entry);
    // The named entry starts at depth 0 of the depth limit.
    removeEntry(dir.get(), entry.parts.last(), entry.hostPath(), 0);
}

QStringList listConfinedFolder(const ConfinedPath& folder) {
    // All parts are opened and the last one is opened for listing. With no parts, the root itself
    // is listed.
    const UniqueFd dir = openFolder(folder, folder.parts.size(), Use::List);
    return entryNames(dir, folder.hostPath());
}

void removeConfinedFile(const ConfinedPath& file) {
    const UniqueFd dir = openParent(file);
    // Flag 0 makes unlinkat fail on a folder, which is reported as a failed deletion.
    if (::unlinkat(dir.get(), encoded(file.parts.last()).constData(), 0) != 0 && errno != ENOENT) {
        fail(QStringLiteral("cannot delete"), file.hostPath(), FileProblem::Failed);
    }
}

}  // namespace qv
