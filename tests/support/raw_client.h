#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace qv::test {

// A client over a plain socket, so that our servers are tested against nothing of their own
// making. The server under test lives in this thread: every wait runs its events.
class RawClient {
  public:
    static RawClient loopback(quint16 port);
    static RawClient local(const QString& path);
    ~RawClient();
    RawClient(RawClient&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    RawClient& operator=(RawClient&&) = delete;

    bool connected() const { return fd_ >= 0; }
    // All of it, or false.
    bool send(const QByteArray& bytes);
    // What arrives until the server ends the connection (ended), or until the limit.
    struct Reply {
        QByteArray bytes;
        bool ended = false;
    };
    Reply readToEnd(std::chrono::milliseconds limit = std::chrono::seconds(10));

  private:
    explicit RawClient(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace qv::test
