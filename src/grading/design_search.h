#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace qv {

// The outcome of searching a form text for the segments of an item's check data.
struct DesignMatch {
    int matched = 0;     // segments found, the final one included
    int runCounter = 1;  // 1 + the number of "$" terminators: the denominator of the share
    QStringList missed;  // trimmed segments not found, in order (the final one never listed)
};

// One search of a segment, kept for showing where it was found or missed. Offsets are bytes of
// the text in UTF-8, the form the search runs on.
struct SegmentSearch {
    QString segment;       // trimmed, as searched
    qsizetype start = 0;   // where the search began: past 0 when it had to follow a match
    qsizetype found = -1;  // where the segment begins, -1 for a miss
    bool last = false;     // the text after the last terminator
};

// Both texts are expected in lower case already. Segments end at "#" (order unchanged) or "$"
// (flips the run parity afterwards); while the run counter is even a segment must occur after
// the start of the previous match, otherwise anywhere. The text after the last terminator is a
// final segment that counts when found but is never reported. An empty segment is found at the
// search start while that lies within a non-empty text. Each segment costs one search linear
// in the length of the text. With searches, each search is also recorded there; nothing else
// changes.
DesignMatch matchCheckData(const QString& text, const QString& data,
                           QList<SegmentSearch>* searches = nullptr);

}  // namespace qv
