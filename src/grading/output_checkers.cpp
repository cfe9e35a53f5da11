#include "grader.h"

#include "exam/bank_fields.h"
#include "grading/file_lines.h"
#include "grading/grade_notes.h"
#include "grading/output_match.h"
#include "grading/student_files.h"
#include "platform/text_rules.h"

namespace qv {
namespace {

// ItemMax × 3 ÷ 5: the output share.
double outputShare(int16_t itemMax) {
    return product16(itemMax, 3) / 5.0;
}

}  // namespace

std::optional<QByteArray> Grader::readOutputFile(int16_t item) {
    const QString outputName = ItemRecord.text(field::kOutput);
    StudentFile file = readStudentFile(context_.studentHostDir, outputName);
    switch (file.status) {
        case StudentFileStatus::Read:
            return std::move(file.bytes);
        case StudentFileStatus::Missing:
            notesOf(item) += missingOutputNote(outputName);
            break;
        case StudentFileStatus::TooLarge:
            notesOf(item) += oversizedFileNote(outputName, kStudentFileLimit);
            break;
        case StudentFileStatus::Unreadable:
            notesOf(item) += unreadableFileNote(outputName);
            break;
    }
    ItemScore[itemIndex(item)] = 0;
    return std::nullopt;
}

void Grader::lowerMaximum(int16_t item) {
    const std::size_t index = itemIndex(item);
    ItemMax[index] = static_cast<int16_t>(roundHalfEven(product16(ItemMax[index], 2) / 5.0));
}

void Grader::PingOutSingle(int16_t Item) {
    const std::size_t index = itemIndex(Item);
    if (const std::optional<QByteArray> bytes = readOutputFile(Item)) {
        FileText = joinAnsiLines(*bytes);
        if (singleResultMatches(FileText, ItemRecord.text(field::kOtherAnswer))) {
            ItemScore[index] = static_cast<int16_t>(roundHalfEven(outputShare(ItemMax[index])));
        } else {
            notesOf(Item) += wrongSingleResultNote(ItemRecord.text(field::kOutput));
        }
    }
    lowerMaximum(Item);
}

void Grader::PingOutMulti(int16_t Item) {
    const std::size_t index = itemIndex(Item);
    if (const std::optional<QByteArray> bytes = readOutputFile(Item)) {
        const QStringList expected = expectedLines(ItemRecord.text(field::kOtherAnswer));
        const QStringList output = firstAnsiLines(*bytes, expected.size());
        const double total = multiResultCredit(expected, output, ItemMax[index]);
        ItemScore[index] = static_cast<int16_t>(roundHalfEven(total));
        const double share = outputShare(ItemMax[index]);
        if (share > ItemScore[index]) {
            notesOf(Item) += wrongMultiResultNote(ItemRecord.text(field::kOutput));
        } else {
            ItemScore[index] = static_cast<int16_t>(roundHalfEven(share));
        }
    }
    lowerMaximum(Item);
}

}  // namespace qv
