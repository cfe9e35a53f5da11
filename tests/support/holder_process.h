#pragma once

#include "platform/process_identity.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace qv::test {

// A qv_claim_holder process: holds a folder's claim or the lock of a drive C for a test, as
// another program would. It ends when its input is closed, or at once when killed.
class HolderProcess {
  public:
    explicit HolderProcess(const QStringList& args) {
        process_.start(QStringLiteral(QV_BINARY_DIR "/tests/qv_claim_holder"), args);
        process_.waitForStarted(10000);
    }
    ~HolderProcess() { finish(); }
    HolderProcess(const HolderProcess&) = delete;
    HolderProcess& operator=(const HolderProcess&) = delete;

    void send(const QByteArray& line) {
        process_.write(line + '\n');
        process_.waitForBytesWritten(5000);
    }
    // The next line it prints, waiting at most ten seconds; empty when none came.
    QByteArray nextLine() {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(10000)) break;
        }
        return process_.readLine().trimmed();
    }
    qint64 pid() const { return process_.processId(); }
    ProcessIdentity identity() const {
        ProcessIdentity who = ProcessIdentity::current();
        who.pid = pid();
        who.started = processStartTime(who.pid).value_or(-1);
        return who;
    }
    // Ends it as a crash would: no handler runs.
    void kill() {
        process_.kill();
        process_.waitForFinished(10000);
    }
    void finish() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();
        if (!process_.waitForFinished(10000)) kill();
    }

  private:
    QProcess process_;
};

// A claim file as a program writes it.
inline QByteArray claimText(const ProcessIdentity& who, const QByteArray& program = "quorvane") {
    return "quorvane claim 1\nhost=" + who.host.toUtf8() + "\nmachine=" + who.machineId.toUtf8() +
           "\nboot=" + who.bootId.toUtf8() + "\npid=" + QByteArray::number(who.pid) +
           "\nstarted=" + QByteArray::number(who.started) + "\nprogram=" + program + "\n";
}

}  // namespace qv::test
