#include "grader.h"

#include "exam/bank_fields.h"
#include "exam/bank_limits.h"
#include "grading/design_search.h"
#include "grading/file_lines.h"
#include "grading/grade_notes.h"
#include "grading/student_files.h"
#include "platform/text_rules.h"

#include <algorithm>

namespace qv {

void Grader::PingFrm(int16_t Item) {
    const std::size_t index = itemIndex(Item);
    const QString fileName = formFileName(Item, ItemRecord.text(field::kProject));
    QString& notes = notesOf(Item);
    const StudentFile file = readStudentFile(context_.studentHostDir, fileName, kFormFileLimit);
    switch (file.status) {
        case StudentFileStatus::Read:
            break;
        case StudentFileStatus::Missing:
            // Without the form the item is not done at all, so an output share goes too.
            notes += missingFormNote(fileName);
            ItemScore[index] = 0;
            return;
        case StudentFileStatus::TooLarge:
            notes += oversizedFileNote(fileName, kFormFileLimit);
            return;
        case StudentFileStatus::Unreadable:
            notes += unreadableFileNote(fileName);
            return;
    }
    const QString data = ItemRecord.text(field::kCheckData);
    // Every segment is one search through the form: data beyond the bank's limits would make
    // grading take without bound.
    if (!checkDataWithinLimits(data)) {
        notes += oversizedCheckDataNote();
        return;
    }
    FileText = lowerText(joinAnsiLines(file.bytes));
    const DesignMatch match = matchCheckData(FileText, lowerText(data));
    for (const QString& segment : match.missed) notes += designMissNote(fileName, segment);
    const double sum =
        ItemScore[index] + static_cast<double>(ItemMax[index]) * match.matched / match.runCounter;
    // Segments ended by "#" count in matched but not in the run counter, so the share can
    // exceed what the item is worth; the report shows the maximum beside the points.
    const long long capped = std::min<long long>(roundHalfEven(sum), kItemMaxAtLoad[index]);
    ItemScore[index] = static_cast<int16_t>(capped);
}

}  // namespace qv
