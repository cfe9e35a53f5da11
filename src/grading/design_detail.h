#pragma once

#include "grading/design_search.h"
#include "grading/grading_detail.h"

#include <QList>
#include <QString>

namespace qv {

// The segments of one design check with their places in the student's form file: where each
// was found, or for a missed one the closest place: the segment itself where the order did not
// allow it, the segment with other spaces, or the longest start of it (the same property with
// another value). joined is the form file's lines joined, with where they ended (joinAnsiLines);
// searched the text as the check searched it (joined, lower case); searches the record of that
// search. A missed segment costs a pass over the text, linear in its length, as the search does.
QList<SegmentDetail> describeSegments(const QString& joined, const QList<qsizetype>& lineEnds,
                                      const QString& searched,
                                      const QList<SegmentSearch>& searches);

}  // namespace qv
