#pragma once

#include <QString>

#include <stdexcept>

namespace qv {

// Why a file-system step failed, where the caller words it differently for the user.
enum class FileProblem {
    Failed,     // the system refused (full disk, no permission, missing folder, ...)
    Link,       // a link stands where a file or folder is expected; it is never followed
    NotAFile,   // something that is not a regular file (a folder, a pipe, a device)
    NotInside,  // the path leaves the folder it must stay in
    TooLarge,   // longer than the reader's bound
};

// A file-system step that failed; the message names the step and the path.
class FileError : public std::runtime_error {
  public:
    FileError(const QString& what, const QString& path, FileProblem problem = FileProblem::Failed)
        : std::runtime_error((what + QStringLiteral(": ") + path).toStdString()),
          path_(path),
          problem_(problem) {}
    const QString& path() const { return path_; }
    FileProblem problem() const { return problem_; }
    QString message() const { return QString::fromStdString(what()); }

  private:
    QString path_;
    FileProblem problem_;
};

}  // namespace qv
