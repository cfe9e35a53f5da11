/*
 * Tables and small helpers the RTF reader looks things up in while it scans source text. There are
 * word lists tested with contains(), a map from special-character words to the characters they
 * insert, and a parsed control word with its optional numeric parameter. There are also ASCII
 * letter, digit and hex tests, and a filter that cleans decoded text before it reaches the
 * document. The tables are constexpr arrays scanned linearly, and no helper keeps state.
 */
#pragma once

// The vocabulary of the RTF reader (rich_text.cpp, rich_text_format.cpp): control words it knows,
// their parameters, and the character tests of the source text.

#include <QChar>
#include <QString>
#include <QStringView>
#include <Qt>

#include <algorithm>
#include <iterator>
#include <utility>

namespace qv::rtf_words {

// Destinations whose content is never shown.
constexpr QStringView kSkippedDestinations[] = {
    u"fonttbl",   u"stylesheet",        u"info",         u"nonshppict", u"object",
    u"header",    u"headerl",           u"headerr",      u"headerf",    u"footer",
    u"footerl",   u"footerr",           u"footerf",      u"footnote",   u"filetbl",
    u"listtable", u"listoverridetable", u"revtbl",       u"rsidtbl",    u"themedata",
    u"xmlnstbl",  u"datastore",         u"latentstyles",
};

// Maps a control word, without its backslash, to the one UTF-16 unit it stands for. Both tab and
// cell give a tab, and line gives a line separator, not a paragraph break.
struct SpecialCharacter {
    QStringView word;
    char16_t character;
};

constexpr SpecialCharacter kSpecialCharacters[] = {
    {u"tab", u'\t'},           {u"cell", u'\t'},          {u"line", u'\u2028'},
    {u"ldblquote", u'\u201C'}, {u"rdblquote", u'\u201D'}, {u"lquote", u'\u2018'},
    {u"rquote", u'\u2019'},    {u"emdash", u'\u2014'},    {u"endash", u'\u2013'},
    {u"bullet", u'\u2022'},    {u"emspace", u'\u2003'},   {u"enspace", u'\u2002'},
    {u"~", u'\u00A0'},         {u"-", u'\u00AD'},         {u"_", u'\u2011'},
};

constexpr QStringView kUnderlineOn[] = {u"ul",   u"uld", u"uldb",  u"uldash",
                                        u"ulth", u"ulw", u"ulwave"};
constexpr std::pair<QStringView, Qt::AlignmentFlag> kAlignments[] = {{u"ql", Qt::AlignLeft},
                                                                     {u"qr", Qt::AlignRight},
                                                                     {u"qc", Qt::AlignHCenter},
                                                                     {u"qj", Qt::AlignJustify}};
constexpr QStringView kParagraphEnds[] = {u"par", u"row", u"sect", u"page"};

template <typename Range>
inline bool contains(const Range& words, QStringView word) {
    return std::any_of(std::begin(words), std::end(words),
                       [word](QStringView w) { return w == word; });
}

struct ControlWord {
    QStringView name;
    bool hasParam = false;
    int param = 0;

    // A toggle word with no parameter, or with a nonzero one, turns its property on. Only an
    // explicit 0, as in b0, turns it off.
    bool switchedOn() const { return !hasParam || param != 0; }
    int clamped(int low, int high) const { return std::clamp(param, low, high); }
};

inline bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

inline bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// True when text starts with the control word (given with its backslash), not a longer one.
inline bool startsWithWord(QStringView text, QStringView word) {
    return text.startsWith(word) &&
           (text.size() == word.size() || !isAsciiLetter(text.at(word.size())));
}

// -1 is the only result outside 0 to 15, so a caller can tell a non-hex character from the digit
// 0.
inline int hexValue(QChar c) {
    if (isAsciiDigit(c)) return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

// Unpaired surrogates, control characters and the document's own frame markers would confuse
// the text layout; they become the replacement character or vanish.
inline QString cleaned(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A well-formed pair is copied whole and i skips its low half, so any surrogate that
        // reaches the next branch is unpaired.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(c).append(text.at(++i));
        } else if (c.isSurrogate() || c == u'\uFDD0' || c == u'\uFDD1' ||
                   c == QChar::ParagraphSeparator) {
            // These are replaced rather than dropped, so each one keeps its place in the text.
            out.append(QChar::ReplacementCharacter);
        } else if (c.unicode() >= 0x20 || c == u'\t') {
            out.append(c);
        }
    }
    return out;
}

}  // namespace qv::rtf_words
