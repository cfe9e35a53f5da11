#pragma once

#include <QString>

namespace qv {

// Files only this user may read, for data that names a person (the practice record). The
// folder is made (with its missing parents) mode 0700, a file 0600; a link standing in place of
// either is refused, never followed. Failures throw FileError naming the path.
void makePrivateFolder(const QString& path);
// Creates the file empty if it does not exist; an existing regular file is kept as it is.
void makePrivateFile(const QString& path);
// Refuses a link at path; nothing there, or anything else, passes.
void refuseLink(const QString& path);

}  // namespace qv
