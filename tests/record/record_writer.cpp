// Writes gradings into a practice record, one after another, until killed or count is reached:
//   qv_record_writer FOLDER COUNT
// Prints "written N" after each grading, for a test that kills it at a random moment.
#include "record/practice_record.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    qv::PracticeRecord record(QString::fromLocal8Bit(argv[1]));
    const int count = QString::fromLatin1(argv[2]).toInt();
    qint64 examination = 0;
    for (int i = 1; i <= count; ++i) {
        qv::Grading g;
        g.gradedAt = QDateTime::currentDateTime();
        g.ticket = QStringLiteral("2601999988880001");
        g.studentName = QStringLiteral("模拟1");
        g.setNo = 1;
        g.timeLeft = 5400 - i;
        g.points = {i % 16, 15, 20, 20, 30};
        g.notes = QString(2000, QChar(u'注'));
        g.detail = QString(8000, QChar(u'·'));
        examination = record.add(g, i % 3 == 1 ? 0 : examination);
        std::printf("written %d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
