/*
 * Checks, for one set, the files that each item's exam plan and reference-answer plan would put
 * into the student folder. Items are walked in ascending item number. Every exam file is placed
 * before any answer file, in two maps keyed by the lower-cased file name. Each placed file is
 * checked against the program's own names, against earlier files of its pass with other content,
 * and, for answer files, against the finished exam map. Each clash becomes a BankFinding under the
 * record's key and the field the file is written from.
 */
#include "bank_check_files.h"

#include "exam/vocabulary.h"
#include "examfiles/file_plan.h"

namespace qv {
namespace {

class FolderPlan {
  public:
    FolderPlan(const std::map<int, const BankRecord*>& items, std::vector<BankFinding>& findings)
        : items_(items), findings_(findings) {}

    void run() {
        // All exam files go in before the first answer file, so an answer file is compared with
        // the exam files of every item, including items numbered after its own.
        for (const auto& [item, record] : items_) {
            for (const PlannedFile& file : examFilePlan(fieldsOf(*record), item))
                place(file, exam_, false);
        }
        for (const auto& [item, record] : items_) {
            for (const PlannedFile& file : answerFilePlan(fieldsOf(*record), item))
                place(file, answers_, true);
        }
    }

  private:
    using Placed = std::map<QString, PlannedFile>;

    // The lambda holds a reference to the record, so the returned FieldText may only be used while
    // that record lives; the caller's map outlives the whole run.
    static FieldText fieldsOf(const BankRecord& record) {
        return [&record](const QString& name) { return record.text(name); };
    }

    void place(const PlannedFile& file, Placed& written, bool answer) {
        const QString key = file.name.toLower();
        // An empty name is skipped here, so one bad name does not also show up as a clash.
        if (key.isEmpty()) return;  // reported with the name's own findings
        if (key == kTimeFileName) {
            report(file, QStringLiteral("is the program's time file, which it would overwrite"));
            return;
        }
        if (key == kBackupFolderName.toLower()) {
            report(file, QStringLiteral("is the name of the program's backup folder"));
            return;
        }
        // An answer file may share a name with an exam file if it writes the same content, or if
        // its replaces value equals that exam file's content, which is how an answer takes over
        // its own item's form or picture.
        if (answer) {
            const auto exam = exam_.find(key);
            if (exam != exam_.end() && exam->second.content != file.content &&
                exam->second.content != file.replaces) {
                report(file, QStringLiteral("overwrites the exam file item %1 writes from %2")
                                 .arg(exam->second.item)
                                 .arg(exam->second.fieldName));
            }
        }
        // written is exam_ or answers_, so exam files clash only with exam files and answer files
        // only with answer files; the exam check above covers the cross case.
        const auto earlier = written.find(key);
        if (earlier == written.end()) {
            written.insert({key, file});
        } else if (earlier->second.content != file.content) {
            // The earlier file stays on record, so one clash is reported once, not again by
            // every later file of that name.
            report(file, QStringLiteral("overwrites the file item %1 writes from %2%3")
                             .arg(earlier->second.item)
                             .arg(earlier->second.fieldName)
                             .arg(answer ? QStringLiteral(" in its reference answer") : QString()));
        }
    }

    void report(const PlannedFile& file, const QString& problem) {
        // The finding is filed under the record's key, looked up by the file's item number, not
        // under the item number itself.
        findings_.push_back(
            {QString::number(items_.at(file.item)->key), file.fieldName,
             QStringLiteral("file name \"") + file.name + QStringLiteral("\" ") + problem});
    }

    // Both are held by reference, so a FolderPlan must not outlive the caller's map and findings;
    // checkSetFiles uses a temporary for this reason.
    const std::map<int, const BankRecord*>& items_;
    std::vector<BankFinding>& findings_;
    Placed exam_;
    Placed answers_;
};

}  // namespace

void checkSetFiles(const std::map<int, const BankRecord*>& items,
                   std::vector<BankFinding>& findings) {
    FolderPlan(items, findings).run();
}

}  // namespace qv
