#pragma once

#include <QString>

namespace qv {

// What one record may hold, far above any real item (a statement of a few thousand characters,
// check data of at most ten segments), so that showing a question and grading a paper stay
// quick whatever a bank holds. bank check reports a record beyond them; grading refuses check
// data beyond them rather than search without end.
inline constexpr int kMaxStatementChars = 100'000;  // 题面, as stored (RTF source)
inline constexpr int kMaxCheckDataChars = 4'000;    // 数据
inline constexpr int kMaxCheckSegments = 50;        // segments of 数据: terminators + 1
// A picture in a statement: the question view shows a larger one as a placeholder.
inline constexpr qsizetype kMaxStatementPictureBytes = 2 * 1024 * 1024;
inline constexpr int kMaxStatementPictureSide = 2'000;  // pixels, either side

// The number of segments the form-design check searches for: every "#" or "$" ends one, and
// the text after the last is one more.
inline int checkSegmentCount(const QString& data) {
    return static_cast<int>(data.count(QChar('#')) + data.count(QChar('$'))) + 1;
}

// True when the form-design check may search for the data.
inline bool checkDataWithinLimits(const QString& data) {
    return data.size() <= kMaxCheckDataChars && checkSegmentCount(data) <= kMaxCheckSegments;
}

}  // namespace qv
