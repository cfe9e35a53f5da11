// bank check and the two writers judge the file names of a record alike: every name a writer
// refuses, bank check reports for that record, and a name both accept writes.
#include "exam_files_fixture.h"
#include "examfiles/answer_writer.h"
#include "examfiles/exam_file_writer.h"
#include "teacher/bank_check.h"
#include "teacher/bank_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::Literals::StringLiterals;

namespace qv::test {
namespace {

// One case: which writer must judge the name, which bank field holds it, the whole stored field
// value, and whether the writer must throw ExamFileError for it.
struct NameCase {
    bool answers;  // the reference answer writer, else the exam file writer
    const char* field;
    QString value;
    bool refused;
};

// A name of each kind the writers refuse, with the extension the field needs, and one they take.
QStringList namesEndingIn(const QString& extension) {
    // Each refused name puts one character (carriage return, line feed, tab, NUL, '*' or '?')
    // between "o" and "ut". The last name is 300 'x' characters before the extension, so only its
    // length can set it apart.
    return {u"o\rut"_s + extension,        u"o\nut"_s + extension,
            u"o\tut"_s + extension,        u"o"_s + QChar(0) + u"ut"_s + extension,
            u"o*ut"_s + extension,         u"o?ut"_s + extension,
            QString(300, u'x') + extension};
}

// Each add call gives the seven names above as refused cases and one "fine" name as an accepted
// case. Six calls plus the two bare "." cases make 50 cases. A case's index also picks its set in
// the bank, so the order here must match SetUpTestSuite.
std::vector<NameCase> nameCases() {
    std::vector<NameCase> cases;
    // prefix and suffix place the name where the field keeps it: after "source/" for pictures, and
    // before the file content for other files.
    const auto add = [&](bool answers, const char* field, const QString& prefix,
                         const QString& extension, const QString& suffix) {
        for (const QString& name : namesEndingIn(extension)) {
            cases.push_back({answers, field, prefix + name + suffix, true});
        }
        cases.push_back({answers, field, prefix + u"fine"_s + extension + suffix, false});
    };
    // The content starts with CRLF, so the name alone fills the first line of the field.
    const QString content = u"\r\nVERSION 5.00"_s;
    add(false, "bas文件", {}, u".bas"_s, {});
    add(false, "其它文件", {}, u".frm"_s, content);
    add(false, "图片文件", u"a.bmp/"_s, u".bmp"_s, {});
    add(true, "答文out", {}, u".txt"_s, {});
    add(true, "其它答文", {}, u".frm"_s, content);
    add(true, "其它答文", u"pic a.bmp/"_s, u".bmp"_s, {});
    // A name that is only "." is added once for each exam-writer field and is always expected to
    // be refused.
    for (const char* field : {"bas文件", "其它文件"}) {
        const bool other = QString::fromUtf8(field) == u"其它文件"_s;
        cases.push_back({false, field, other ? u"."_s + content : u"."_s, true});
    }
    return cases;
}

const QString kStatement = u"{\\rtf1\r\n\\viewkind4\\pard x\\par\r\n}\r\n"_s;

// Every file field holds "0", except a one-form "A" project and a short answer form, so each
// record differs only in the field a case overwrites. The key is set * 100 + item.
BankRecord item(int key) {
    return record(key, {{"题面", kStatement},
                        {"类型", QString()},
                        {"vbp文件", u"A"_s},
                        {"frm文件", u"0"_s},
                        {"bas文件", u"0"_s},
                        {"in文件", u"0"_s},
                        {"其它文件", u"0"_s},
                        {"图片文件", u"0"_s},
                        {"数据", u"form1$"_s},
                        {"答文out", u"0"_s},
                        {"其它答文", u"0"_s},
                        {"答文frm", u"VERSION 5.00"_s}});
}

// One bank for every case (set = case number + 1; the case in item 1), built once.
class NameAgreement : public ExamFilesTest, public ::testing::WithParamInterface<size_t> {
  protected:
    // Case i goes into item 1 of set i + 1, and items 2 to 5 are left plain. For example, case 0
    // fills keys 101 to 105 and case 49 fills keys 5001 to 5005.
    static void SetUpTestSuite() {
        records = new std::vector<BankRecord>;
        const std::vector<NameCase> cases = nameCases();
        for (size_t i = 0; i < cases.size(); ++i) {
            const int set = static_cast<int>(i) + 1;
            BankRecord first = item(set * 100 + 1);
            first.fields[QString::fromUtf8(cases[i].field)] = cases[i].value;
            if (QString::fromUtf8(cases[i].field) == u"答文out"_s) {
                first.fields[u"其它答文"_s] = u"12 34"_s;
            }
            records->push_back(first);
            for (int n = 2; n <= 5; ++n) records->push_back(item(set * 100 + n));
        }
        // The bank file is written once, and every test opens its own connection to it. records
        // stays alive so checkBank can read the same records.
        bankDir = new QTemporaryDir;
        writeBank(bankDir->filePath(u"vb9708.mdb"_s), *records);
    }
    static void TearDownTestSuite() {
        delete records;
        records = nullptr;
        delete bankDir;
        bankDir = nullptr;
    }
    static std::vector<BankRecord>* records;
    static QTemporaryDir* bankDir;
};
std::vector<BankRecord>* NameAgreement::records = nullptr;
QTemporaryDir* NameAgreement::bankDir = nullptr;

// Runs the case's writer for item 1 of its set, and counts a thrown ExamFileError as a refusal.
TEST_P(NameAgreement, BankCheckReportsExactlyWhatTheWritersRefuse) {
    const NameCase c = nameCases().at(GetParam());
    // GetParam() + 1 is the same set number SetUpTestSuite gave this case.
    const int16_t set = static_cast<int16_t>(GetParam() + 1);
    bank = openBankFile(bankDir->filePath(u"vb9708.mdb"_s));
    bool refused = false;
    try {
        if (c.answers) {
            writeAnswerFiles(context(set), 1);
        } else {
            writeExamFiles(context(set), 1);
        }
    } catch (const ExamFileError&) {
        refused = true;
    }
    QStringList findings;
    for (const BankFinding& finding : checkBank(*records, drive.host(kImageDir))) {
        // Only findings that name this case's record (set * 100 + 1) count. Findings for items 2
        // to 5 and for other sets are ignored.
        if (finding.where == QString::number(set * 100 + 1)) findings << finding.line();
    }
    EXPECT_EQ(refused, c.refused) << printableName(c.value).toStdString();
    // Both directions are checked: a refused name must produce a finding, and an accepted name
    // must produce none.
    EXPECT_EQ(!findings.isEmpty(), c.refused)
        << printableName(c.value).toStdString() << ": " << findings.join(u" | "_s).toStdString();
    // Finding lines must not carry the raw carriage return, line feed or NUL from a name.
    for (const QString& line : findings) {
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r') || line.contains(QChar(0)))
            << printableName(line).toStdString();
    }
}

// Each case in nameCases() gets one test instance, matched by its index.
INSTANTIATE_TEST_SUITE_P(FromTheBank, NameAgreement,
                         ::testing::Range<size_t>(0, nameCases().size()));

}  // namespace
}  // namespace qv::test
