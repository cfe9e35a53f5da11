#pragma once

#include <QString>

#include <optional>

namespace qv {

// A running process as other programs can recognise it later, also from another machine that
// shares a folder: the machine by its name and id, the run of the machine by its boot id, and
// the process by its number and start time (a number alone is reused once the process ends).
struct ProcessIdentity {
    QString host;       // the machine's name, as people know it
    QString machineId;  // empty where the system keeps none
    QString bootId;     // new at every start of the machine
    qint64 pid = 0;
    qint64 started = 0;  // clock ticks after boot

    static ProcessIdentity current();
    bool sameMachineAs(const ProcessIdentity& other) const;
    bool operator==(const ProcessIdentity&) const = default;
};

enum class Liveness { Running, Gone, OnAnotherMachine };

// Whether the process still runs. Only this machine's processes can be looked at; another
// machine's count as running, since nothing here can tell.
Liveness livenessOf(const ProcessIdentity& process);

// The start time of a process of this machine, empty when there is no such process.
std::optional<qint64> processStartTime(qint64 pid);

}  // namespace qv
