// The practice record: one grading written (what the answers window waits for), the record of
// 1,000 attempts read, and the record window opened over it (offscreen).
#include "record/practice_record.h"
#include "record/windows/frm_record_practice_record.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

qv::Grading grading(int i) {
    qv::Grading g;
    g.gradedAt = QDateTime::currentDateTime();
    g.ticket = QStringLiteral("2601999988880001");
    g.studentName = QStringLiteral("模拟1");
    g.setNo = i % 30 + 1;
    g.timeLeft = 5400 - i % 5400;
    g.points = {15, i % 16, 20, i % 21, 30};
    // Notes and detail of a paper with much to say.
    g.notes = QString(600, QChar(u'误'));
    g.detail = QString(6000, QChar(u'·'));
    return g;
}

// A record folder with count attempts in it, kept for the whole run.
QString recordWith(int count) {
    static QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/r%1").arg(count);
    qv::PracticeRecord record(folder);
    if (record.attempts().empty()) {
        qint64 examination = 0;
        for (int i = 0; i < count; ++i)
            examination = record.add(grading(i), i % 3 ? examination : 0);
    }
    return folder;
}

void BM_WriteOneGrading(benchmark::State& state) {
    qv::PracticeRecord record(recordWith(1000));
    record.attempts();  // opened, as it is after the first grading of a run
    int i = 0;
    for (auto _ : state) record.add(grading(i++));
}
BENCHMARK(BM_WriteOneGrading)->Unit(benchmark::kMillisecond);

void BM_ReadThousandAttempts(benchmark::State& state) {
    qv::PracticeRecord record(recordWith(1000));
    for (auto _ : state) benchmark::DoNotOptimize(record.attempts());
}
BENCHMARK(BM_ReadThousandAttempts)->Unit(benchmark::kMillisecond);

void BM_OpenWindowOverThousandAttempts(benchmark::State& state) {
    qv::PracticeRecord record(recordWith(1000));
    for (auto _ : state) {
        qv::FrmRecord& window = qv::Forms::get<qv::FrmRecord>();
        window.showRecord(record, QString());
        window.show();
        window.grab();  // painted once, table and charts
        qv::Forms::destroyAll();
    }
}
BENCHMARK(BM_OpenWindowOverThousandAttempts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Never the user's own data.
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
