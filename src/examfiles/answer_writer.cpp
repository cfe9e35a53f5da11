/*
 * Writes the answer files of one item into the student folder from its bank record.
 * writeAnswerFiles runs four steps in a fixed order on one ItemFiles and then closes it. The steps
 * are the answer form with, where answerWritesProject allows, its project file; the expected
 * output; a further named answer file; and an answer picture copied from the image folder. Steps
 * whose field holds nothing return early.
 */
#include "answer_writer.h"

#include "exam/vocabulary.h"
#include "file_plan.h"
#include "item_files.h"
#include "platform/text_rules.h"
#include "project_text.h"

namespace qv {
namespace {

void writeFormAndProject(const ExamFilesContext& context, const ItemFiles& files) {
    const QString code = files.field(field::kProject);
    files.writeText(context.student, formFileName(files.item(), code),
                    formText(files.field(field::kAnswerForm)), field::kAnswerForm);
    // The form is written either way; whether the project file follows depends on both the project
    // code and the exam form field.
    if (!answerWritesProject(code, files.field(field::kForm))) return;
    files.writeText(
        context.student, projectFileName(files.item()),
        projectFileText(ProjectVariant::Answer, files.item(), code, files.field(field::kModule)),
        field::kProject);
}

void writeExpectedOutput(const ExamFilesContext& context, const ItemFiles& files) {
    if (files.isNothing(field::kOutput)) return;
    const QString name = files.cutName(trimSpaces(files.field(field::kOutput)), field::kOutput);
    const QString other = files.field(field::kOtherAnswer);
    // Only the text before the first '#' is written: "12 34#note" gives "12 34"; without a '#' the
    // whole field is written.
    const qsizetype hash = other.indexOf(QChar('#'));
    files.writeText(context.student, name, hash < 0 ? other : other.left(hash), field::kOutput);
}

void writeFurtherAnswer(const ExamFilesContext& context, const ItemFiles& files) {
    const QString other = files.field(field::kOtherAnswer);
    if (!hasFurtherAnswer(other)) return;
    const NamedFile answer = namedFileSplit(other);
    // A further answer whose name line has no line end is refused before any name is cut or file
    // written.
    if (!answer.hasName) {
        files.fail(field::kOtherAnswer, QString(), ExamFileProblem::NameWithoutLineEnd);
    }
    const QString name = files.cutName(trimSpaces(answer.name), field::kOtherAnswer);
    files.writeText(context.student, name, withoutLeadingSpaces(answer.content),
                    field::kOtherAnswer);
}

void copyAnswerPicture(const ExamFilesContext& context, const ItemFiles& files) {
    const QString other = trimSpaces(files.field(field::kOtherAnswer));
    if (!hasAnswerPicture(other)) return;
    // The first three characters are skipped before the rest is split into source and destination.
    const PictureCopy picture = splitPicture(files, trimSpaces(other.mid(3)), field::kOtherAnswer);
    files.copy(context.images, picture.source, context.student, picture.destination,
               field::kOtherAnswer);
}

}  // namespace

void writeAnswerFiles(const ExamFilesContext& context, int16_t item) {
    ItemFiles files(context, item);
    writeFormAndProject(context, files);
    writeExpectedOutput(context, files);
    writeFurtherAnswer(context, files);
    copyAnswerPicture(context, files);
    files.close();
}

}  // namespace qv
