#pragma once

#include "grading/student_files.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qv {

// What grading saw, kept beside the verdict to show a student what differed. Grading writes it
// once an item's verdict is fixed and never reads it back, so the points and the notes are the
// same with or without it.

// A looping program can write megabytes; a shown text longer than this is cut and ends in "…".
inline constexpr qsizetype kDetailTextChars = 2'000;

// Where a segment of the check data stands in the student's form file.
enum class PlaceKind {
    Found,           // the segment itself, where the search found it
    BeforePrevious,  // the segment itself, but not after the previous segment's match
    OtherSpacing,    // the segment with other spaces
    SameStart,       // its start (a property's name and "=" at least), then something else
    None,            // nothing like it
};

struct SegmentDetail {
    QString wanted;        // trimmed and lower case, as searched
    bool found = false;    // as grading decided
    bool ordered = false;  // it had to follow the previous segment's match
    bool last = false;     // the text after the last terminator: counts, but gets no note
    PlaceKind place = PlaceKind::None;
    QString text;  // the student's text at the place, letter case kept, line ends as "\n"
    int line = 0;  // the form file's line where the place begins, from 1; 0 without a place
};

struct DesignDetail {
    QString fileName;
    StudentFileStatus file = StudentFileStatus::Missing;
    bool checkDataRefused = false;  // beyond the bank's limits: not searched
    int matched = 0;
    int runCounter = 1;
    QList<SegmentDetail> segments;  // in the order of the check data
};

enum class OutputKind { Single, Multi };  // type "C" or "T"

struct OutputLine {
    QString expected;      // as compared (trimmed but for the last line)
    QString got;           // as compared: the last line cut to the length of the expected one
    bool present = false;  // the file has this line
    bool matched = false;
};

struct OutputDetail {
    OutputKind kind = OutputKind::Single;
    QString fileName;
    StudentFileStatus file = StudentFileStatus::Missing;
    // "C": the lines joined and the accepted results, trimmed as they are compared.
    QString got;
    QStringList accepted;
    bool matched = false;
    // "T": one row per expected line.
    QList<OutputLine> lines;
};

struct ItemDetail {
    int item = 0;
    bool recordFound = false;
    QString type;                        // 类型 as stored
    std::optional<OutputDetail> output;  // types "C" and "T"
    std::optional<DesignDetail> design;  // every item whose record was found
};

struct PaperDetail {
    std::array<ItemDetail, 6> items;  // index 1..5
};

// The text cut to kDetailTextChars, ending in "…" when cut.
QString detailExcerpt(const QString& text);

// Type "T": the rows of the table, from the expected lines and the lines the file has.
QList<OutputLine> outputLineDetails(const QStringList& expected, const QStringList& output);

}  // namespace qv
