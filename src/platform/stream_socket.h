#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;

namespace qv {

// One connected stream socket, non-blocking and driven by the event loop (Qt Core only: the
// hand-over between two starts and the help pages' server need no more than this). What arrives
// collects in input() until the owner consumes it; what is sent waits until the peer takes it.
// The connection ends at the peer's end, at an error, at abort(), or once everything is sent
// after closeWhenSent(); it then closes its socket and signals finished() once. What arrived
// stays readable in input() after the end.
class StreamConnection : public QObject {
    Q_OBJECT
  public:
    // Takes over a connected socket.
    explicit StreamConnection(int fd, QObject* parent = nullptr);
    ~StreamConnection() override;
    StreamConnection(const StreamConnection&) = delete;
    StreamConnection& operator=(const StreamConnection&) = delete;

    // Connects to the socket file at path; nullptr (errno set) when nobody listens there.
    static std::unique_ptr<StreamConnection> connectLocal(const QString& path);

    bool isOpen() const { return fd_ >= 0; }
    const QByteArray& input() const { return input_; }

    void send(const QByteArray& bytes);
    // Reads no more; ends the connection once everything sent has been taken.
    void closeWhenSent();
    void abort();

  signals:
    void received();
    void finished();

  private:
    void readAvailable();
    void writePending();
    void finish();

    int fd_ = -1;
    bool closing_ = false;
    QByteArray input_;
    QByteArray output_;
    QSocketNotifier* reader_ = nullptr;
    QSocketNotifier* writer_ = nullptr;
};

// A listening stream socket: a socket file, or a TCP port of the loopback address. The
// connections it accepts are its children, deleted once they have finished.
class StreamServer : public QObject {
    Q_OBJECT
  public:
    explicit StreamServer(QObject* parent = nullptr);
    ~StreamServer() override;
    StreamServer(const StreamServer&) = delete;
    StreamServer& operator=(const StreamServer&) = delete;

    // A socket file at path, which must not exist yet (bind never replaces a file, nor follows
    // a link), readable and writable by this user only.
    bool listenLocal(const QString& path);
    // 127.0.0.1 at the port, or at a free port for 0. False when the port is taken.
    bool listenLoopback(quint16 port);
    bool isListening() const { return fd_ >= 0; }
    quint16 port() const { return port_; }
    QString errorString() const { return error_; }
    // Stops listening; a socket file stays where it is for its owner to remove.
    void close();

  signals:
    void accepted(StreamConnection* connection);

  private:
    bool listenOn(int fd, const void* address, unsigned length);
    void acceptPending();

    int fd_ = -1;
    quint16 port_ = 0;
    QString error_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace qv
