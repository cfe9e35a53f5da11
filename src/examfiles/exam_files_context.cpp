/*
 * Builds the folders the exam writers work in and the context that bundles them for one drawn set.
 * An ExamFolder keeps three paths: the host path files are written to, the path shown in messages,
 * and the root that confined writes must stay below. sub keeps the parent's root, so a backup
 * folder is confined exactly as its student folder is. A context comes either from Windows paths,
 * through the exam state, or from host folders given directly.
 */
#include "exam_files_context.h"

#include "exam/exam_state.h"
#include "exam/student_folder.h"
#include "platform/paths.h"

#include <QDir>

namespace qv {

ExamFolder::ExamFolder(QString host, QString shown, QString root, QChar separator)
    : host_(std::move(host)),
      shown_(std::move(shown)),
      root_(std::move(root)),
      separator_(separator) {}

ExamFolder ExamFolder::fromWindows(const QString& windowsPath) {
    // The shown path stays the Windows path as given, so messages keep backslashes, while the root
    // comes from confinementRoot rather than from the folder itself.
    return ExamFolder(DrivePaths::toHost(windowsPath), windowsPath, confinementRoot(windowsPath),
                      QChar('\\'));
}

ExamFolder ExamFolder::fromHost(const QString& hostPath) {
    const QString clean = QDir::cleanPath(hostPath);
    // A host folder is its own root: the same cleaned path serves for writing, showing and
    // confinement.
    return ExamFolder(clean, clean, clean, QChar('/'));
}

ExamFolder ExamFolder::sub(const QString& name) const {
    // The root is inherited, not moved down, so a file in a subfolder is still checked against the
    // parent's root.
    return ExamFolder(hostFile(name), shownFile(name), root_, separator_);
}

QString ExamFolder::hostFile(const QString& name) const {
    return resolveCaseInsensitive(host_, name);
}

ConfinedPath ExamFolder::confinedFile(const QString& name) const {
    return ConfinedPath::below(root_, hostFile(name));
}

QString ExamFolder::shownFile(const QString& name) const {
    return shown_ + separator_ + name;
}

ExamFilesContext::ExamFilesContext(int16_t drawnSet, const QString& studentDirWindows,
                                   const QString& dataDirWindows, Connection& openBank)
    : ExamFilesContext(drawnSet, ExamFolder::fromWindows(studentDirWindows),
                       ExamFolder::fromWindows(dataDirWindows + QChar('\\') + kPictureFolderName),
                       openBank) {}

// Members start in declaration order; backup is derived from the parameter, and images can be
// moved because its parameter is not used again.
ExamFilesContext::ExamFilesContext(int16_t drawnSet, ExamFolder studentFolder,
                                   ExamFolder imageFolder, Connection& openBank)
    : setNo(drawnSet),
      student(studentFolder),
      backup(studentFolder.sub(kBackupFolderName)),
      images(std::move(imageFolder)),
      bank(openBank) {}

ExamFilesContext ExamFilesContext::fromExamState(ExamState& state) {
    if (!state.BankConn || !state.BankConn->isOpen()) {
        // Item 0 with an empty field and path marks a failure that belongs to no item.
        throw ExamFileError(state.SetNo, 0, QString(), QString(), ExamFileProblem::BankNotOpen);
    }
    return ExamFilesContext(state.SetNo, state.StudentDir, state.DataDir, *state.BankConn);
}

}  // namespace qv
