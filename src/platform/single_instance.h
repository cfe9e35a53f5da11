#pragma once

#include <QObject>
#include <QString>

#include <chrono>

namespace qv {

class StreamConnection;
class StreamServer;

// One running program per user and drive C. The running program holds a lock on a file beside
// drive C for as long as it lives (the system drops the lock with the process, after a crash
// too, so a stale lock never blocks a start) and listens on a local socket of this user; a
// later start finds the lock held and asks the running program, over that socket, to come to
// the front. The socket lies in a folder of this user's that nobody else may enter, so neither
// end talks to a socket or follows a link someone else has put there.
class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Role {
        Running,    // this process holds the lock
        Later,      // another process holds it
        Unguarded,  // the lock file cannot be used: this process runs, unguarded
    };

    explicit SingleInstance(const QString& lockFile, QObject* parent = nullptr);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Role role() const { return role_; }

    // For a later start: asks the running program to come to the front and waits for its
    // answer. False when it did not answer within the limit.
    bool askRunningProgramToFront(std::chrono::milliseconds limit);

    // Gives up the lock and the socket, so that a fresh copy can start.
    void release();

    // The socket a program holding this lock file listens on.
    static QString socketFor(const QString& lockFile);

  signals:
    void frontRequested();

  private:
    void listen();
    void answer(StreamConnection* client);

    QString lockFile_;
    int fd_ = -1;
    Role role_ = Role::Unguarded;
    StreamServer* server_ = nullptr;
};

// The lock file of this user's drive C: beside drive_c, in the prefix.
QString instanceLockFile();

}  // namespace qv
