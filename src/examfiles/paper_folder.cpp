/*
 * Writes a whole paper, either exam files or reference answers, into host folders outside the
 * running examination. It uses host ExamFolders, so paths are cleaned and each folder is its own
 * root. writePaperFolder prepares an empty folder, runs the exam writer for items 1 to 5 and
 * writes the time file last; writePaperAnswers only needs the folder to exist.
 */
#include "paper_folder.h"

#include "answer_writer.h"
#include "exam/time_file.h"
#include "exam_file_writer.h"
#include "exam_files_context.h"
#include "platform/ansi_file.h"
#include "platform/confined_files.h"
#include "platform/file_error.h"
#include "platform/text_rules.h"

#include <QDir>
#include <QFileInfo>

namespace qv {
namespace {

void prepareEmptyFolder(const QString& hostDir) {
    const QFileInfo info(hostDir);
    // isSymLink catches a dangling link, which exists() reports as absent; isDir is false for it,
    // so it is refused as not a folder.
    if (info.exists() || info.isSymLink()) {
        if (!info.isDir()) throw FileError(QStringLiteral("not a folder"), hostDir);
        // Hidden and system entries count, so a folder that only looks empty is still refused.
        if (!QDir(hostDir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                   QDir::NoDotAndDotDot)) {
            throw FileError(QStringLiteral("folder is not empty"), hostDir);
        }
    }
    if (!QDir().mkpath(hostDir)) throw FileError(QStringLiteral("cannot create folder"), hostDir);
    const QString backup = hostDir + QChar('/') + kBackupFolderName;
    // mkdir, unlike mkpath, fails when the backup folder is already there.
    if (!QDir().mkdir(backup)) throw FileError(QStringLiteral("cannot create folder"), backup);
}

ExamFilesContext hostContext(Connection& bank, int16_t set, const QString& hostDir,
                             const QString& imagesHostDir) {
    return ExamFilesContext(set, ExamFolder::fromHost(hostDir), ExamFolder::fromHost(imagesHostDir),
                            bank);
}

}  // namespace

void writePaperFolder(Connection& bank, int16_t set, const QString& hostDir,
                      const QString& imagesHostDir) {
    prepareEmptyFolder(hostDir);
    const ExamFilesContext context = hostContext(bank, set, hostDir, imagesHostDir);
    // An ExamFileError from any item ends the loop; files of earlier items stay, and no time file
    // is written.
    for (int16_t item = 1; item <= 5; ++item) writeExamFiles(context, item);
    replaceConfinedFile(context.student.confinedFile(kTimeFileName), timeFileBytes(kExamSeconds),
                        true);
}

void writePaperAnswers(Connection& bank, int16_t set, const QString& hostDir,
                       const QString& imagesHostDir) {
    if (!QFileInfo(hostDir).isDir()) throw FileError(QStringLiteral("folder not found"), hostDir);
    const ExamFilesContext context = hostContext(bank, set, hostDir, imagesHostDir);
    for (int16_t item = 1; item <= 5; ++item) writeAnswerFiles(context, item);
}

}  // namespace qv
