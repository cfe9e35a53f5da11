#include "design_detail.h"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

// A place that shares only the start of a segment is shown to the end of its line, but no more
// than this past the segment's own length, so "caption = " shows the student's whole value.
constexpr qsizetype kRestOfLineChars = 40;
// Marks where a word starts in the texts compared without spaces; never a byte of UTF-8.
constexpr char kWordStart = '\xff';
// Spaces and empty lines between the characters of a place are shown up to this much more than
// the segment's own length.
constexpr qsizetype kPlaceSlackChars = 80;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isWordByte(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
           (byte >= '0' && byte <= '9') || byte == '_';
}

// The bytes without spaces, a mark before each word: "height = 495" becomes "|height=|495", so
// it is found in "Height    =   495" but not inside "ClientHeight=3195". A word also starts a
// line (lineStarts, sorted bytes), since the lines were joined without a separator. origins,
// when given, gets the byte each one comes from.
QByteArray squeezed(const QByteArray& bytes, const QList<qsizetype>& lineStarts,
                    std::vector<qsizetype>* origins) {
    // At most a mark for each byte.
    QByteArray out(2 * bytes.size(), Qt::Uninitialized);
    qsizetype size = 0;
    if (origins != nullptr) origins->resize(static_cast<size_t>(out.size()));
    const auto put = [&](char byte, qsizetype from) {
        if (origins != nullptr) (*origins)[static_cast<size_t>(size)] = from;
        out[size++] = byte;
    };
    auto lineStart = lineStarts.begin();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        while (lineStart != lineStarts.end() && *lineStart < i) ++lineStart;
        if (bytes[i] == ' ') continue;
        const bool afterBreak = i == 0 || !isWordByte(bytes[i - 1]) ||
                                (lineStart != lineStarts.end() && *lineStart == i);
        if (isWordByte(bytes[i]) && afterBreak) put(kWordStart, i);
        put(bytes[i], i);
    }
    out.truncate(size);
    if (origins != nullptr) origins->resize(static_cast<size_t>(size));
    return out;
}

// A place in the searched text's UTF-8 bytes, end exclusive.
struct Place {
    PlaceKind kind = PlaceKind::None;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// The first longest start of pattern in text[from, to), by the Knuth-Morris-Pratt automaton:
// one pass, whatever the text holds.
struct Prefix {
    qsizetype begin = 0;
    qsizetype length = 0;
};

std::vector<qsizetype> failureLinks(const QByteArray& pattern) {
    std::vector<qsizetype> links(static_cast<size_t>(pattern.size()), 0);
    qsizetype k = 0;
    for (qsizetype i = 1; i < pattern.size(); ++i) {
        while (k > 0 && pattern[i] != pattern[k]) k = links[static_cast<size_t>(k - 1)];
        if (pattern[i] == pattern[k]) ++k;
        links[static_cast<size_t>(i)] = k;
    }
    return links;
}

Prefix longestStart(const QByteArray& text, qsizetype from, qsizetype to, const QByteArray& pattern,
                    const std::vector<qsizetype>& links) {
    Prefix best;
    qsizetype k = 0;
    for (qsizetype i = from; i < to; ++i) {
        while (k > 0 && text[i] != pattern[k]) k = links[static_cast<size_t>(k - 1)];
        if (text[i] == pattern[k]) ++k;
        if (k > best.length) {
            best = {i - k + 1, k};
            if (k == pattern.size()) break;
        }
    }
    return best;
}

// How much of a segment a place must share to be worth showing: a property's name and its "=",
// or half of a segment without one; never less than three bytes.
qsizetype minimumStart(const QByteArray& pattern) {
    const qsizetype equals = pattern.indexOf('=');
    const qsizetype wanted = equals > 0 ? equals + 1 : (pattern.size() + 1) / 2;
    return std::min(pattern.size(), std::max<qsizetype>(3, wanted));
}

// The searched text as bytes, also squeezed (for the places with other spaces or another value),
// and the way back to the student's own text: characters, letter case and line ends.
class FormText {
  public:
    FormText(const QString& joined, const QList<qsizetype>& lineEnds, const QString& searched)
        : bytes_(searched.toUtf8()), shown_(joined), lineEnds_(lineEnds) {
        // Lower case changes the length of a few letters outside ASCII; the searched text then.
        if (shown_.size() != searched.size()) shown_ = searched;
        if (bytes_.size() != searched.size()) charOffsets();
    }

    Place closest(const SegmentSearch& search);
    SegmentDetail describe(const SegmentSearch& search);

  private:
    void charOffsets() {
        chars_.resize(static_cast<size_t>(bytes_.size()) + 1);
        qsizetype unit = 0;
        for (qsizetype i = 0; i < bytes_.size(); ++i) {
            chars_[static_cast<size_t>(i)] = unit;
            if (isContinuation(bytes_[i])) continue;
            unit += static_cast<unsigned char>(bytes_[i]) >= 0xF0 ? 2 : 1;
        }
        chars_.back() = unit;
    }

    // Where each line after the first begins, as bytes of the searched text.
    QList<qsizetype> lineStartBytes() const {
        if (chars_.empty()) return lineEnds_;
        QList<qsizetype> starts;
        qsizetype byte = 0;
        for (const qsizetype end : lineEnds_) {
            while (byte < bytes_.size() && chars_[static_cast<size_t>(byte)] < end) ++byte;
            starts.append(byte);
        }
        return starts;
    }

    qsizetype charAt(qsizetype byte) const {
        const qsizetype at = chars_.empty() ? byte : chars_[static_cast<size_t>(byte)];
        return std::min(at, shown_.size());
    }

    // The shown text of characters [begin, end), with "\n" where a line of the file ended.
    QString excerpt(qsizetype begin, qsizetype end, qsizetype limit) const;

    QByteArray bytes_;
    QString shown_;
    QList<qsizetype> lineEnds_;
    QByteArray squeezed_;
    std::vector<qsizetype> origins_;  // squeezed index → byte
    std::vector<qsizetype> chars_;    // byte → character; empty while they are the same
};

Place FormText::closest(const SegmentSearch& search) {
    const QByteArray wanted = search.segment.toUtf8();
    if (wanted.isEmpty()) return {};
    if (search.start > 0) {
        // The search began after the previous match; the segment may stand before it. The
        // automaton rather than the search grading uses: it keeps to one pass whatever the text.
        const qsizetype end = std::min(bytes_.size(), search.start + wanted.size() - 1);
        const Prefix exact = longestStart(bytes_, 0, end, wanted, failureLinks(wanted));
        if (exact.length == wanted.size()) {
            return {PlaceKind::BeforePrevious, exact.begin, exact.begin + wanted.size()};
        }
    }
    const QByteArray pattern = squeezed(wanted, {}, nullptr);
    if (pattern.isEmpty()) return {};
    // Only a missed segment needs it; most papers miss none.
    if (squeezed_.isNull()) squeezed_ = squeezed(bytes_, lineStartBytes(), &origins_);
    const std::vector<qsizetype> links = failureLinks(pattern);
    const auto from = static_cast<qsizetype>(
        std::lower_bound(origins_.begin(), origins_.end(), search.start) - origins_.begin());
    const qsizetype size = squeezed_.size();
    // After the previous match first: the caption of the control just named, not the form's.
    Prefix best = longestStart(squeezed_, from, size, pattern, links);
    if (best.length < pattern.size() && from > 0) {
        const Prefix before =
            longestStart(squeezed_, 0, std::min(size, from + pattern.size() - 1), pattern, links);
        if (before.length > best.length) best = before;
    }
    const qsizetype begin = best.length > 0 ? origins_[static_cast<size_t>(best.begin)] : 0;
    if (best.length == pattern.size()) {
        const qsizetype last = best.begin + best.length - 1;
        return {PlaceKind::OtherSpacing, begin, origins_[static_cast<size_t>(last)] + 1};
    }
    if (best.length < minimumStart(pattern)) return {};
    qsizetype end = origins_[static_cast<size_t>(best.begin + best.length - 1)] + 1;
    while (end < bytes_.size() && isContinuation(bytes_[end])) ++end;
    return {PlaceKind::SameStart, begin, end};
}

QString FormText::excerpt(qsizetype begin, qsizetype end, qsizetype limit) const {
    QString text;
    auto lineEnd = std::upper_bound(lineEnds_.begin(), lineEnds_.end(), begin);
    for (qsizetype c = begin; c < end; ++c) {
        for (; lineEnd != lineEnds_.end() && *lineEnd == c; ++lineEnd) text += QChar('\n');
        if (text.size() >= limit) return text.left(limit) + QChar(u'…');
        text += shown_[c];
    }
    if (lineEnd != lineEnds_.end() && *lineEnd == end) text += QChar('\n');
    return text;
}

SegmentDetail FormText::describe(const SegmentSearch& search) {
    SegmentDetail detail;
    detail.wanted = search.segment;
    detail.found = search.found >= 0;
    detail.ordered = search.start > 0;
    detail.last = search.last;
    const Place place =
        detail.found ? Place{PlaceKind::Found, search.found,
                             search.found + static_cast<qsizetype>(search.segment.toUtf8().size())}
                     : closest(search);
    detail.place = place.kind;
    if (place.kind == PlaceKind::None) return detail;
    const qsizetype begin = charAt(place.begin);
    qsizetype end = charAt(place.end);
    if (place.kind == PlaceKind::SameStart) {
        const auto lineEnd = std::lower_bound(lineEnds_.begin(), lineEnds_.end(), end);
        const qsizetype endOfLine = lineEnd != lineEnds_.end() ? *lineEnd : shown_.size();
        const qsizetype limit = begin + search.segment.size() + kRestOfLineChars;
        end = std::min({endOfLine, std::max(end, limit), shown_.size()});
    }
    detail.text = excerpt(begin, end, search.segment.size() + kPlaceSlackChars);
    detail.line = static_cast<int>(std::upper_bound(lineEnds_.begin(), lineEnds_.end(), begin) -
                                   lineEnds_.begin() + 1);
    return detail;
}

}  // namespace

QList<SegmentDetail> describeSegments(const QString& joined, const QList<qsizetype>& lineEnds,
                                      const QString& searched,
                                      const QList<SegmentSearch>& searches) {
    FormText form(joined, lineEnds, searched);
    QList<SegmentDetail> segments;
    segments.reserve(searches.size());
    for (const SegmentSearch& search : searches) segments.append(form.describe(search));
    return segments;
}

}  // namespace qv
