/*
 * Writes the examination files of one item into both the student folder and its backup folder.
 * writeExamFiles runs five steps in a fixed order on one ItemFiles and then closes it: form and
 * project, module, data or traffic-light icons, a named other file, and a picture. Each step
 * returns early when its field holds nothing. A step either writes into the student folder and
 * then copies that file to the backup, or copies an image-folder source to both.
 */
#include "exam_file_writer.h"

#include "builtin_texts.h"
#include "exam/vocabulary.h"
#include "item_files.h"
#include "platform/text_rules.h"
#include "project_text.h"

#include <QStringList>

namespace qv {
namespace {

void writeFormAndProject(const ExamFilesContext& context, const ItemFiles& files) {
    // The check is on the field as stored, unlike the other steps, which use isNothing.
    if (files.isNothingAsStored(field::kForm)) return;
    const QString code = files.field(field::kProject);
    const QString formName = formFileName(files.item(), code);
    files.writeText(context.student, formName, formText(files.field(field::kForm)), field::kForm);
    files.copy(context.student, formName, context.backup, formName, field::kForm);

    const QString projectName = projectFileName(files.item());
    // The exam variant of the project text is built without the module field, unlike the answer
    // writer's.
    files.writeText(context.student, projectName,
                    projectFileText(ProjectVariant::Exam, files.item(), code), field::kProject);
    files.copy(context.student, projectName, context.backup, projectName, field::kProject);
}

// A built-in text under a name from the bank: the student file gets the cut name, the backup
// copy the name itself (the same for every well-formed name).
void writeNamedText(const ExamFilesContext& context, const ItemFiles& files, const QString& name,
                    const QString& text, const QString& fieldName) {
    const QString studentName = files.cutName(name, fieldName);
    // Both names are checked before anything is written, so a bad backup name fails the step
    // before the student file exists.
    files.requireSafeName(studentName, context.student, fieldName);
    files.requireSafeName(name, context.backup, fieldName);
    files.writeText(context.student, studentName, text, fieldName);
    files.copy(context.student, studentName, context.backup, name, fieldName);
}

void writeModule(const ExamFilesContext& context, const ItemFiles& files) {
    if (files.isNothing(field::kModule)) return;
    // The module name is lower-cased and trimmed, and that one name both picks the built-in text
    // and names the backup copy.
    const QString name = trimSpaces(lowerText(files.field(field::kModule)));
    writeNamedText(context, files, name, moduleText(name), field::kModule);
}

void writeDataOrIcons(const ExamFilesContext& context, const ItemFiles& files) {
    if (files.isNothing(field::kData)) return;
    const QString name = trimSpaces(files.field(field::kData));
    // Only the exact text 红绿灯 after trimming switches to copying the four traffic-light icons; any
    // other name gets a built-in data text.
    if (name != kTrafficLightData) {
        writeNamedText(context, files, name, dataText(name), field::kData);
        return;
    }
    for (const QString& icon : kTrafficLightIcons) {
        files.copy(context.images, icon, context.student, icon, field::kData);
        files.copy(context.images, icon, context.backup, icon, field::kData);
    }
}

void writeOtherFile(const ExamFilesContext& context, const ItemFiles& files) {
    if (files.isNothing(field::kOther)) return;
    const NamedFile other = namedFileSplit(files.field(field::kOther));
    if (!other.hasName) {
        files.fail(field::kOther, QString(), ExamFileProblem::NameWithoutLineEnd);
    }
    // The student name is cut after trimming, and the backup name is trimmed after cutting; both
    // are checked before writing.
    const QString studentName = files.cutName(trimSpaces(other.name), field::kOther);
    const QString backupName = trimSpaces(files.cutName(other.name, field::kOther));
    files.requireSafeName(studentName, context.student, field::kOther);
    files.requireSafeName(backupName, context.backup, field::kOther);
    files.writeText(context.student, studentName, withoutLeadingSpaces(other.content),
                    field::kOther);
    files.copy(context.student, studentName, context.backup, backupName, field::kOther);
}

void copyPicture(const ExamFilesContext& context, const ItemFiles& files) {
    if (files.isNothing(field::kPicture)) return;
    const PictureCopy picture =
        splitPicture(files, trimSpaces(files.field(field::kPicture)), field::kPicture);
    // The backup destination is checked before the first copy, so an unusable backup name stops
    // this step before the student folder gets the picture.
    files.requireSafeName(picture.destination, context.backup, field::kPicture);
    files.copy(context.images, picture.source, context.student, picture.destination,
               field::kPicture);
    files.copy(context.images, picture.source, context.backup, picture.destination,
               field::kPicture);
}

}  // namespace

void writeExamFiles(const ExamFilesContext& context, int16_t item) {
    ItemFiles files(context, item);
    writeFormAndProject(context, files);
    writeModule(context, files);
    writeDataOrIcons(context, files);
    writeOtherFile(context, files);
    copyPicture(context, files);
    files.close();
}

}  // namespace qv
