/*
 * Guards and rebuilds the student folder of an examination below the exam root.
 * recreateStudentFolder accepts only a folder directly inside kExamRoot whose name is plain ASCII
 * letters and digits. It then deletes that folder, creates it again and creates its WARN
 * subfolder, each through confined operations rooted at the host path that confinementRoot gives.
 * Each failure becomes a FileError through failStep.
 */
#include "student_folder.h"

#include "platform/confined_files.h"
#include "platform/file_error.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace qv {
namespace {

// Only ASCII letters and digits pass: "abc12" does, while "a\b", "a.b" or a non-ASCII letter each
// fail, so the name can hold no separator or parent step.
bool isPlainFolderName(const QString& name) {
    if (name.isEmpty()) return false;
    for (const QChar c : name) {
        if (c.unicode() >= 128 || !c.isLetterOrNumber()) return false;
    }
    return true;
}

bool liesInExamRoot(const QString& windowsPath) {
    // Matching is case-insensitive and needs at least one character after the backslash, so
    // "c:\wexam\x" lies inside but "C:\WEXAM\" itself does not.
    const QString prefix = kExamRoot + QChar('\\');
    return windowsPath.startsWith(prefix, Qt::CaseInsensitive) &&
           windowsPath.size() > prefix.size();
}

// A step on the student folder failed: said in Chinese, with the Windows path.
[[noreturn]] void failStep(const QString& step, const QString& shown, const FileError& error) {
    // The original problem is kept on the rethrown error, so callers can still tell a link from a
    // non-folder.
    QString what = step;
    if (error.problem() == FileProblem::Link) {
        what += QStringLiteral("(其中有链接,程序不会跟随链接)");
    } else if (error.problem() == FileProblem::NotAFile) {
        what += QStringLiteral("(该位置不是文件夹)");
    }
    throw FileError(what, shown, error.problem());
}

}  // namespace

bool studentFolderExists(const QString& studentDir) {
    return QFileInfo(DrivePaths::toHost(studentDir)).isDir();
}

QString confinementRoot(const QString& windowsFolder) {
    return DrivePaths::toHost(liesInExamRoot(windowsFolder) ? kExamRoot : windowsFolder);
}

void recreateStudentFolder(const QString& studentDir) {
    if (!liesInExamRoot(studentDir) || !isPlainFolderName(studentDir.mid(kExamRoot.size() + 1))) {
        throw FileError(QStringLiteral("考生文件夹不在 %1 之下").arg(kExamRoot), studentDir);
    }
    const QString root = confinementRoot(studentDir);
    if (!QFileInfo(root).isDir() && !QDir().mkpath(root)) {
        throw FileError(QStringLiteral("无法创建文件夹"), kExamRoot);
    }
    const QString backup = studentDir + QStringLiteral("\\WARN");
    try {
        removeConfinedTree(ConfinedPath::below(root, DrivePaths::toHost(studentDir)));
    } catch (const FileError& error) {
        failStep(QStringLiteral("无法删除考生文件夹"), studentDir, error);
    }
    try {
        makeConfinedFolder(ConfinedPath::below(root, DrivePaths::toHost(studentDir)));
    } catch (const FileError& error) {
        failStep(QStringLiteral("无法创建文件夹"), studentDir, error);
    }
    try {
        // The WARN folder is made last because it lies inside the folder that the previous step
        // has just created.
        makeConfinedFolder(ConfinedPath::below(root, DrivePaths::toHost(backup)));
    } catch (const FileError& error) {
        failStep(QStringLiteral("无法创建文件夹"), backup, error);
    }
}

}  // namespace qv
