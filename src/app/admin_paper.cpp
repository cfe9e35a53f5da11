/*
 * Implements the admin tool's paper command, which writes either a fresh exam folder or the
 * reference answers for one set of a question bank. parsePaperArgs checks the action word and
 * requires exactly one value each for --bank, --set and --dir. paperCommand then opens the bank,
 * takes a claim on the target folder and calls the writer that matches the action. Each failure is
 * printed through fail with the step as a prefix, and the command returns that call's status.
 */
#include "app/admin_commands.h"
#include "examfiles/exam_files_context.h"
#include "examfiles/paper_folder.h"
#include "login/question_bank.h"
#include "platform/file_error.h"
#include "platform/folder_claim.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <optional>

namespace qv::admin {
namespace {

const QString kPaperUsage =
    QStringLiteral("usage: paper write|answers --bank BANK --set N --dir DIR");

struct PaperArgs {
    QString action;
    QString bank;
    int16_t set = 0;
    QString dir;
};

// Returns the arguments, or an empty value after printing why they are wrong.
std::optional<PaperArgs> parsePaperArgs(const QStringList& args, int& status) {
    // Set before any check, so that every early return leaves 1 as the exit status.
    status = 1;
    if (args.isEmpty() ||
        (args.first() != QStringLiteral("write") && args.first() != QStringLiteral("answers"))) {
        fail(kPaperUsage);
        return std::nullopt;
    }
    QMap<QString, QString> options;
    // Options come in name and value pairs after the action word; for "answers --bank b --set 2
    // --dir out", i takes the values 1, 3 and 5.
    for (qsizetype i = 1; i < args.size(); i += 2) {
        const QString& name = args.at(i);
        const bool known = name == QStringLiteral("--bank") || name == QStringLiteral("--set") ||
                           name == QStringLiteral("--dir");
        // An unknown name, a name with no value after it, or a name given twice stops parsing.
        if (!known || i + 1 >= args.size() || options.contains(name)) {
            fail(QStringLiteral("paper: ") +
                 (known ? QStringLiteral("option %1 needs exactly one value; ").arg(name)
                        : QStringLiteral("unknown option %1; ").arg(name)) +
                 kPaperUsage);
            return std::nullopt;
        }
        options.insert(name, args.at(i + 1));
    }
    // Only three names are accepted and none of them twice, so a size of 3 means each one was
    // given.
    if (options.size() != 3) {
        fail(QStringLiteral("paper: --bank, --set and --dir are all needed; ") + kPaperUsage);
        return std::nullopt;
    }
    bool ok = false;
    // toShort fails outside -32768 to 32767, so "40000" is refused through ok, while "0" and "-1"
    // are refused by the lower bound.
    const short set = options.value(QStringLiteral("--set")).toShort(&ok);
    if (!ok || set < 1) {
        fail(QStringLiteral("paper: --set needs a set number from 1 to 32767, not ") +
             options.value(QStringLiteral("--set")));
        return std::nullopt;
    }
    return PaperArgs{args.first(), options.value(QStringLiteral("--bank")), set,
                     options.value(QStringLiteral("--dir"))};
}

}  // namespace

int paperCommand(const QStringList& args) {
    int status = 0;
    const std::optional<PaperArgs> paper = parsePaperArgs(args, status);
    if (!paper) return status;
    const QString step = QStringLiteral("paper ") + paper->action + QStringLiteral(": ");
    try {
        const QFileInfo bankFile(paper->bank);
        // Made absolute so that the bank, and the img folder beside it, do not depend on the
        // working directory.
        const std::unique_ptr<Connection> bank = openBankFile(bankFile.absoluteFilePath());
        // The pictures and icons lie in the folder img beside the bank, as in the data folder.
        const QString images = bankFile.absolutePath() + QStringLiteral("/img");
        const QString dir = QFileInfo(paper->dir).absoluteFilePath();
        // The claim lies beside the folder, in the folder that write creates it in.
        const QString parent = QFileInfo(dir).path();
        // Only write creates the parent folder; answers leaves it as it is.
        if (paper->action == QStringLiteral("write") && !QDir().mkpath(parent)) {
            throw FileError(QStringLiteral("cannot create folder"), parent);
        }
        // A folder whose examination runs (here or on another machine sharing it) is refused;
        // while this command writes, no examination can start in it either.
        const FolderClaim claim = FolderClaim::take(dir, QStringLiteral("quorvane-admin"));
        if (paper->action == QStringLiteral("write")) {
            writePaperFolder(*bank, paper->set, dir, images);
        } else {
            writePaperAnswers(*bank, paper->set, dir, images);
        }
    } catch (const FolderInUseError& error) {
        // The exception's text finishes the sentence "the folder DIR is ...".
        return fail(step + QStringLiteral("the folder ") + printableName(paper->dir) +
                    QStringLiteral(" is ") + printableName(QString::fromStdString(error.what())) +
                    QStringLiteral("; nothing was written"));
    } catch (const ExamFileError& error) {
        return fail(step + error.message());
    } catch (const BankError& error) {
        return fail(step + printableName(error.message()));
    } catch (const FileError& error) {
        return fail(step + printableName(error.message()));
    } catch (const DatabaseError& error) {
        return fail(step + printableName(QString::fromStdString(error.what())));
    }
    return 0;
}

}  // namespace qv::admin
