#include "exam/question_bank.h"
#include "examfiles/exam_files_context.h"
#include "examfiles/paper_folder.h"
#include "platform/file_error.h"
#include "platform/folder_claim.h"
#include "teacher/admin_cli.h"
#include "teacher/admin_commands.h"

#include <QDir>
#include <QFileInfo>

namespace qv::admin {
namespace {

bool exists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// What a failed write must take away so that nothing of it is left: the outermost folder it
// would create, or the contents of the empty folder it was given. Empty when the write would
// refuse the folder anyway (a file, or a folder with something in it), which is then left alone.
struct Cleanup {
    QString removeFolder;
    QString emptyFolder;
};

Cleanup cleanupFor(const QString& dir) {
    if (exists(dir)) {
        const bool empty =
            QFileInfo(dir).isDir() && QDir(dir).isEmpty(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
        return {QString(), empty ? dir : QString()};
    }
    QString outermost = dir;
    for (QString parent = QFileInfo(dir).path(); !exists(parent) && parent != outermost;
         parent = QFileInfo(parent).path()) {
        outermost = parent;
    }
    return {outermost, QString()};
}

void removeWhatWasWritten(const Cleanup& cleanup) {
    if (!cleanup.removeFolder.isEmpty()) QDir(cleanup.removeFolder).removeRecursively();
    if (cleanup.emptyFolder.isEmpty()) return;
    const QDir folder(cleanup.emptyFolder);
    for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink()) {
            QDir(entry.filePath()).removeRecursively();
        } else {
            QFile::remove(entry.filePath());
        }
    }
}

int runPaper(const QString& action, const CommandLine& line) {
    int set = 0;
    int status = 0;
    if (!line.setNumber(set, status)) return status;
    const QFileInfo bankFile(line.value(QStringLiteral("bank")));
    const QString dir = QFileInfo(line.value(QStringLiteral("dir"))).absoluteFilePath();
    const bool writing = action == QStringLiteral("write");
    try {
        const std::unique_ptr<Connection> bank = openBankFile(bankFile.absoluteFilePath());
        requireSet(*bank, set);
        // The pictures and icons lie in the folder img beside the bank, as in the data folder.
        const QString images = bankFile.absolutePath() + QChar('/') + kPictureFolderName;
        const Cleanup cleanup = writing ? cleanupFor(dir) : Cleanup{};
        // The claim lies beside the folder, in the folder that write creates it in.
        const QString parent = QFileInfo(dir).path();
        if (writing && !QDir().mkpath(parent)) {
            removeWhatWasWritten(cleanup);
            throw FileError(QStringLiteral("cannot create folder"), parent);
        }
        try {
            // A folder whose examination runs (here or on another machine sharing it) is
            // refused; while this command writes, no examination can start in it either.
            const FolderClaim claim = FolderClaim::take(dir, QStringLiteral("quorvane-admin"));
            if (writing) {
                writePaperFolder(*bank, static_cast<int16_t>(set), dir, images);
            } else {
                writePaperAnswers(*bank, static_cast<int16_t>(set), dir, images);
            }
        } catch (const FolderInUseError&) {
            // Another program's folder: nothing of it is touched.
            throw;
        } catch (...) {
            // A half-written exam folder would pass for a real one; the claim is given back by
            // now, so the folders this write made go whole.
            removeWhatWasWritten(cleanup);
            throw;
        }
    } catch (const FolderInUseError& error) {
        return line.fail(QStringLiteral("the folder ") +
                         printableName(line.value(QStringLiteral("dir"))) + QStringLiteral(" is ") +
                         printableName(QString::fromStdString(error.what())) +
                         QStringLiteral("; nothing was written"));
    } catch (const ExamFileError& error) {
        return line.fail(error.message());
    } catch (const BankError& error) {
        return line.fail(printableName(error.message()));
    } catch (const FileError& error) {
        return line.fail(printableName(error.message()));
    } catch (const DatabaseError& error) {
        return line.fail(printableName(QString::fromStdString(error.what())));
    }
    return 0;
}

SubCommand paperAction(const QString& action, const QString& synopsis, const QString& summary,
                       const QString& description) {
    return {action, {{synopsis, summary}}, [action, description](const QStringList& args) {
                CommandLine line(QStringLiteral("paper ") + action, description);
                line.addBankOption();
                line.addValueOption(QStringLiteral("set"), QStringLiteral("N"),
                                    QStringLiteral("the set number, 1 to the bank's last set"));
                line.addValueOption(QStringLiteral("dir"), QStringLiteral("DIR"),
                                    QStringLiteral("the exam folder"));
                int status = 0;
                if (!line.parse(args, status)) return status;
                return runPaper(action, line);
            }};
}

}  // namespace

int paperCommand(const QStringList& args) {
    return dispatch(
        QStringLiteral("paper"), QStringLiteral("Writes exam folders as the examination does."),
        {paperAction(QStringLiteral("write"),
                     QStringLiteral("paper write --bank BANK --set N --dir DIR"),
                     QStringLiteral("a fresh exam folder, as a draw makes it"),
                     QStringLiteral("Writes the exam files of a set into DIR and its WARN "
                                    "subfolder, with the full time in tovo.tim, as a draw does. "
                                    "DIR must not exist or be empty; a write that fails leaves "
                                    "no folder behind.")),
         paperAction(QStringLiteral("answers"),
                     QStringLiteral("paper answers --bank BANK --set N --dir DIR"),
                     QStringLiteral("the reference answers into DIR"),
                     QStringLiteral("Writes the reference answers of a set over the files of an "
                                    "existing exam folder DIR, as 生成答案 does."))},
        args);
}

}  // namespace qv::admin
