/*
 * Gives tests a socket client built on plain system calls: loopback and local open a blocking
 * connection, after which send and readToEnd use non-blocking calls. Whenever the socket would
 * block, serverTurn runs the calling thread's pending Qt events, so a server living on that thread
 * can accept, read and write, then polls the socket for at most 5 ms. A failed connect yields a
 * client whose descriptor is -1, which send and readToEnd treat as nothing to do.
 */
#include "raw_client.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv::test {
namespace {

// A blocking connect: the kernel completes a loopback or local connection without the server's
// help, which comes only once this thread runs its events.
int connectedSocket(int family, const void* address, socklen_t length) {
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, static_cast<const sockaddr*>(address), length) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// Lets the server's events run, then waits a little for the socket rather than spinning.
void serverTurn(int fd, short events) {
    QCoreApplication::processEvents();
    pollfd wanted{fd, events, 0};
    ::poll(&wanted, 1, 5);
}

}  // namespace

RawClient RawClient::loopback(quint16 port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return RawClient(connectedSocket(AF_INET, &address, sizeof address));
}

RawClient RawClient::local(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name that fills sun_path would leave no room for the terminating zero the zeroed address
    // supplies, so it gives an unconnected client.
    if (name.size() >= qsizetype(sizeof address.sun_path)) return RawClient(-1);
    std::memcpy(address.sun_path, name.constData(), name.size());
    return RawClient(connectedSocket(AF_UNIX, &address, sizeof address));
}

RawClient::~RawClient() {
    if (fd_ >= 0) ::close(fd_);
}

bool RawClient::send(const QByteArray& bytes) {
    qsizetype sent = 0;
    while (fd_ >= 0 && sent < bytes.size()) {
        const ssize_t count =
            ::send(fd_, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count > 0) {
            sent += count;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            serverTurn(fd_, POLLOUT);
        } else {
            return false;
        }
    }
    // An unconnected client reports false even for an empty array.
    return fd_ >= 0;
}

RawClient::Reply RawClient::readToEnd(std::chrono::milliseconds limit) {
    Reply reply;
    const QDeadlineTimer deadline(limit);
    char buffer[64 * 1024];
    while (fd_ >= 0 && !deadline.hasExpired()) {
        const ssize_t count = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0) {
            reply.bytes.append(buffer, count);
        } else if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            reply.ended = true;
            break;
        } else {
            serverTurn(fd_, POLLIN);
        }
    }
    return reply;
}

}  // namespace qv::test
