#pragma once

#include "platform/database.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qv {

// One completed grading: a hand-in that reached the answers window.
struct Grading {
    QDateTime gradedAt;
    QString ticket;
    QString studentName;
    int setNo = 0;
    int timeLeft = 0;  // the exam state's time left at the hand-in, as stored
    bool delayed = false;
    bool resumed = false;
    std::array<int, 5> points{};  // items 1 to 5
    QString notes;                // the grading messages as the answers window shows them
    QString detail;               // what differed, item by item, for a monospaced view

    int total() const;
    // 5400 minus the time left, within 0 to 5400.
    int timeUsed() const;
    // Points per question type: 基本操作 (items 1, 2), 简单应用 (3, 4), 综合应用 (5).
    std::array<int, 3> pointsByType() const;
};

// A stored grading and the examination (the sitting from one draw) it belongs to.
struct Attempt {
    qint64 id = 0;
    qint64 examination = 0;
    Grading grading;
};

// Why the record could not be read or written, in Chinese, for the record window and stderr.
class RecordError : public std::runtime_error {
  public:
    explicit RecordError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

// The student's practice record: every graded attempt, kept per user in an SQLite file of
// their own (never in the student folder). Each grading is one transaction, so a crash at any
// moment loses at most the grading being written. The folder is private to the user and a link
// in place of it or of the file is refused.
class PracticeRecord {
  public:
    // The folder holding the record file: $XDG_DATA_HOME/quorvane.
    static QString defaultFolder();
    static constexpr const char* kFileName = "practice-record.sqlite";
    static constexpr int kSchemaVersion = 1;

    explicit PracticeRecord(QString folder);
    ~PracticeRecord();
    PracticeRecord(const PracticeRecord&) = delete;
    PracticeRecord& operator=(const PracticeRecord&) = delete;

    QString filePath() const;

    // Stores a grading; examination 0 opens a new examination. Returns the examination's id,
    // for the next grading of the same sitting. Throws RecordError.
    qint64 add(const Grading& grading, qint64 examination = 0);
    // Every attempt, newest first, without its notes and detail (a record of years stays quick
    // to list). Throws RecordError.
    std::vector<Attempt> attempts();
    // Fills in the attempt's notes and detail. Throws RecordError.
    void loadDetail(Attempt& attempt);
    // Forgets every attempt. Throws RecordError.
    void deleteAll();

  private:
    Connection& connection();
    void createSchema(Connection& db);

    QString folder_;
    std::unique_ptr<Connection> db_;
};

// The attempts as CSV (UTF-8 with a byte-order mark, CR LF), newest first, one row each.
QByteArray recordCsv(const std::vector<Attempt>& attempts);

}  // namespace qv
