/*
 * Shapes texts and rows for the grading detail. outputLineDetails builds table rows with the same
 * padding and line comparison that multiResultCredit scores with.
 */
#include "grading_detail.h"

#include "grading/output_match.h"

namespace qv {

QString detailExcerpt(const QString& text) {
    // A text of exactly kDetailTextChars comes back whole. A longer one keeps its first 2000
    // characters plus "…", giving 2001.
    if (text.size() <= kDetailTextChars) return text;
    return text.left(kDetailTextChars) + QChar(u'…');
}

QList<OutputLine> outputLineDetails(const QStringList& expected, const QStringList& output) {
    // comparedOutputLines pads the list to the expected count, so compared[i] exists for every
    // row. present still comes from the original output length.
    const QStringList compared = comparedOutputLines(expected, output);
    QList<OutputLine> rows;
    rows.reserve(expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        rows.append({detailExcerpt(expected[i]), detailExcerpt(compared[i]), i < output.size(),
                     outputLineMatches(expected[i], compared[i])});
    }
    return rows;
}

}  // namespace qv
