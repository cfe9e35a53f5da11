/*
 * Keeps the practice record in an SQLite file and turns every database or file failure into a
 * RecordError whose first line is a short summary. Each public method of PracticeRecord first
 * calls connection(), which prepares the folder and file, opens the database in write-ahead mode,
 * brings the schema to kSchemaVersion and then keeps the open Connection in db_. Writes run inside
 * explicit transactions. Reads leave notes and detail out until loadDetail asks for them.
 * recordCsv only formats attempts that were already read.
 */
#include "practice_record.h"

#include "exam/vocabulary.h"
#include "platform/file_error.h"
#include "platform/private_files.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <numeric>

namespace qv {
namespace {

// A lock held by another copy of the program is waited for briefly: the answers window must
// not wait on it.
constexpr int kBusyTimeoutMs = 250;

// Second precision, shared by writing and reading graded_at; text that does not match it parses to
// an invalid QDateTime.
constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

// Masking with 0xff keeps the primary result code, so an extended code such as 261 still lands on
// case 5; unlisted codes get the generic message.
QString describe(const DatabaseError& error) {
    switch (error.code() & 0xff) {
        case 5:  // SQLITE_BUSY
        case 6:  // SQLITE_LOCKED
            return QStringLiteral("练习记录正被另一个程序使用，本次成绩没有记入。");
        case 8:   // SQLITE_READONLY
        case 13:  // SQLITE_FULL
        case 10:  // SQLITE_IOERR
        case 14:  // SQLITE_CANTOPEN
            return QStringLiteral("练习记录无法写入（磁盘已满或只读），本次成绩没有记入。");
        case 11:  // SQLITE_CORRUPT
        case 26:  // SQLITE_NOTADB
            return QStringLiteral("练习记录文件已损坏，本次成绩没有记入；原文件保留未动。");
        default:
            break;
    }
    return QStringLiteral("练习记录出错，本次成绩没有记入。");
}

// The summary forms the first line and the path and engine text follow after a newline, which is
// the split FrmRecord's sayProblem relies on.
[[noreturn]] void fail(const DatabaseError& error, const QString& path) {
    throw RecordError(describe(error) + QStringLiteral("\n") + path + QStringLiteral(": ") +
                      QString::fromStdString(error.what()));
}

// Quotes only when needed and doubles inner quotes: a"b becomes "a""b", while plain text passes
// unchanged.
QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

int Grading::total() const {
    return std::accumulate(points.begin(), points.end(), 0);
}

int Grading::timeUsed() const {
    // A time left above kExamSeconds gives 0, and a negative time left gives kExamSeconds.
    return std::clamp(static_cast<int>(kExamSeconds) - timeLeft, 0, static_cast<int>(kExamSeconds));
}

std::array<int, 3> Grading::pointsByType() const {
    // For example, points {10, 15, 20, 5, 30} give {25, 25, 30}.
    return {points[0] + points[1], points[2] + points[3], points[4]};
}

QString PracticeRecord::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/quorvane");
}

PracticeRecord::PracticeRecord(QString folder) : folder_(std::move(folder)) {}
PracticeRecord::~PracticeRecord() = default;

QString PracticeRecord::filePath() const {
    return folder_ + u'/' + QString::fromLatin1(kFileName);
}

// db_ is set only after every step succeeds, so a failed open leaves it empty and the next call
// starts over.
Connection& PracticeRecord::connection() {
    if (db_) return *db_;
    const QString path = filePath();
    try {
        makePrivateFolder(folder_);
        makePrivateFile(path);
        // The engine would follow links for its journal files; none may stand there.
        refuseLink(path + QStringLiteral("-wal"));
        refuseLink(path + QStringLiteral("-shm"));
    } catch (const FileError& error) {
        // A FileProblem::Link gets its own summary and any other file problem gets the generic
        // one, with the FileError's message after a newline.
        throw RecordError((error.problem() == FileProblem::Link
                               ? QStringLiteral("练习记录的位置上是一个链接，已拒绝使用。")
                               : QStringLiteral("无法建立练习记录，本次成绩没有记入。")) +
                          QStringLiteral("\n") + error.message());
    }
    auto db = std::make_unique<Connection>();
    try {
        db->openWithoutKey(path);
        // A lock held elsewhere makes statements wait up to kBusyTimeoutMs, then fail with the
        // busy code that describe() reports.
        db->setBusyTimeout(kBusyTimeoutMs);
        db->query(QStringLiteral("pragma journal_mode = wal"));
        db->execute(QStringLiteral("pragma synchronous = full"));
        // A RecordError for a newer file is not a DatabaseError, so it passes through to the
        // caller unchanged.
        createSchema(*db);
    } catch (const DatabaseError& error) {
        fail(error, path);
    }
    db_ = std::move(db);
    return *db_;
}

// A fresh file has user_version 0, so the tables are created and the version is set. An equal
// version returns at once, and a higher one is refused before anything is written.
void PracticeRecord::createSchema(Connection& db) {
    const int version = db.query(QStringLiteral("pragma user_version"))
                            .value(QStringLiteral("user_version"))
                            .toInt();
    if (version == kSchemaVersion) return;
    if (version > kSchemaVersion) {
        throw RecordError(QStringLiteral("练习记录由更新版本的程序写成，本版本不能使用。\n") +
                          filePath());
    }
    // begin immediate takes the write lock before the first statement. The if not exists clause
    // keeps the statements harmless when the tables exist but the version is still 0.
    db.execute(QStringLiteral("begin immediate"));
    db.execute(QStringLiteral(
        "create table if not exists examinations (id integer primary key, ticket text not null, "
        "student_name text not null, set_no integer not null)"));
    db.execute(QStringLiteral(
        "create table if not exists gradings (id integer primary key, examination_id integer "
        "not null references examinations(id), graded_at text not null, time_left integer not "
        "null, delayed integer not null, resumed integer not null, p1 integer not null, p2 "
        "integer not null, p3 integer not null, p4 integer not null, p5 integer not null, notes "
        "text not null, detail text not null)"));
    db.execute(QStringLiteral("pragma user_version = %1").arg(kSchemaVersion));
    db.execute(QStringLiteral("commit"));
}

// Both inserts share one transaction, so a failure leaves neither row behind. For example, a first
// call with 0 might return 7, and passing 7 later adds another grading to the same examination.
qint64 PracticeRecord::add(const Grading& g, qint64 examination) {
    Connection& db = connection();
    try {
        db.execute(QStringLiteral("begin immediate"));
        try {
            if (examination == 0) {
                db.execute(QStringLiteral("insert into examinations (ticket, student_name, set_no) "
                                          "values (?1, ?2, ?3)"),
                           {g.ticket, g.studentName, g.setNo});
                examination = db.lastInsertRowId();
            }
            db.execute(
                QStringLiteral("insert into gradings (examination_id, graded_at, time_left, "
                               "delayed, resumed, p1, p2, p3, p4, p5, notes, detail) values "
                               "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"),
                {examination, g.gradedAt.toString(QString::fromLatin1(kTimeFormat)), g.timeLeft,
                 static_cast<int>(g.delayed), static_cast<int>(g.resumed), g.points[0], g.points[1],
                 g.points[2], g.points[3], g.points[4], g.notes, g.detail});
            db.execute(QStringLiteral("commit"));
        } catch (const DatabaseError&) {
            // Rolling back before rethrowing leaves no transaction open on the kept connection; if
            // the rollback fails, its error is the one reported.
            db.execute(QStringLiteral("rollback"));
            throw;
        }
    } catch (const DatabaseError& error) {
        fail(error, filePath());
    }
    return examination;
}

// Newest first by grading id; notes and detail are not selected and stay empty.
std::vector<Attempt> PracticeRecord::attempts() {
    Connection& db = connection();
    std::vector<Attempt> result;
    try {
        RecordSet rows = db.query(QStringLiteral(
            "select g.id, g.examination_id, g.graded_at, g.time_left, g.delayed, g.resumed, g.p1, "
            "g.p2, g.p3, g.p4, g.p5, e.ticket, e.student_name, e.set_no from gradings g join "
            "examinations e on e.id = g.examination_id order by g.id desc"));
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            Attempt a;
            a.id = rows.value(QStringLiteral("id")).toLongLong();
            a.examination = rows.value(QStringLiteral("examination_id")).toLongLong();
            Grading& g = a.grading;
            g.gradedAt = QDateTime::fromString(rows.text(QStringLiteral("graded_at")),
                                               QString::fromLatin1(kTimeFormat));
            g.ticket = rows.text(QStringLiteral("ticket"));
            g.studentName = rows.text(QStringLiteral("student_name"));
            g.setNo = rows.value(QStringLiteral("set_no")).toInt();
            g.timeLeft = rows.value(QStringLiteral("time_left")).toInt();
            g.delayed = rows.value(QStringLiteral("delayed")).toInt() != 0;
            g.resumed = rows.value(QStringLiteral("resumed")).toInt() != 0;
            for (int i = 0; i < 5; ++i)
                g.points[static_cast<size_t>(i)] =
                    rows.value(QStringLiteral("p%1").arg(i + 1)).toInt();
            result.push_back(std::move(a));
        }
    } catch (const DatabaseError& error) {
        fail(error, filePath());
    }
    return result;
}

void PracticeRecord::loadDetail(Attempt& attempt) {
    Connection& db = connection();
    try {
        const RecordSet row = db.query(
            QStringLiteral("select notes, detail from gradings where id = ?1"), {attempt.id});
        // A grading no longer stored, for example after deleteAll, leaves the attempt unchanged.
        if (row.eof()) return;
        attempt.grading.notes = row.text(QStringLiteral("notes"));
        attempt.grading.detail = row.text(QStringLiteral("detail"));
    } catch (const DatabaseError& error) {
        fail(error, filePath());
    }
}

// Gradings go first because each one refers to an examination; both deletes commit together or not
// at all.
void PracticeRecord::deleteAll() {
    Connection& db = connection();
    try {
        db.execute(QStringLiteral("begin immediate"));
        db.execute(QStringLiteral("delete from gradings"));
        db.execute(QStringLiteral("delete from examinations"));
        db.execute(QStringLiteral("commit"));
        // The deleted rows must not linger in the write-ahead log or free pages.
        db.query(QStringLiteral("pragma wal_checkpoint(truncate)"));
        // Runs after the commit because SQLite refuses vacuum inside a transaction.
        db.execute(QStringLiteral("vacuum"));
    } catch (const DatabaseError& error) {
        fail(error, filePath());
    }
}

// Twelve columns per row: the per-type sums, total and time used are derived from the stored
// points and time left. Rows keep the order they are given in.
QByteArray recordCsv(const std::vector<Attempt>& attempts) {
    QString text = QStringLiteral(
        "日期,准考证号,姓名,套题,基本操作,简单应用,综合应用,总分,剩余时间(秒),用时(秒),"
        "延时,续考\r\n");
    for (const Attempt& a : attempts) {
        const Grading& g = a.grading;
        const std::array<int, 3> byType = g.pointsByType();
        const QStringList fields = {
            g.gradedAt.toString(QString::fromLatin1(kTimeFormat)),
            g.ticket,
            g.studentName,
            QString::number(g.setNo),
            QString::number(byType[0]),
            QString::number(byType[1]),
            QString::number(byType[2]),
            QString::number(g.total()),
            QString::number(g.timeLeft),
            QString::number(g.timeUsed()),
            g.delayed ? QStringLiteral("是") : QStringLiteral("否"),
            g.resumed ? QStringLiteral("是") : QStringLiteral("否"),
        };
        QStringList quoted;
        for (const QString& f : fields) quoted << csvField(f);
        text += quoted.join(u',') + QStringLiteral("\r\n");
    }
    // Prefixes the UTF-8 byte-order mark.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}  // namespace qv
