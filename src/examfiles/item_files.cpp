/*
 * Carries out the single file steps of one item of the drawn set. The constructor fetches the
 * record once, and field, cutName, writeBytes, copy and the other steps turn any failure into an
 * ExamFileError through fail, which adds the set and the item. Every write first checks the name
 * with fileNameProblem, then writes through a confined path of the target folder. A copy reads its
 * source through the plain host path with a size cap, then writes like any other file.
 */
#include "item_files.h"

#include "exam/question_bank.h"
#include "file_plan.h"
#include "platform/ansi_file.h"
#include "platform/confined_files.h"
#include "platform/file_error.h"
#include "platform/file_names.h"
#include "platform/regular_file.h"
#include "platform/text_rules.h"
#include "project_text.h"

namespace qv {
namespace {

// Pictures and icons are small; a source beyond this is not one.
constexpr qint64 kCopySourceLimit = 64 * 1024 * 1024;

RecordSet queryRecord(const ExamFilesContext& context, int16_t item) {
    // int16_t is promoted to int, so the product cannot overflow: set 12 item 3 gives 1203, while
    // set 400 item 1 gives 40001 and is refused before the bank sees it.
    const int key = context.setNo * 100 + item;
    if (key > INT16_MAX || key < INT16_MIN) {
        throw ExamFileError(context.setNo, item, kKeyField, QString(),
                            ExamFileProblem::KeyOutOfRange, QString::number(key));
    }
    try {
        return queryItem(context.bank, key);
    } catch (const BankError& error) {
        throw ExamFileError(context.setNo, item, kKeyField, QString(), ExamFileProblem::BankRead,
                            error.message());
    } catch (const DatabaseError& error) {
        throw ExamFileError(context.setNo, item, kKeyField, QString(), ExamFileProblem::BankRead,
                            QString::fromStdString(error.what()));
    }
}

ExamFileProblem problemOf(const FileError& error) {
    switch (error.problem()) {
        case FileProblem::Link:
            return ExamFileProblem::Link;
        case FileProblem::NotAFile:
            return ExamFileProblem::NotAFile;
        case FileProblem::Failed:
        case FileProblem::NotInside:
        case FileProblem::TooLarge:
            // Every other file problem, including a path outside the root or a file too large, is
            // reported as CannotWrite.
            break;
    }
    return ExamFileProblem::CannotWrite;
}

}  // namespace

ItemFiles::ItemFiles(const ExamFilesContext& context, int16_t item)
    : context_(context), item_(item), record_(queryRecord(context, item)) {}

QString ItemFiles::field(const QString& name) const {
    try {
        return record_.text(name);
    } catch (const DatabaseError& error) {
        // fail never returns, so no value is needed after the catch.
        fail(name, QString(), ExamFileProblem::BankRead, QString::fromStdString(error.what()));
    }
}

bool ItemFiles::isNothing(const QString& name) const {
    return isNothingText(field(name));
}

bool ItemFiles::isNothingAsStored(const QString& name) const {
    return isNothingAsStoredText(field(name));
}

QString ItemFiles::cutName(const QString& name, const QString& fieldName) const {
    if (name.isEmpty()) fail(fieldName, QString(), ExamFileProblem::NameEmpty);
    // An empty name and a name without a dot fail with different problems; only a name with a dot
    // reaches extensionCut.
    if (!name.contains(QChar('.'))) fail(fieldName, name, ExamFileProblem::NameWithoutDot);
    return extensionCut(name);
}

void ItemFiles::requireSafeName(const QString& name, const ExamFolder& folder,
                                const QString& fieldName) const {
    if (fileNameProblem(name) != NameProblem::None) {
        // The error path uses the shown form, so the message names the folder as the user knows
        // it.
        fail(fieldName, folder.shownFile(name), ExamFileProblem::UnsafeName, name);
    }
}

void ItemFiles::writeText(const ExamFolder& folder, const QString& name, const QString& text,
                          const QString& fieldName) const {
    writeBytes(folder, name, ansiTextBytes(text), fieldName);
}

void ItemFiles::writeBytes(const ExamFolder& folder, const QString& name, const QByteArray& bytes,
                           const QString& fieldName) const {
    requireSafeName(name, folder, fieldName);
    try {
        // confinedFile itself may throw FileError for a name outside the root, and this catch
        // turns that into an ExamFileError as well.
        replaceConfinedFile(folder.confinedFile(name), bytes, false);
    } catch (const FileError& error) {
        fail(fieldName, folder.shownFile(name), problemOf(error));
    }
}

void ItemFiles::copy(const ExamFolder& from, const QString& fromName, const ExamFolder& to,
                     const QString& toName, const QString& fieldName) const {
    requireSafeName(fromName, from, fieldName);
    requireSafeName(toName, to, fieldName);
    // The source may be reached through a link (it is only read), but a pipe or a device is
    // never waited on.
    FileRead source = readRegularFile(from.hostFile(fromName), kCopySourceLimit);
    // Any status other than Read, whatever its cause, is reported as a missing source.
    if (source.status != ReadStatus::Read) {
        fail(fieldName, from.shownFile(fromName), ExamFileProblem::SourceMissing);
    }
    // The bytes go through writeBytes, so the destination gets the same name check and confinement
    // as a written text.
    writeBytes(to, toName, source.bytes, fieldName);
}

void ItemFiles::fail(const QString& fieldName, const QString& path, ExamFileProblem problem,
                     const QString& detail) const {
    throw ExamFileError(context_.setNo, item_, fieldName, path, problem, detail);
}

PictureCopy splitPicture(const ItemFiles& files, const QString& value, const QString& fieldName) {
    const qsizetype slash = value.indexOf(QChar('/'));
    if (slash < 0) {
        // Unlike the planner, which skips such a value silently, a picture value without a slash
        // is an error here.
        files.fail(fieldName, value, ExamFileProblem::PictureWithoutSlash);
    }
    return {value.left(slash), value.mid(slash + 1)};
}

QString withoutLeadingSpaces(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QChar(' ')) ++start;
    return text.mid(start);
}

QString formText(const QString& fieldText) {
    // Only one leading line feed is dropped: "\n\nx" becomes "\nx".
    return fieldText.startsWith(QChar('\n')) ? fieldText.mid(1) : fieldText;
}

}  // namespace qv
