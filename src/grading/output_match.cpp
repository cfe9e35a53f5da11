/*
 * Holds the output comparison rules shared by the checkers and by the detail builder, so the shown
 * table and the points judge lines alike.
 */
#include "output_match.h"

#include "platform/text_rules.h"

namespace qv {

bool singleResultMatches(const QString& output, const QString& expected) {
    const QString result = trimSpaces(output);
    // An empty trimmed output never matches, even when an accepted result is itself empty.
    return !result.isEmpty() && acceptedResults(expected).contains(result);
}

// Only alternatives ended by "#" count; text after the last "#" is dropped. Example: "12#12.0#x"
// gives "12" and "12.0". A text without "#" gives an empty list.
QStringList acceptedResults(const QString& expected) {
    QStringList accepted;
    QString alternative;
    for (const QChar c : trimSpaces(expected)) {
        if (c != QChar('#')) {
            alternative += c;
            continue;
        }
        accepted.append(trimSpaces(alternative));
        alternative.clear();
    }
    return accepted;
}

// A CR or LF ends a non-empty line, which is then trimmed; blank lines are skipped. The text after
// the last line end is appended untrimmed, and it is empty when the text ends in a line end.
// Example: "a\r\n\r\nb" gives "a" and "b". Reaching kMaxExpectedLines returns at once and drops
// the rest.
QStringList expectedLines(const QString& expected) {
    QStringList lines;
    QString current;
    for (const QChar c : expected) {
        if (c != QChar('\r') && c != QChar('\n')) {
            current += c;
            continue;
        }
        if (current.isEmpty()) continue;
        lines.append(trimSpaces(current));
        current.clear();
        if (lines.size() == kMaxExpectedLines) return lines;
    }
    lines.append(current);
    return lines;
}

QStringList comparedOutputLines(const QStringList& expected, QStringList output) {
    const qsizetype n = expected.size();
    // Pads the output with empty lines up to the expected count. The counterpart of the last
    // expected line is cut to that line's length, so text written after it is ignored. Example:
    // expected "42" against "42 abc" compares "42". Output lines beyond the count are kept.
    if (n == 0) return {};
    while (output.size() < n) output.append(QString());
    output[n - 1] = leftChars(output[n - 1], expected[n - 1].size());
    return output;
}

bool outputLineMatches(const QString& expected, const QString& output) {
    return trimSpaces(output) == trimSpaces(expected);
}

double multiResultCredit(const QStringList& expected, QStringList output, int16_t itemMax) {
    const qsizetype n = expected.size();
    // Each matching line earns 1/n of three fifths of itemMax, and no expected lines earn 0.
    // Example: n = 4, itemMax 20 and 3 matches give 3 × 3 = 9.0.
    if (n == 0) return 0;
    output = comparedOutputLines(expected, std::move(output));
    double total = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (outputLineMatches(expected[i], output[i])) {
            total += 1.0 / static_cast<double>(n) * itemMax * 3 / 5;
        }
    }
    return total;
}

}  // namespace qv
