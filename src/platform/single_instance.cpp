#include "single_instance.h"

#include "paths.h"
#include "stream_socket.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace qv {
namespace {

using namespace std::chrono_literals;

const QByteArray kFrontRequest = QByteArrayLiteral("front\n");
const QByteArray kFrontAnswer = QByteArrayLiteral("ok\n");
// How often a later start tries again while the running program is not listening yet.
constexpr auto kConnectRetry = 50ms;
// A client that never finishes its request does not keep its socket beyond this.
constexpr auto kClientLimit = 10s;

// Runs this thread's events until the deadline, or until the connection has a whole line or
// ends: the answer can come from this very thread as well as from another process.
void runEvents(const QDeadlineTimer& deadline, StreamConnection* connection = nullptr) {
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (connection != nullptr) {
        if (!connection->isOpen() || connection->input().contains('\n')) return;
        QObject::connect(connection, &StreamConnection::received, &loop, [connection, &loop] {
            if (connection->input().contains('\n')) loop.quit();
        });
        QObject::connect(connection, &StreamConnection::finished, &loop, &QEventLoop::quit);
    }
    // The limit is a few seconds, far inside an int of milliseconds.
    limit.start(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
    loop.exec();
}

// The folder holds only this user's sockets when it is a folder, not a link, of this user that
// nobody else may enter; made when missing and asked to.
bool privateFolder(const QString& folder, bool make) {
    const QByteArray path = QFile::encodeName(folder);
    if (make && ::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) return false;
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace

QString instanceLockFile() {
    return QFileInfo(DrivePaths::driveRoot()).path() + QStringLiteral("/.quorvane.lock");
}

QString SingleInstance::socketFor(const QString& lockFile) {
    // Socket paths are short, and the prefix may lie deep: the socket is named by a hash of the
    // lock file's real path, in a folder of this user's in the runtime folder (or the temporary
    // one, when the runtime folder is missing or too deep for a socket path).
    const QString where = QFileInfo(lockFile).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(where), QCryptographicHash::Sha1).toHex();
    const QString name = QStringLiteral("/quorvane-%1/%2.sock")
                             .arg(QString::number(::geteuid()), QString::fromLatin1(hash.left(16)));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && QFileInfo(runtime).isDir() &&
        QFile::encodeName(runtime + name).size() < qsizetype(sizeof(sockaddr_un::sun_path))) {
        return runtime + name;
    }
    return QDir::tempPath() + name;
}

SingleInstance::SingleInstance(const QString& lockFile, QObject* parent)
    : QObject(parent), lockFile_(QFileInfo(lockFile).absoluteFilePath()) {
    QDir().mkpath(QFileInfo(lockFile_).path());
    fd_ = ::open(QFile::encodeName(lockFile_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        qWarning("quorvane: cannot open %s; a second start is not prevented",
                 qUtf8Printable(lockFile_));
        return;
    }
    int result = 0;
    while ((result = ::flock(fd_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0) {
        role_ = Role::Running;
        listen();
        return;
    }
    if (errno == EWOULDBLOCK) {
        role_ = Role::Later;
    } else {
        qWarning("quorvane: cannot lock %s; a second start is not prevented",
                 qUtf8Printable(lockFile_));
    }
    ::close(fd_);
    fd_ = -1;
}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::listen() {
    const QString socket = socketFor(lockFile_);
    if (!privateFolder(QFileInfo(socket).path(), true)) {
        qWarning(
            "quorvane: %s is not a private folder of this user; a later start cannot reach "
            "this one",
            qUtf8Printable(QFileInfo(socket).path()));
        return;
    }
    // Whatever lies there was left by a program that is gone: the lock is ours. (unlink removes
    // a link itself, never what it points to.)
    ::unlink(QFile::encodeName(socket).constData());
    server_ = new StreamServer(this);
    if (!server_->listenLocal(socket)) {
        qWarning("quorvane: cannot listen on %s: %s", qUtf8Printable(socket),
                 qUtf8Printable(server_->errorString()));
        delete server_;
        server_ = nullptr;
        return;
    }
    connect(server_, &StreamServer::accepted, this, &SingleInstance::answer);
}

void SingleInstance::answer(StreamConnection* client) {
    QTimer::singleShot(kClientLimit, client, &StreamConnection::abort);
    connect(client, &StreamConnection::received, this, [this, client] {
        const QByteArray& input = client->input();
        const qsizetype end = input.indexOf('\n');
        if (end < 0 && input.size() < kFrontRequest.size()) return;
        if (end >= 0 && input.left(end + 1) == kFrontRequest) {
            emit frontRequested();
            client->send(kFrontAnswer);
        }
        client->closeWhenSent();
    });
}

bool SingleInstance::askRunningProgramToFront(std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    const QString socket = socketFor(lockFile_);
    // The running program may have taken the lock a moment ago and not be listening yet.
    while (!deadline.hasExpired()) {
        std::unique_ptr<StreamConnection> client;
        if (privateFolder(QFileInfo(socket).path(), false)) {
            client = StreamConnection::connectLocal(socket);
        }
        if (client == nullptr) {
            runEvents(
                QDeadlineTimer(std::min<qint64>(kConnectRetry.count(), deadline.remainingTime())));
            continue;
        }
        client->send(kFrontRequest);
        runEvents(deadline, client.get());
        return client->input() == kFrontAnswer;
    }
    return false;
}

void SingleInstance::release() {
    if (server_ != nullptr) {
        delete server_;
        server_ = nullptr;
        // Ours for as long as the lock is.
        ::unlink(QFile::encodeName(socketFor(lockFile_)).constData());
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace qv
