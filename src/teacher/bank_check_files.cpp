#include "bank_check_files.h"

#include "exam/bank_fields.h"
#include "exam/vocabulary.h"
#include "platform/text_rules.h"

#include <QStringList>

namespace qv {
namespace {

// One file a writer puts into the student folder. `content` names what decides its bytes: two
// files of one content may overwrite each other harmlessly (one module or data file used by two
// items), and a reference answer `replaces` the exam file of that content.
struct PlannedFile {
    QString name;
    int item = 0;
    QString fieldName;
    QString content;
    QString replaces = {};
};

bool isNothing(const BankRecord& r, const QString& field) {
    return r.isNull(field) || r.text(field).isEmpty() || trimSpaces(r.text(field)) == u"0";
}

QString tagged(const char* what, int item) {
    return QString::fromLatin1(what) + u' ' + QString::number(item);
}

// The destination of a picture value "source/destination", and its content.
void addPicture(std::vector<PlannedFile>& out, const QString& value, int item,
                const QString& fieldName) {
    const qsizetype slash = value.indexOf(u'/');
    if (slash < 0) return;
    out.push_back({value.mid(slash + 1), item, fieldName,
                   QStringLiteral("picture ") + value.left(slash).toLower()});
}

std::vector<PlannedFile> examFiles(const BankRecord& r, int item) {
    std::vector<PlannedFile> files;
    const QString stored = r.text(field::kForm);
    if (!stored.isEmpty() && stored != u"0") {
        files.push_back({formFileName(item, r.text(field::kProject)), item, field::kForm,
                         tagged("form", item)});
        files.push_back({projectFileName(item), item, field::kProject, tagged("project", item)});
    }
    if (!isNothing(r, field::kModule)) {
        const QString name = trimSpaces(lowerText(r.text(field::kModule)));
        files.push_back(
            {extensionCut(name), item, field::kModule, QStringLiteral("module ") + name});
    }
    if (!isNothing(r, field::kData)) {
        const QString name = trimSpaces(r.text(field::kData));
        if (name == kTrafficLightData) {
            for (const QString& icon : kTrafficLightIcons) {
                files.push_back({icon, item, field::kData, QStringLiteral("icon ") + icon});
            }
        } else {
            files.push_back(
                {extensionCut(name), item, field::kData, QStringLiteral("data ") + name});
        }
    }
    if (!isNothing(r, field::kOther)) {
        const NamedFile other = namedFileSplit(r.text(field::kOther));
        if (other.hasName) {
            files.push_back(
                {extensionCut(trimSpaces(other.name)), item, field::kOther, tagged("other", item)});
        }
    }
    if (!isNothing(r, field::kPicture))
        addPicture(files, trimSpaces(r.text(field::kPicture)), item, field::kPicture);
    return files;
}

std::vector<PlannedFile> answerFiles(const BankRecord& r, int item) {
    std::vector<PlannedFile> files;
    files.push_back({formFileName(item, r.text(field::kProject)), item, field::kAnswerForm,
                     tagged("answer form", item), tagged("form", item)});
    const QString stored = r.text(field::kForm);
    if (isTwoFormCode(r.text(field::kProject)) || stored.isEmpty() || stored == u"0") {
        files.push_back({projectFileName(item), item, field::kProject,
                         tagged("answer project", item), tagged("project", item)});
    }
    if (!isNothing(r, field::kOutput)) {
        files.push_back({extensionCut(trimSpaces(r.text(field::kOutput))), item, field::kOutput,
                         tagged("output", item)});
    }
    const QString expected = r.text(field::kOtherAnswer);
    const QString trimmed = trimSpaces(expected);
    if (trimmed.contains(QStringLiteral(".frm"))) {
        const NamedFile further = namedFileSplit(expected);
        if (further.hasName) {
            files.push_back({extensionCut(trimSpaces(further.name)), item, field::kOtherAnswer,
                             tagged("answer other", item), tagged("other", item)});
        }
    }
    if (trimmed.startsWith(QStringLiteral("pic"))) {
        addPicture(files, trimSpaces(trimmed.mid(3)), item, field::kOtherAnswer);
    }
    return files;
}

class FolderPlan {
  public:
    FolderPlan(const std::map<int, const BankRecord*>& items, std::vector<BankFinding>& findings)
        : items_(items), findings_(findings) {}

    void run() {
        for (const auto& [item, record] : items_) {
            for (const PlannedFile& file : examFiles(*record, item)) place(file, exam_, false);
        }
        for (const auto& [item, record] : items_) {
            for (const PlannedFile& file : answerFiles(*record, item)) place(file, answers_, true);
        }
    }

  private:
    using Placed = std::map<QString, PlannedFile>;

    void place(const PlannedFile& file, Placed& written, bool answer) {
        const QString key = file.name.toLower();
        if (key.isEmpty()) return;  // reported with the name's own findings
        if (key == kTimeFileName) {
            report(file, QStringLiteral("is the program's time file, which it would overwrite"));
            return;
        }
        if (key == kBackupFolderName.toLower()) {
            report(file, QStringLiteral("is the name of the program's backup folder"));
            return;
        }
        if (answer) {
            const auto exam = exam_.find(key);
            if (exam != exam_.end() && exam->second.content != file.content &&
                exam->second.content != file.replaces) {
                report(file, QStringLiteral("overwrites the exam file item %1 writes from %2")
                                 .arg(exam->second.item)
                                 .arg(exam->second.fieldName));
            }
        }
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
        findings_.push_back(
            {QString::number(items_.at(file.item)->key), file.fieldName,
             QStringLiteral("file name \"") + file.name + QStringLiteral("\" ") + problem});
    }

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
