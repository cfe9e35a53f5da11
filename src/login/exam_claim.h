#pragma once

#include "platform/folder_claim.h"

#include <QString>

#include <optional>

namespace qv {

// The examination's claim on its student folder, so that no other program, user or machine
// sharing C:\WEXAM draws, resumes or writes a paper there meanwhile. Taken at the draw or the
// resume and held until the program ends: after a hand-in, grading still reads the folder, 生成答案
// writes the reference answers into it and 返回考试 continues the examination in it. The claim
// file lies beside the student folder in C:\WEXAM, never inside it.

// Claims the student folder (a Windows path) for this program, in place of any folder it held
// before. Throws FolderInUseError or FileError.
void claimStudentFolder(const QString& studentDir);

// Gives the claim back; nothing when none is held.
void releaseStudentFolder();

// The running program that holds the student folder, if it is not this one; changes nothing.
std::optional<FolderClaimHolder> studentFolderHolder(const QString& studentDir);

// The claim file, as a Windows path, for the proctor ("C:\WEXAM\.26010001.claim").
QString studentFolderClaimFile(const QString& studentDir);

}  // namespace qv
