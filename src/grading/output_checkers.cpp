/*
 * Holds Grader's two output checkers and their helpers. Each checker reads the output file through
 * readOutputFile, which writes the note and a zero score on failure. It then sets ItemScore from
 * the share earned, calls lowerMaximum to cut ItemMax to two fifths for the design checker, and
 * only then fills the detail. outputShare must read ItemMax before lowerMaximum changes it.
 */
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
    // Example: ItemMax 20 gives 60 / 5 = 12.0, and 7 gives 21 / 5 = 4.2.
    return product16(itemMax, 3) / 5.0;
}

}  // namespace

StudentFile Grader::readOutputFile(int16_t item) {
    const QString outputName = ItemRecord.text(field::kOutput);
    StudentFile file = readStudentFile(context_.studentHostDir, outputName);
    // Read returns before the score is zeroed; each failing status adds its own note.
    switch (file.status) {
        case StudentFileStatus::Read:
            return file;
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
    return file;
}

OutputDetail* Grader::outputDetail(int16_t item, OutputKind kind, StudentFileStatus file) {
    ItemDetail* detail = detailOf(item);
    if (detail == nullptr) return nullptr;
    // emplace replaces any output detail the item already had.
    OutputDetail& output = detail->output.emplace();
    output.kind = kind;
    output.fileName = ItemRecord.text(field::kOutput);
    output.file = file;
    return &output;
}

void Grader::lowerMaximum(int16_t item) {
    const std::size_t index = itemIndex(item);
    // Example: 20 becomes 40 / 5 = 8, and 7 becomes 14 / 5 = 2.8, which rounds to 3. A fifth of an
    // even number never ends in .5, so the half-even rule never decides here.
    ItemMax[index] = static_cast<int16_t>(roundHalfEven(product16(ItemMax[index], 2) / 5.0));
}

void Grader::PingOutSingle(int16_t Item) {
    const std::size_t index = itemIndex(Item);
    const StudentFile file = readOutputFile(Item);
    bool matched = false;
    if (file.status == StudentFileStatus::Read) {
        // The whole file is compared as one text with its line ends dropped; FileText keeps it for
        // later use by the Grader.
        FileText = joinAnsiLines(file.bytes);
        matched = singleResultMatches(FileText, ItemRecord.text(field::kOtherAnswer));
        if (matched) {
            // Example: ItemMax 10 earns 6, and ItemMax 7 earns 4.2, rounded to 4.
            ItemScore[index] = static_cast<int16_t>(roundHalfEven(outputShare(ItemMax[index])));
        } else {
            notesOf(Item) += wrongSingleResultNote(ItemRecord.text(field::kOutput));
        }
    }
    lowerMaximum(Item);
    if (OutputDetail* detail = outputDetail(Item, OutputKind::Single, file.status)) {
        if (file.status == StudentFileStatus::Read) {
            detail->got = detailExcerpt(trimSpaces(FileText));
        }
        // Accepted results are listed even when the file was not read, so the student sees what
        // was wanted.
        for (const QString& result : acceptedResults(ItemRecord.text(field::kOtherAnswer))) {
            detail->accepted.append(detailExcerpt(result));
        }
        detail->matched = matched;
    }
}

void Grader::PingOutMulti(int16_t Item) {
    const std::size_t index = itemIndex(Item);
    const StudentFile file = readOutputFile(Item);
    QStringList output;
    if (file.status == StudentFileStatus::Read) {
        const QStringList expected = expectedLines(ItemRecord.text(field::kOtherAnswer));
        // Only as many lines as are expected are decoded, however long the file is.
        output = firstAnsiLines(file.bytes, expected.size());
        const double total = multiResultCredit(expected, output, ItemMax[index]);
        ItemScore[index] = static_cast<int16_t>(roundHalfEven(total));
        const double share = outputShare(ItemMax[index]);
        // When the rounded credit is below the full share, the note is added and the partial score
        // stays. Otherwise the score becomes the rounded share. Example: ItemMax 10 with 3
        // expected lines and 2 matching gives 4.0 against a share of 6, so the note is added and
        // the score is 4. With all 3 matching, the score is 6.
        if (share > ItemScore[index]) {
            notesOf(Item) += wrongMultiResultNote(ItemRecord.text(field::kOutput));
        } else {
            ItemScore[index] = static_cast<int16_t>(roundHalfEven(share));
        }
    }
    lowerMaximum(Item);
    if (OutputDetail* detail = outputDetail(Item, OutputKind::Multi, file.status)) {
        // When the file was not read, output is empty, so every row shows as absent.
        const QStringList expected = expectedLines(ItemRecord.text(field::kOtherAnswer));
        detail->lines = outputLineDetails(expected, output);
        // Without a file nothing was compared, not even an empty last line.
        if (file.status != StudentFileStatus::Read) {
            for (OutputLine& line : detail->lines) line.matched = false;
        }
    }
}

}  // namespace qv
