#include "stream_socket.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv {
namespace {

// At most this much is read at one wake-up, so that a peer that keeps sending cannot grow the
// input past what its owner checks.
constexpr qsizetype kReadPerWakeUp = 64 * 1024;
constexpr int kBacklog = 16;

bool retry() {
    return errno == EINTR;
}

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

// False when the path does not fit a socket address.
bool localAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path)) return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    return true;
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

StreamConnection::StreamConnection(int fd, QObject* parent) : QObject(parent), fd_(fd) {
    reader_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(reader_, &QSocketNotifier::activated, this, &StreamConnection::readAvailable);
    writer_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
    writer_->setEnabled(false);
    connect(writer_, &QSocketNotifier::activated, this, &StreamConnection::writePending);
}

StreamConnection::~StreamConnection() {
    // No signal from here: the owner is already letting go.
    delete reader_;
    delete writer_;
    if (fd_ >= 0) ::close(fd_);
}

std::unique_ptr<StreamConnection> StreamConnection::connectLocal(const QString& path) {
    sockaddr_un address;
    if (!localAddress(path, address)) {
        errno = ENAMETOOLONG;
        return nullptr;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    int result = 0;
    while ((result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address)) !=
               0 &&
           retry()) {
    }
    // A local connection is made at once or not at all (EAGAIN: the listener's queue is full).
    if (result != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return nullptr;
    }
    return std::make_unique<StreamConnection>(fd);
}

void StreamConnection::send(const QByteArray& bytes) {
    if (fd_ < 0) return;
    output_ += bytes;
    writePending();
}

void StreamConnection::closeWhenSent() {
    if (fd_ < 0) return;
    closing_ = true;
    reader_->setEnabled(false);
    if (output_.isEmpty()) finish();
}

void StreamConnection::abort() {
    output_.clear();
    finish();
}

void StreamConnection::readAvailable() {
    const QPointer<StreamConnection> alive(this);
    bool ended = false;
    qsizetype taken = 0;
    char buffer[16 * 1024];
    while (taken < kReadPerWakeUp) {
        const ssize_t count = ::recv(fd_, buffer, sizeof buffer, 0);
        if (count > 0) {
            input_.append(buffer, count);
            taken += count;
        } else if (count < 0 && retry()) {
            continue;
        } else {
            // The peer's end, or an error other than an empty socket.
            ended = count == 0 || !wouldBlock();
            break;
        }
    }
    if (taken > 0) emit received();
    if (alive && ended) finish();
}

void StreamConnection::writePending() {
    while (fd_ >= 0 && !output_.isEmpty()) {
        const ssize_t count = ::send(fd_, output_.constData(), static_cast<size_t>(output_.size()),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count >= 0) {
            output_.remove(0, count);
        } else if (!retry()) {
            if (!wouldBlock()) {
                abort();
                return;
            }
            writer_->setEnabled(true);
            return;
        }
    }
    if (fd_ < 0) return;
    writer_->setEnabled(false);
    if (closing_) finish();
}

void StreamConnection::finish() {
    if (fd_ < 0) return;
    // This may run inside a notifier's own signal: they go once it has returned.
    for (QSocketNotifier* notifier : {reader_, writer_}) {
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    reader_ = nullptr;
    writer_ = nullptr;
    ::close(fd_);
    fd_ = -1;
    emit finished();
}

StreamServer::StreamServer(QObject* parent) : QObject(parent) {}

StreamServer::~StreamServer() {
    close();
}

bool StreamServer::listenLocal(const QString& path) {
    close();
    sockaddr_un address;
    if (!localAddress(path, address)) {
        error_ = QStringLiteral("the socket path is too long");
        return false;
    }
    if (!listenOn(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), &address,
                  sizeof address)) {
        return false;
    }
    // The file takes its mode from the umask: only this user may connect.
    if (::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0) {
        error_ = systemError();
        close();
        return false;
    }
    return true;
}

bool StreamServer::listenLoopback(quint16 port) {
    close();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A port left in TIME_WAIT by the previous run is free again; one in use stays taken.
    const int on = 1;
    if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (!listenOn(fd, &address, sizeof address)) return false;
    socklen_t length = sizeof address;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        error_ = systemError();
        close();
        return false;
    }
    port_ = ntohs(address.sin_port);
    return true;
}

bool StreamServer::listenOn(int fd, const void* address, unsigned length) {
    if (fd < 0 || ::bind(fd, static_cast<const sockaddr*>(address), length) != 0 ||
        ::listen(fd, kBacklog) != 0) {
        error_ = systemError();
        if (fd >= 0) ::close(fd);
        return false;
    }
    error_.clear();
    fd_ = fd;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StreamServer::acceptPending);
    return true;
}

void StreamServer::acceptPending() {
    for (;;) {
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            if (retry() || errno == ECONNABORTED) continue;
            // Empty queue, or out of descriptors: the notifier comes back while any wait.
            return;
        }
        auto* connection = new StreamConnection(client, this);
        connect(connection, &StreamConnection::finished, connection, &QObject::deleteLater);
        emit accepted(connection);
        if (fd_ < 0) return;
    }
}

void StreamServer::close() {
    delete notifier_;
    notifier_ = nullptr;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    port_ = 0;
}

}  // namespace qv
