#include "process_identity.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

namespace qv {

std::optional<qint64> processStartTime(qint64 pid) {
    if (pid <= 0) return std::nullopt;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold blanks and parentheses itself, so the fields are
    // counted from the last ")": state is field 3, the start time field 22.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    constexpr qsizetype kStartTimeAfterName = 22 - 3;
    if (fields.size() <= kStartTimeAfterName) return std::nullopt;
    bool ok = false;
    const qint64 started = fields.at(kStartTimeAfterName).toLongLong(&ok);
    return ok ? std::optional<qint64>(started) : std::nullopt;
}

ProcessIdentity ProcessIdentity::current() {
    ProcessIdentity me;
    me.host = QSysInfo::machineHostName();
    me.machineId = QString::fromLatin1(QSysInfo::machineUniqueId());
    me.bootId = QString::fromLatin1(QSysInfo::bootUniqueId());
    me.pid = QCoreApplication::applicationPid();
    me.started = processStartTime(me.pid).value_or(0);
    return me;
}

bool ProcessIdentity::sameMachineAs(const ProcessIdentity& other) const {
    // Machines cloned from one image share the id, so the name has to match as well.
    return host == other.host && machineId == other.machineId;
}

Liveness livenessOf(const ProcessIdentity& process) {
    const ProcessIdentity here = ProcessIdentity::current();
    if (!process.sameMachineAs(here)) return Liveness::OnAnotherMachine;
    if (process.bootId != here.bootId) return Liveness::Gone;
    const std::optional<qint64> started = processStartTime(process.pid);
    return started && *started == process.started ? Liveness::Running : Liveness::Gone;
}

}  // namespace qv
