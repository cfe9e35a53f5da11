/*
 * Checks a list of bank records and collects every problem as a finding. checkBank reports an
 * empty bank or missing fields, validates the keys through checkKeys, which also groups the
 * records into sets, runs a Checker over each record and then checks each set's files. Checker
 * keeps a pointer to the record under check, set by record() and read by every private check, and
 * appends findings to the caller's vector. The findings are finally stable-sorted by numeric key,
 * so each record's findings keep the order in which they were found.
 */
#include "bank_check.h"

#include "bank_check_files.h"
#include "bank_check_keys.h"
#include "exam/bank_fields.h"
#include "exam/bank_limits.h"
#include "exam/vocabulary.h"
#include "platform/file_names.h"
#include "platform/paths.h"
#include "platform/text_rules.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdint>

namespace qv {
namespace {

// Control characters are spelled out, so every finding stays one line.
QString quoted(const QString& text) {
    return u'"' + printableName(text) + u'"';
}

// The text before the first line feed, as the writers take a file name from a field.
QString nameLine(const QString& text) {
    // Without a line feed, left(-1) returns the whole text. A trailing CR is dropped and spaces
    // are trimmed, so "a.frm\r\nrest" gives "a.frm".
    QString name = text.left(text.indexOf(u'\n'));
    if (name.endsWith(u'\r')) name.chop(1);
    return trimSpaces(name);
}

// The number of expected lines, as the several-lines output checker splits them.
int expectedLineCount(const QString& expected) {
    // Starts at 1 and adds one each time a run of non-break characters ends: "ab" gives 1,
    // "a\r\nb" gives 2 and "a\r\n" also gives 2. A CR LF pair ends only one run, because the LF
    // comes after inLine was cleared.
    int count = 1;
    bool inLine = false;
    for (const QChar c : expected) {
        if (c == u'\r' || c == u'\n') {
            if (inLine) ++count;
            inLine = false;
        } else {
            inLine = true;
        }
    }
    return count;
}

// The 1-based number of the first empty line before the last non-empty one, or 0.
int blankLineInside(const QString& text) {
    QString unified = text;
    // CR LF and lone CR are both turned into LF first, so every line ending splits the same way.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList lines = unified.split(u'\n');
    qsizetype last = lines.size() - 1;
    while (last >= 0 && lines.at(last).isEmpty()) --last;
    for (qsizetype i = 0; i < last; ++i) {
        if (lines.at(i).isEmpty()) return static_cast<int>(i + 1);
    }
    return 0;
}

// Applies the per-record checks to one record at a time while adding to the shared findings
// vector.
class Checker {
  public:
    Checker(QString imgFolder, std::vector<BankFinding>& out)
        : img_(std::move(imgFolder)), out_(out) {}

    void record(const BankRecord& r) {
        // Every private check reads this pointer, so the record must outlive the calls. The call
        // order below fixes the order of a record's findings.
        current_ = &r;
        statement();
        checkData();
        module();
        input();
        otherFile();
        twoForms();
        picture(field::kPicture, r.text(field::kPicture), false);
        output();
        expected();
        if (r.text(field::kAnswerForm).isEmpty()) {
            add(field::kAnswerForm,
                QStringLiteral("is empty (the reference answer writes it as the form)"));
        }
    }

    void add(const QString& field, const QString& problem) {
        // A finding is keyed by the record's key as decimal text, which checkBank later sorts on
        // numerically.
        out_.push_back({QString::number(current_->key), field, problem});
    }

  private:
    QString text(const QString& field) const { return current_->text(field); }
    // The item is the last two digits of the key: key 1203 is item 3.
    int item() const { return current_->key % 100; }
    bool isType(const char* type) const { return text(field::kType) == QLatin1String(type); }

    void statement() {
        const QString rtf = text(field::kStatement);
        if (rtf.size() > kMaxStatementChars) {
            add(field::kStatement, QStringLiteral("is %1 characters long, more than %2")
                                       .arg(rtf.size())
                                       .arg(kMaxStatementChars));
        }
        if (!rtf.contains(QStringLiteral("\\viewkind4"))) {
            add(field::kStatement, QStringLiteral("has no \"\\viewkind4\""));
        }
        // Only items 1 and 3 are held to the closing brace followed by CR LF.
        if ((item() == 1 || item() == 3) && !rtf.endsWith(QStringLiteral("}\r\n"))) {
            add(field::kStatement,
                QStringLiteral("does not end with \"}\" CR LF, which the login drops "
                               "when it joins items 1 and 2 or 3 and 4"));
        }
    }

    void checkData() {
        const QString data = text(field::kCheckData);
        if (data.size() > kMaxCheckDataChars) {
            add(field::kCheckData,
                QStringLiteral("is %1 characters long, more than %2 (grading does not "
                               "search it)")
                    .arg(data.size())
                    .arg(kMaxCheckDataChars));
        }
        if (const int segments = checkSegmentCount(data); segments > kMaxCheckSegments) {
            add(field::kCheckData, QStringLiteral("has %1 segments, more than %2 (grading does not "
                                                  "search it)")
                                       .arg(segments)
                                       .arg(kMaxCheckSegments));
        }
    }

    // With cut set, the truncation check runs and fileNameProblem judges the name extensionCut
    // produces, which is the name the writers write. One bad name can give several findings, one
    // per rule it breaks.
    void fileName(const QString& field, const QString& name, bool cut) {
        if (name.isEmpty()) {
            add(field, QStringLiteral("empty file name"));
            return;
        }
        if (!name.contains(u'.')) {
            add(field,
                QStringLiteral("file name ") + quoted(name) + QStringLiteral(" has no \".\""));
        } else if (cut && extensionCut(name) != name) {
            add(field, QStringLiteral("file name ") + quoted(name) + QStringLiteral(" is cut to ") +
                           quoted(extensionCut(name)) + QStringLiteral(" when written"));
        }
        if (name.contains(u'/') || name.contains(u'\\')) {
            add(field, QStringLiteral("file name ") + quoted(name) +
                           QStringLiteral(" contains a path separator"));
        }
        if (name.contains(u':')) {
            add(field,
                QStringLiteral("file name ") + quoted(name) + QStringLiteral(" contains \":\""));
        }
        if (name.contains(QStringLiteral(".."))) {
            add(field,
                QStringLiteral("file name ") + quoted(name) + QStringLiteral(" contains \"..\""));
        }
        // What the writers refuse beyond the above, judged on the name they write.
        const QString written = cut ? extensionCut(name) : name;
        switch (fileNameProblem(written)) {
            case NameProblem::ControlCharacter:
            case NameProblem::Forbidden:
            case NameProblem::FolderItself:
            case NameProblem::TooLong:
                add(field, QStringLiteral("file name ") + quoted(written) +
                               QStringLiteral(" cannot be written: ") + unsafeNameReason(written));
                break;
            case NameProblem::None:
            case NameProblem::Empty:
            case NameProblem::Separator:
            case NameProblem::Drive:
            case NameProblem::Parent:
                break;  // reported above
        }
    }

    bool inImgFolder(const QString& name) const {
        // Names with separators or ".." are never looked up, so a lookup stays inside img_.
        if (name.contains(u'/') || name.contains(u'\\') || name.contains(QStringLiteral(".."))) {
            return false;  // never looked up outside the folder; reported as a bad name
        }
        return QFileInfo(resolveCaseInsensitive(img_, name)).isFile();
    }

    void requireImage(const QString& field, const QString& name) {
        // An empty name is not reported here; the name checks report it.
        if (!name.isEmpty() && !inImgFolder(name)) {
            add(field, QStringLiteral("picture ") + quoted(name) +
                           QStringLiteral(" is missing from the img folder"));
        }
    }

    // "source/destination": the source in the img folder, the destination in the student folder.
    void picture(const QString& field, const QString& value, bool answer) {
        const QString trimmed = trimSpaces(value);
        // For the picture field, "0" or a null value means there is no picture; answer pictures
        // have no such exemption. "a.png/b.png" checks both names, and only a.png is looked for in
        // the img folder.
        if (!answer && (trimmed == QStringLiteral("0") || current_->isNull(field))) return;
        // Splits at the first slash; any further slash stays in the destination and is reported
        // there as a path separator.
        const qsizetype slash = trimmed.indexOf(u'/');
        if (slash < 0) {
            add(field,
                quoted(value) + QStringLiteral(" has no \"/\" between source and destination"));
            return;
        }
        fileName(field, trimmed.left(slash), false);
        fileName(field, trimmed.mid(slash + 1), false);
        requireImage(field, trimmed.left(slash));
    }

    void module() {
        const QString name = trimSpaces(text(field::kModule));
        // The module name is judged after extension cutting, because cut is true.
        if (name != QStringLiteral("0") && !current_->isNull(field::kModule))
            fileName(field::kModule, name, true);
    }

    void input() {
        const QString name = trimSpaces(text(field::kData));
        if (current_->isNull(field::kData) || name == QStringLiteral("0")) return;
        // The traffic-light data needs every icon in the img folder. Any other name must equal one
        // of the three fixed file names exactly, case included.
        if (name == kTrafficLightData) {
            for (const QString& icon : kTrafficLightIcons) requireImage(field::kData, icon);
        } else if (name != QStringLiteral("in.txt") && name != QStringLiteral("in5.txt") &&
                   name != QStringLiteral("datain1.txt")) {
            add(field::kData,
                quoted(name) +
                    QStringLiteral(" is not one of in.txt, in5.txt, datain1.txt, 红绿灯"));
        }
    }

    void otherFile() {
        const QString value = text(field::kOther);
        // The line-feed test runs on the untrimmed value, because the first line of that value
        // names the file.
        if (current_->isNull(field::kOther) || trimSpaces(value) == QStringLiteral("0")) return;
        if (!value.contains(u'\n')) {
            add(field::kOther, QStringLiteral("has no line feed (its first line names the file)"));
        } else if (nameLine(value).isEmpty()) {
            add(field::kOther, QStringLiteral("first line is empty (it names the file)"));
        } else {
            fileName(field::kOther, nameLine(value), true);
        }
    }

    void twoForms() {
        const QString code = text(field::kProject);
        // Only project codes that isTwoFormCode accepts are checked. The other-file field's first
        // line, after cutting, must equal the item's second-form name, ignoring case.
        if (!isTwoFormCode(code)) return;
        const QString second = secondFormFileName(item());
        const QString value = text(field::kOther);
        if (!value.contains(u'\n') ||
            extensionCut(nameLine(value)).compare(second, Qt::CaseInsensitive) != 0) {
            add(field::kProject,
                QStringLiteral("project code ") + code +
                    QStringLiteral(" has two forms, but 其它文件 does not carry ") + second);
        }
    }

    void output() {
        const QString value = text(field::kOutput);
        const QString name = trimSpaces(value);
        // No output counts as null, blank or "0"; types C and T need a real name.
        const bool none =
            current_->isNull(field::kOutput) || name.isEmpty() || name == QStringLiteral("0");
        if (none) {
            if (isType("C") || isType("T")) {
                add(field::kOutput, QStringLiteral("type ") + text(field::kType) +
                                        QStringLiteral(" needs the name of its output file"));
            }
            return;
        }
        // The untrimmed value differs from the trimmed one only when surrounding spaces exist.
        if (value != name) {
            add(field::kOutput,
                quoted(value) + QStringLiteral(" has surrounding spaces (the answer "
                                               "writer trims them, grading does not)"));
        }
        fileName(field::kOutput, name, true);
    }

    void expected() {
        const QString value = text(field::kOtherAnswer);
        const QString trimmed = trimSpaces(value);
        // The three letters "pic" are stripped and the rest is checked as a picture with answer
        // set, so "0" is not exempt here.
        if (trimmed.startsWith(QStringLiteral("pic"))) {
            picture(field::kOtherAnswer, trimSpaces(trimmed.mid(3)), true);
        }
        // A ".frm" anywhere in the value means the value's first line must name the form file.
        if (trimmed.contains(QStringLiteral(".frm"))) {
            if (!value.contains(u'\n')) {
                add(field::kOtherAnswer,
                    QStringLiteral("names a form but has no line feed after the name"));
            } else {
                fileName(field::kOtherAnswer, nameLine(value), true);
            }
        }
        if (isType("C")) singleResult(trimmed);
        if (isType("T")) severalLines(value);
    }

    // The reference answer writes the first result; it must grade as that result.
    void singleResult(const QString& trimmed) {
        // Only the text before the first '#' is the first result: "42#43" gives "42", and a value
        // with no '#' is never compared.
        const qsizetype hash = trimmed.indexOf(u'#');
        if (hash < 0) {
            add(field::kOtherAnswer,
                QStringLiteral("type C result has no \"#\" after it, so it is never "
                               "compared"));
            return;
        }
        const QString first = trimmed.left(hash);
        if (trimSpaces(first).isEmpty()) {
            add(field::kOtherAnswer,
                QStringLiteral("type C first result is empty, which never matches"));
        } else if (first.contains(u'\r')) {
            add(field::kOtherAnswer,
                QStringLiteral("type C first result has a line break, which is lost "
                               "when the output file is read"));
        }
    }

    void severalLines(const QString& value) {
        // Uses the same line count as the several-lines checker, so this limit matches what
        // grading splits.
        const int lines = expectedLineCount(value);
        if (lines > kMaxExpectedLines) {
            add(field::kOtherAnswer, QStringLiteral("type T expects %1 lines, more than %2")
                                         .arg(lines)
                                         .arg(kMaxExpectedLines));
        }
        if (const int blank = blankLineInside(value); blank > 0) {
            add(field::kOtherAnswer,
                QStringLiteral("type T expected output has a blank line inside (line "
                               "%1), so its own reference answer does not grade full")
                    .arg(blank));
        }
        if (value.contains(u'#')) {
            add(field::kOtherAnswer,
                QStringLiteral("type T expected output contains \"#\"; the reference "
                               "answer writes only the text before it"));
        }
        // Matches an LF that has no CR before it, including an LF at the very start of the value.
        if (value.contains(QRegularExpression(QStringLiteral("(^|[^\\r])\\n")))) {
            add(field::kOtherAnswer,
                QStringLiteral("type T expected output has a line feed without a "
                               "carriage return, which does not end a line"));
        }
    }

    QString img_;
    std::vector<BankFinding>& out_;
    // Null until record() is first called; add and every check read the key and fields through it.
    const BankRecord* current_ = nullptr;
};

}  // namespace

std::vector<BankFinding> checkBank(const std::vector<BankRecord>& records,
                                   const QString& imgFolder) {
    std::vector<BankFinding> findings;
    // An empty bank gives this one finding and no further checks.
    if (records.empty()) {
        findings.push_back({QStringLiteral("bank"), kBankTable, QStringLiteral("holds no record")});
        return findings;
    }
    for (const QString& field : bankTextFields()) {
        // Field presence is judged on the first record only.
        if (records.front().fields.count(field) == 0) {
            findings.push_back(
                {QStringLiteral("bank"), field, QStringLiteral("the table has no such field")});
        }
    }
    // The per-set file checks use checkKeys' grouping and run after every record has been checked.
    const auto sets = checkKeys(records, findings);
    Checker checker(imgFolder, findings);
    for (const BankRecord& record : records) checker.record(record);
    for (const auto& [set, items] : sets) checkSetFiles(items, findings);
    std::stable_sort(findings.begin(), findings.end(),
                     [](const BankFinding& a, const BankFinding& b) {
                         // Non-numeric text such as "bank" converts to 0 and so sorts first; the
                         // stable sort keeps insertion order among findings with equal keys.
                         return a.where.toLongLong() < b.where.toLongLong();  // "bank" sorts first
                     });
    return findings;
}

}  // namespace qv
