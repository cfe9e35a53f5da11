#include "grader.h"

#include "exam/bank_fields.h"
#include "exam/bank_limits.h"
#include "grading/design_detail.h"
#include "grading/design_search.h"
#include "grading/file_lines.h"
#include "grading/grade_notes.h"
#include "grading/student_files.h"
#include "platform/text_rules.h"

#include <algorithm>

namespace qv {

DesignDetail* Grader::designDetail(int16_t item, const QString& fileName, StudentFileStatus file) {
    ItemDetail* detail = detailOf(item);
    if (detail == nullptr) return nullptr;
    DesignDetail& design = detail->design.emplace();
    design.fileName = fileName;
    design.file = file;
    return &design;
}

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
            designDetail(Item, fileName, file.status);
            return;
        case StudentFileStatus::TooLarge:
            notes += oversizedFileNote(fileName, kFormFileLimit);
            designDetail(Item, fileName, file.status);
            return;
        case StudentFileStatus::Unreadable:
            notes += unreadableFileNote(fileName);
            designDetail(Item, fileName, file.status);
            return;
    }
    const QString data = ItemRecord.text(field::kCheckData);
    // Every segment is one search through the form: data beyond the bank's limits would make
    // grading take without bound.
    if (!checkDataWithinLimits(data)) {
        notes += oversizedCheckDataNote();
        if (DesignDetail* detail = designDetail(Item, fileName, file.status)) {
            detail->checkDataRefused = true;
        }
        return;
    }
    const bool traced = detailOf(Item) != nullptr;
    QList<qsizetype> lineEnds;
    const QString joined = joinAnsiLines(file.bytes, traced ? &lineEnds : nullptr);
    FileText = lowerText(joined);
    QList<SegmentSearch> searches;
    const DesignMatch match =
        matchCheckData(FileText, lowerText(data), traced ? &searches : nullptr);
    for (const QString& segment : match.missed) notes += designMissNote(fileName, segment);
    const double sum =
        ItemScore[index] + static_cast<double>(ItemMax[index]) * match.matched / match.runCounter;
    // Segments ended by "#" count in matched but not in the run counter, so the share can
    // exceed what the item is worth; the report shows the maximum beside the points.
    const long long capped = std::min<long long>(roundHalfEven(sum), kItemMaxAtLoad[index]);
    ItemScore[index] = static_cast<int16_t>(capped);
    if (DesignDetail* detail = designDetail(Item, fileName, file.status)) {
        detail->matched = match.matched;
        detail->runCounter = match.runCounter;
        detail->segments = describeSegments(joined, lineEnds, FileText, searches);
    }
}

}  // namespace qv
