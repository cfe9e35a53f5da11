// Grading one paper: five items against a bank on disk, form files of a realistic size.
#include "exam/bank_limits.h"
#include "exam/question_bank.h"
#include "grading/detail_text.h"
#include "grading/grading_detail.h"
#include "grading/paper_grading.h"
#include "grading/student_files.h"
#include "teacher/bank_store.h"
#include "teacher/grade_json.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

qv::BankRecord item(int key, const QString& type, const QString& data, const QString& expected) {
    qv::BankRecord record;
    record.key = key;
    record.fields[QStringLiteral("类型")] = type;
    record.fields[QStringLiteral("vbp文件")] = QStringLiteral("A");
    record.fields[QStringLiteral("数据")] = data;
    record.fields[QStringLiteral("答文out")] = QStringLiteral("out%1.txt").arg(key % 100);
    record.fields[QStringLiteral("其它答文")] = expected;
    return record;
}

// A form file of about 40 controls, as the IDE writes them.
QByteArray formFile() {
    QByteArray text = "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption         =   \"Form1\"\r\n";
    for (int i = 0; i < 40; ++i) {
        text += "   Begin VB.CommandButton Command" + QByteArray::number(i) +
                "\r\n      Caption         =   \"OK\"\r\n      Height          =   495\r\n"
                "      Left            =   360\r\n      TabIndex        =   0\r\n"
                "      Top             =   240\r\n      Width           =   1215\r\n   End\r\n";
    }
    return text + "End\r\nAttribute VB_Name = \"Form1\"\r\n";
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// A bank of five items and a student folder, kept for the runs of one benchmark.
struct BenchPaper {
    QTemporaryDir temp;
    std::unique_ptr<qv::Connection> bank;
    QString dir;

    void useBank(const std::vector<qv::BankRecord>& records) {
        qv::writeBank(temp.filePath(QStringLiteral("bank.mdb")), records);
        bank = qv::openBankFile(temp.filePath(QStringLiteral("bank.mdb")));
        dir = temp.filePath(QStringLiteral("paper"));
        QDir().mkpath(dir);
    }

    // One file as the form of every item, or as the output of items first to 5.
    void writeForms(const QByteArray& form) const {
        for (int i = 1; i <= 5; ++i) writeFile(dir + QStringLiteral("/sjt%1.frm").arg(i), form);
    }
    void writeOutputs(int first, const QByteArray& output) const {
        for (int i = first; i <= 5; ++i) {
            writeFile(dir + QStringLiteral("/out%1.txt").arg(i), output);
        }
    }
};

// Lines of a thousand times fill, each ended by CR LF, then tail: size bytes in all.
QByteArray filledLines(qsizetype size, char fill, const QByteArray& tail = QByteArray()) {
    QByteArray text;
    while (text.size() + 1002 + tail.size() <= size) text += QByteArray(1000, fill) + "\r\n";
    return text + QByteArray(size - text.size() - tail.size(), fill) + tail;
}

// Grades the paper again and again; with detail, also fills in what each check saw and shows it
// as text and as JSON, as the feedback does.
void gradeRepeatedly(benchmark::State& state, const BenchPaper& paper, bool withDetail) {
    std::array<QString, 6> notes;
    for (auto _ : state) {
        qv::PaperDetail detail;
        const qv::PaperGrade grade = qv::gradePaper(
            qv::GradingContext{1, paper.dir, *paper.bank, notes, withDetail ? &detail : nullptr});
        benchmark::DoNotOptimize(grade.total);
        if (!withDetail) continue;
        benchmark::DoNotOptimize(qv::paperDetailText(detail).size());
        benchmark::DoNotOptimize(qv::admin::detailJson(detail).size());
    }
}

std::unique_ptr<BenchPaper> onePaper() {
    auto paper = std::make_unique<BenchPaper>();
    const QString data = QStringLiteral(
        "command39$caption         =   \"ok\"$left            =   "
        "360#begin vb.form form1#width           =   1215$");
    QString lines;
    for (int i = 1; i <= 20; ++i) lines += QStringLiteral("line %1\r\n").arg(i);
    paper->useBank({item(101, QString(), data, QString()), item(102, QString(), data, QString()),
                    item(103, QStringLiteral("C"), data, QStringLiteral("5050#")),
                    item(104, QStringLiteral("T"), data, lines),
                    item(105, QStringLiteral("T"), data, lines)});
    paper->writeForms(formFile());
    paper->writeOutputs(4, lines.toLatin1());
    writeFile(paper->dir + QStringLiteral("/out3.txt"), "5050\r\n");
    return paper;
}

// The worst paper a checked bank lets through: every item's check data has the most segments
// bank check accepts, of the longest length, none of them found in form files of the largest
// size grading reads, built so that every search compares as much as it can ("aaa…a" against
// segments "aaa…ab"); the three output items read output files of the largest size.
std::unique_ptr<BenchPaper> worstAcceptedPaper() {
    auto paper = std::make_unique<BenchPaper>();
    const int segmentLength = qv::kMaxCheckDataChars / qv::kMaxCheckSegments - 1;
    QString data;
    for (int i = 0; i < qv::kMaxCheckSegments; ++i) {
        data += QString(segmentLength - 1, u'a') + QChar(u'b' + i % 20);
        if (i + 1 < qv::kMaxCheckSegments) data += i % 2 == 0 ? u'$' : u'#';
    }
    QString lines;
    for (int i = 1; i <= 101; ++i) lines += QStringLiteral("line %1\r\n").arg(i);
    paper->useBank({item(101, QString(), data, QString()), item(102, QString(), data, QString()),
                    item(103, QStringLiteral("C"), data, QStringLiteral("5050#")),
                    item(104, QStringLiteral("T"), data, lines),
                    item(105, QStringLiteral("C"), data, QStringLiteral("5050#"))});
    paper->writeForms(filledLines(qv::kFormFileLimit, 'a'));
    paper->writeOutputs(3, filledLines(qv::kStudentFileLimit, '5'));
    return paper;
}

// The paper that costs the detail most against its own grading: each missed segment is searched
// by grading only after an anchor at the end of the form, but the detail looks for its closest
// place in the whole form. 24 times "zz" (found at the very end) and then "aaa…ab" (missed), in
// 128 KiB of "a"; design-only items, so the output files take no share of the time.
std::unique_ptr<BenchPaper> worstOrderedPaper() {
    auto paper = std::make_unique<BenchPaper>();
    const int segmentLength = qv::kMaxCheckDataChars / qv::kMaxCheckSegments - 1;
    // The first "$" makes every later search follow the previous match.
    QString data = QStringLiteral("$");
    for (int i = 0; i < (qv::kMaxCheckSegments - 2) / 2; ++i) {
        data += QStringLiteral("zz#") + QString(segmentLength - 1, u'a') + QStringLiteral("b#");
    }
    std::vector<qv::BankRecord> records;
    for (int key = 101; key <= 105; ++key) records.push_back(item(key, QString(), data, QString()));
    paper->useBank(records);
    paper->writeForms(filledLines(qv::kFormFileLimit, 'a', "zz"));
    return paper;
}

// Each paper graded alone (BM_GradeNAME) and with its detail (BM_DetailNAME), in this order.
[[maybe_unused]] const bool registered = [] {
    const std::pair<const char*, std::unique_ptr<BenchPaper> (*)()> papers[] = {
        {"OnePaper", onePaper},
        {"WorstAcceptedPaper", worstAcceptedPaper},
        {"WorstOrderedPaper", worstOrderedPaper}};
    for (const auto& [name, make] : papers) {
        for (const bool withDetail : {false, true}) {
            const std::string benchmarkName =
                std::string(withDetail ? "BM_Detail" : "BM_Grade") + name;
            benchmark::RegisterBenchmark(benchmarkName.c_str(), [make, withDetail](
                                                                    benchmark::State& state) {
                gradeRepeatedly(state, *make(), withDetail);
            })->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
