/*
 * Derives, from a record's field texts alone and without touching the disk, the list of files each
 * writer will put into the student folder for one item. examFilePlan and answerFilePlan use the
 * same emptiness tests as the writers. Each entry carries a content key, so entries with equal
 * keys may share a name, and answer entries carry a replaces key naming the exam entry they
 * supersede.
 */
#include "file_plan.h"

#include "exam/bank_fields.h"
#include "exam/vocabulary.h"
#include "platform/text_rules.h"

namespace qv {
namespace {

QString tagged(const char* what, int item) {
    // For example tagged("form", 3) gives "form 3", the same key answerFilePlan puts into
    // replaces.
    return QString::fromLatin1(what) + u' ' + QString::number(item);
}

// The destination of a picture value "source/destination", and its content.
void addPicture(std::vector<PlannedFile>& out, const QString& value, int item,
                const QString& fieldName) {
    const qsizetype slash = value.indexOf(u'/');
    // Without a slash the planner adds nothing and reports nothing.
    if (slash < 0) return;
    // The content names the lowered source, so "A.bmp/x.bmp" and "a.bmp/x.bmp" count as one
    // content.
    out.push_back({value.mid(slash + 1), item, fieldName,
                   QStringLiteral("picture ") + value.left(slash).toLower()});
}

}  // namespace

bool isNothingText(const QString& value) {
    // " 0 " counts as nothing here, but not in isNothingAsStoredText below, which compares the
    // text untrimmed.
    return value.isEmpty() || trimSpaces(value) == u"0";
}

bool isNothingAsStoredText(const QString& value) {
    return value.isEmpty() || value == u"0";
}

bool answerWritesProject(const QString& projectCode, const QString& storedForm) {
    return isTwoFormCode(projectCode) || isNothingAsStoredText(storedForm);
}

bool hasFurtherAnswer(const QString& otherAnswer) {
    return trimSpaces(otherAnswer).contains(QStringLiteral(".frm"));
}

bool hasAnswerPicture(const QString& otherAnswer) {
    return trimSpaces(otherAnswer).startsWith(QStringLiteral("pic"));  // "Pic" is no picture
}

std::vector<PlannedFile> examFilePlan(const FieldText& field, int item) {
    std::vector<PlannedFile> files;
    // Form and project are planned together, and only when the stored form field is neither empty
    // nor exactly "0".
    if (!isNothingAsStoredText(field(field::kForm))) {
        files.push_back(
            {formFileName(item, field(field::kProject)), item, field::kForm, tagged("form", item)});
        files.push_back({projectFileName(item), item, field::kProject, tagged("project", item)});
    }
    if (const QString module = field(field::kModule); !isNothingText(module)) {
        const QString name = trimSpaces(lowerText(module));
        files.push_back(
            {extensionCut(name), item, field::kModule, QStringLiteral("module ") + name});
    }
    if (const QString data = field(field::kData); !isNothingText(data)) {
        const QString name = trimSpaces(data);
        // The traffic light data value expands into one entry per icon instead of a file of its
        // own name.
        if (name == kTrafficLightData) {
            for (const QString& icon : kTrafficLightIcons) {
                files.push_back({icon, item, field::kData, QStringLiteral("icon ") + icon});
            }
        } else {
            files.push_back(
                {extensionCut(name), item, field::kData, QStringLiteral("data ") + name});
        }
    }
    if (const QString other = field(field::kOther); !isNothingText(other)) {
        const NamedFile named = namedFileSplit(other);
        // An other field that yields no file name plans no file.
        if (named.hasName) {
            files.push_back(
                {extensionCut(trimSpaces(named.name)), item, field::kOther, tagged("other", item)});
        }
    }
    if (const QString picture = field(field::kPicture); !isNothingText(picture))
        addPicture(files, trimSpaces(picture), item, field::kPicture);
    return files;
}

std::vector<PlannedFile> answerFilePlan(const FieldText& field, int item) {
    std::vector<PlannedFile> files;
    const QString code = field(field::kProject);
    // The answer form is always planned, whatever the form field holds, and replaces the exam form
    // of the same item.
    files.push_back({formFileName(item, code), item, field::kAnswerForm,
                     tagged("answer form", item), tagged("form", item)});
    if (answerWritesProject(code, field(field::kForm))) {
        files.push_back({projectFileName(item), item, field::kProject,
                         tagged("answer project", item), tagged("project", item)});
    }
    if (const QString output = field(field::kOutput); !isNothingText(output)) {
        files.push_back(
            {extensionCut(trimSpaces(output)), item, field::kOutput, tagged("output", item)});
    }
    const QString expected = field(field::kOtherAnswer);
    if (hasFurtherAnswer(expected)) {
        const NamedFile further = namedFileSplit(expected);
        if (further.hasName) {
            files.push_back({extensionCut(trimSpaces(further.name)), item, field::kOtherAnswer,
                             tagged("answer other", item), tagged("other", item)});
        }
    }
    if (hasAnswerPicture(expected)) {
        // mid(3) drops the leading "pic" before the rest is trimmed and split as
        // "source/destination".
        addPicture(files, trimSpaces(trimSpaces(expected).mid(3)), item, field::kOtherAnswer);
    }
    return files;
}

}  // namespace qv
