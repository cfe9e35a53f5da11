#pragma once

#include <QStringList>

#include <utility>
#include <vector>

namespace qv::admin {

// Each command gets the words after its name and returns the exit status: 0, or 1 after one
// line on stderr. Each answers --help with its own help on stdout.
int bankCommand(const QStringList& args);
// The lines of the bank sub-commands in a usage text.
std::vector<std::pair<QString, QString>> bankSynopses();
int paperCommand(const QStringList& args);
int gradeCommand(const QStringList& args);
int gradeAllCommand(const QStringList& args);

}  // namespace qv::admin
