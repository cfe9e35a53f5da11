#pragma once

#include "exam/vocabulary.h"
#include "grading/grading_context.h"
#include "grading/grading_detail.h"
#include "platform/database.h"

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace qv {

// Grades the items of one paper: the driver PingF and its checkers. The score window and the
// admin tool each hold one for a grading run; a fresh Grader starts from the load maxima.
class Grader {
  public:
    explicit Grader(GradingContext context);

    // The maxima as at load (a later hand-in starts from them again).
    void resetMaxima();

    // Grades one item (1..5): empties its notes, fetches its record, runs the output checker
    // for type "C" or "T" and then the form-design checker.
    void PingF(int16_t Item);
    // Form-design checker: searches the item's form file for the segments of its check data.
    void PingFrm(int16_t Item);
    // Output checkers: one result with "#"-ended alternatives, or lines with partial credit.
    void PingOutSingle(int16_t Item);
    void PingOutMulti(int16_t Item);

    // The sum of ItemScore(1..5).
    int total() const;

    std::array<int16_t, 6> ItemMax{};    // index 1..5
    std::array<int16_t, 6> ItemScore{};  // index 1..5
    RecordSet ItemRecord;
    QString FileText;

  private:
    QString& notesOf(int16_t item);
    // The item's detail, or null when no one asked for it.
    ItemDetail* detailOf(int16_t item);
    // The item's design or output detail, begun with its file, or null.
    DesignDetail* designDetail(int16_t item, const QString& fileName, StudentFileStatus file);
    OutputDetail* outputDetail(int16_t item, OutputKind kind, StudentFileStatus file);
    // Reads the item's output file; on failure gives the message and no output share.
    StudentFile readOutputFile(int16_t item);
    // Last step of both output checkers on every path: two fifths remain for the design.
    void lowerMaximum(int16_t item);

    GradingContext context_;
};

// The index of item 1..5 into the arrays of the five items (index 0 unused); throws
// std::out_of_range for any other number.
std::size_t itemIndex(int item);

// ItemMax × factor in 16-bit arithmetic, as the grading rules fix it; throws
// std::overflow_error when the product leaves the 16-bit range.
int16_t product16(int16_t value, int16_t factor);

}  // namespace qv
