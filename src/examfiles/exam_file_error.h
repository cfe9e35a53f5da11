#pragma once

#include "platform/file_names.h"

#include <QString>

#include <stdexcept>

namespace qv {

// What went wrong in a step of the writers.
enum class ExamFileProblem {
    BankNotOpen,
    KeyOutOfRange,  // set × 100 + item does not fit the bank's 16-bit key
    BankRead,       // no record with the key, or a field that cannot be read
    NameEmpty,
    NameWithoutDot,
    UnsafeName,          // a name that does not name a file directly inside its folder
    NameWithoutLineEnd,  // a field carrying a file whose first line (its name) has no end
    PictureWithoutSlash,
    SourceMissing,  // a picture or icon that is not a file of the image folder
    Link,           // a link stands where a file or folder is written; it is never followed
    NotAFile,       // a folder or another non-file stands where a file is written
    CannotWrite,
};

// A failing step of a writer: which set and item, which record field the step worked from, the
// file it failed on (empty when none; the name the user knows it by), and why.
class ExamFileError : public std::runtime_error {
  public:
    ExamFileError(int set, int item, const QString& field, const QString& path,
                  ExamFileProblem problem, const QString& detail = QString());
    int set() const { return set_; }
    int item() const { return item_; }
    const QString& field() const { return field_; }
    const QString& path() const { return path_; }
    ExamFileProblem problem() const { return problem_; }
    // Why, in English, with the detail the step gave.
    QString reason() const;
    // One line in English for the teachers' tool: control characters of bank names spelled out.
    QString message() const { return QString::fromStdString(what()); }
    // The same for the student, in Chinese, naming the file by its Windows path.
    QString studentMessage() const;

  private:
    int set_;
    int item_;
    QString field_;
    QString path_;
    ExamFileProblem problem_;
    QString detail_;
};

}  // namespace qv
