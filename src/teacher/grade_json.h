#pragma once

#include "grading/grading_detail.h"
#include "grading/paper_grading.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qv::admin {

// A JSON string: quotes, backslashes and control characters escaped, the rest as it is.
QString jsonString(const QString& text);

// The report rows in the order the answers window shows them: items 1..5, then the total.
QStringList shownRows(const PaperGrade& grade, int setNo);

// One graded folder as one JSON line: "folder" when given, then "set", "total", "items" (item,
// score, max, notes), "rows", and last "detail", the five items' detail (see detailJson).
QString jsonReport(const PaperGrade& grade, int setNo, const std::array<QString, 6>& notes,
                   const PaperDetail& detail, const std::optional<QString>& folder = std::nullopt);

// The detail of items 1..5 as a JSON array: per item "item", "record", "type", "output" and
// "design" (null where that check did not run).
QString detailJson(const PaperDetail& detail);

}  // namespace qv::admin
