#pragma once

#include "exam_file_error.h"
#include "platform/confined_files.h"
#include "platform/database.h"

#include <QString>

#include <cstdint>

namespace qv {

struct ExamState;

// A folder the writers read or write: the host folder the files go to, the path the user knows
// it by (a Windows path in the program, the given folder in the admin tool), used in messages,
// and the trusted folder below which a write never follows a link (the exam root for a student
// folder inside it, else the folder itself). File names are checked and cut before they reach
// a folder, never the folder itself.
class ExamFolder {
  public:
    static ExamFolder fromWindows(const QString& windowsPath);
    static ExamFolder fromHost(const QString& hostPath);

    ExamFolder sub(const QString& name) const;
    // A single file name inside the folder, found case-insensitively as Windows would.
    QString hostFile(const QString& name) const;
    // The same file as a confined path, for writing; FileError when it lies outside the root.
    ConfinedPath confinedFile(const QString& name) const;
    QString shownFile(const QString& name) const;
    const QString& host() const { return host_; }
    const QString& shown() const { return shown_; }

  private:
    ExamFolder(QString host, QString shown, QString root, QChar separator);
    QString host_;
    QString shown_;
    QString root_;
    QChar separator_;
};

// What the two writers work on: the drawn set, the student folder with its backup folder, the
// image folder and the open bank.
struct ExamFilesContext {
    // The program's own folders: the student folder and the data folder as Windows paths (the
    // image folder is the data folder's "img").
    ExamFilesContext(int16_t drawnSet, const QString& studentDirWindows,
                     const QString& dataDirWindows, Connection& openBank);
    // Folders given directly, as the admin tool does.
    ExamFilesContext(int16_t drawnSet, ExamFolder studentFolder, ExamFolder imageFolder,
                     Connection& openBank);
    // From the exam state of the running examination; throws ExamFileError without a bank.
    static ExamFilesContext fromExamState(ExamState& state);

    int16_t setNo;
    ExamFolder student;
    ExamFolder backup;  // student + "WARN"
    ExamFolder images;
    Connection& bank;
};

}  // namespace qv
