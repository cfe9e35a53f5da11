#include "design_search.h"

#include "platform/text_rules.h"

#include <cstring>

namespace qv {
namespace {

// The search runs on UTF-8 bytes: a valid UTF-8 needle matches valid UTF-8 text only at the
// start of a character, so byte matches are exactly the character matches, and the C library's
// search is linear in the text's length whatever the text and needle hold.
qsizetype findBytes(const QByteArray& text, const QByteArray& needle, qsizetype start) {
    if (text.isEmpty() || start < 0 || start >= text.size()) return -1;
    if (needle.isEmpty()) return start;
    const void* at = ::memmem(text.constData() + start, static_cast<size_t>(text.size() - start),
                              needle.constData(), static_cast<size_t>(needle.size()));
    return at == nullptr ? -1 : static_cast<const char*>(at) - text.constData();
}

// The byte length of the UTF-8 character that starts at offset.
qsizetype characterLength(const QByteArray& text, qsizetype offset) {
    const auto lead = static_cast<unsigned char>(text.at(offset));
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

DesignMatch matchCheckData(const QString& text, const QString& data,
                           QList<SegmentSearch>* searches) {
    DesignMatch result;
    const QByteArray bytes = text.toUtf8();
    qsizetype position = -1;  // byte offset of the previous match; -1 after a miss or a reset
    QString segment;
    const auto search = [&](bool reportMiss) {
        const QString wanted = trimSpaces(segment);
        // An ordered search starts one character after the start of the previous match.
        const qsizetype start = position < 0 ? 0 : position + characterLength(bytes, position);
        position = findBytes(bytes, wanted.toUtf8(), start);
        if (searches != nullptr) searches->append({wanted, start, position, !reportMiss});
        if (position >= 0) {
            ++result.matched;
        } else if (reportMiss) {
            result.missed.append(wanted);
        }
        segment.clear();
    };
    for (const QChar c : data) {
        if (c != QChar('#') && c != QChar('$')) {
            segment += c;
            continue;
        }
        // An odd run searches the whole text; an even run searches after the previous match.
        if (result.runCounter % 2 == 1) position = -1;
        if (c == QChar('$')) ++result.runCounter;
        search(true);
    }
    if (result.runCounter % 2 == 1) position = -1;
    search(false);
    return result;
}

}  // namespace qv
