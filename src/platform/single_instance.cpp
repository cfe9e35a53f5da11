#include "single_instance.h"

#include "paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace qv {
namespace {

const QByteArray kFrontRequest = QByteArrayLiteral("front\n");
const QByteArray kFrontAnswer = QByteArrayLiteral("ok\n");

// Waits in a local event loop until done() holds or the deadline passes, so that the answer
// can come from this very thread as well as from another process.
template <class Done>
bool waitUntil(const QDeadlineTimer& deadline, Done done) {
    if (done()) return true;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired()) loop.quit();
    });
    tick.start();
    loop.exec();
    return done();
}

}  // namespace

QString instanceLockFile() {
    return QFileInfo(DrivePaths::driveRoot()).path() + QStringLiteral("/.quorvane.lock");
}

QString SingleInstance::socketFor(const QString& lockFile) {
    // Unix socket paths are short, and the prefix may lie deep: the socket is named by a hash
    // of the lock file's real path, in this user's runtime folder.
    const QString where = QFileInfo(lockFile).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(where), QCryptographicHash::Sha1).toHex();
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::tempPath();
    return folder + QStringLiteral("/quorvane-%1-%2.sock")
                        .arg(QString::number(::getuid()), QString::fromLatin1(hash.left(16)));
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
    // Whatever lies there was left by a program that is gone: the lock is ours.
    QLocalServer::removeServer(socket);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socket)) {
        qWarning("quorvane: cannot listen on %s: %s", qUtf8Printable(socket),
                 qUtf8Printable(server_->errorString()));
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

void SingleInstance::answer() {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        const auto serve = [this, client] {
            if (!client->canReadLine()) return;
            if (client->readLine() == kFrontRequest) {
                emit frontRequested();
                client->write(kFrontAnswer);
                client->flush();
            }
            client->disconnectFromServer();
        };
        connect(client, &QLocalSocket::readyRead, this, serve);
        // The request may have arrived with the connection.
        serve();
    }
}

bool SingleInstance::askRunningProgramToFront(std::chrono::milliseconds limit) {
    const QDeadlineTimer deadline(limit);
    const QString socket = socketFor(lockFile_);
    // The running program may have taken the lock a moment ago and not be listening yet.
    while (!deadline.hasExpired()) {
        QLocalSocket client;
        client.connectToServer(socket);
        const bool connected = waitUntil(deadline, [&client] {
            return client.state() == QLocalSocket::ConnectedState ||
                   client.state() == QLocalSocket::UnconnectedState;
        });
        if (!connected || client.state() != QLocalSocket::ConnectedState) {
            waitUntil(QDeadlineTimer(std::min<qint64>(50, deadline.remainingTime())),
                      [] { return false; });
            continue;
        }
        client.write(kFrontRequest);
        client.flush();
        QByteArray reply;
        waitUntil(deadline, [&client, &reply] {
            reply += client.readAll();
            return reply.endsWith('\n') || client.state() == QLocalSocket::UnconnectedState;
        });
        return reply == kFrontAnswer;
    }
    return false;
}

void SingleInstance::release() {
    if (server_ != nullptr) {
        server_->close();
        delete server_;
        server_ = nullptr;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace qv
