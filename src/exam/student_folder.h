#pragma once

#include "vocabulary.h"

#include <QString>

namespace qv {

// True when the student folder (a Windows path) exists as a folder.
bool studentFolderExists(const QString& studentDir);

// The host folder below which writes and deletions in a folder (a Windows path) never follow a
// link: the exam root for a folder inside it, else the folder itself.
QString confinementRoot(const QString& windowsFolder);

// Prepares a fresh examination: creates the exam root if needed, deletes the student folder
// with everything in it (read-only entries too), and creates it again with its "WARN"
// subfolder. Only a folder directly inside the exam root, named by letters and digits, is
// ever touched, and nothing outside it changes: links in it are removed, never followed, and
// files go without their permissions being touched. Throws FileError naming the step and the
// folder in Chinese with its Windows path.
void recreateStudentFolder(const QString& studentDir);

}  // namespace qv
