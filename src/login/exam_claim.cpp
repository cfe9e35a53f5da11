/*
 * Holds one process-wide claim on the student folder. claimStudentFolder creates the exam root,
 * takes the claim in place of any earlier one, and registers a single release at program end. The
 * flag is cleared inside that callback, so a claim taken after it runs registers a new release.
 * Holder lookup and the claim-file name work from the Windows path of the folder.
 */
#include "exam_claim.h"

#include "platform/file_error.h"
#include "platform/paths.h"
#include "platform/program_end.h"

#include <QDir>
#include <QFileInfo>

namespace qv {
namespace {

FolderClaim& heldClaim() {
    static FolderClaim claim;
    return claim;
}

// Keeps repeated claims from registering more than one end-of-program release.
bool givenBackAtTheEnd = false;

}  // namespace

void claimStudentFolder(const QString& studentDir) {
    const QString folder = DrivePaths::toHost(studentDir);
    // The claim lies in the exam root, which the first draw on a drive creates.
    if (!QDir().mkpath(QFileInfo(folder).path())) {
        throw FileError(QStringLiteral("无法创建文件夹"), DrivePaths::parentOf(studentDir));
    }
    try {
        heldClaim().claim(folder, QStringLiteral("quorvane"));
    } catch (const FileError&) {
        // A FileError from the claim is rethrown naming the claim file, so the message shows which
        // file could not be written.
        throw FileError(QStringLiteral("无法登记本次考试(写入文件失败)"),
                        studentFolderClaimFile(studentDir));
    }
    if (givenBackAtTheEnd) return;
    givenBackAtTheEnd = true;
    atProgramEnd([] {
        givenBackAtTheEnd = false;
        releaseStudentFolder();
    });
}

void releaseStudentFolder() {
    heldClaim().release();
}

std::optional<FolderClaimHolder> studentFolderHolder(const QString& studentDir) {
    return FolderClaim::otherHolder(DrivePaths::toHost(studentDir));
}

QString studentFolderClaimFile(const QString& studentDir) {
    // For example, "C:\\WEXAM\\26010001" splits at its last backslash into "C:\\WEXAM\\" and
    // "26010001". A path without a backslash gives an empty prefix and passes the whole string.
    const qsizetype slash = studentDir.lastIndexOf(QChar('\\'));
    return studentDir.left(slash + 1) + claimFileName(studentDir.mid(slash + 1));
}

}  // namespace qv
