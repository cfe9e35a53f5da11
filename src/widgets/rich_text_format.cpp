/*
 * Turns RTF control words into the reader's CharState, ParaState and colour table entries, and
 * turns those states into Qt character and block formats. Each apply function returns whether it
 * knew the word, so the reader can try character words, then paragraph words, and ignore the rest.
 * Numeric parameters are bounded by the ranges here, so sizes and indents stay within fixed limits
 * whatever the input.
 */
#include "widgets/rich_text_format.h"

#include <QFont>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace qv::rtf_format {
namespace {

using rtf_words::ControlWord;

// Half points from 2 to 3276 keep a font between 1 and 1638 points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
// At 1440 twips per inch and 96 pixels per inch, one pixel is 15 twips.
constexpr double kTwipsPerPixel = 15.0;
constexpr int kMaxIndentTwips = 31680;  // 22 inches, wider than any page

}  // namespace

bool applyCharacterWord(CharState& chars, const ControlWord& word) {
    const QStringView name = word.name;
    // \plain resets every character property, including the size and the colour index.
    if (name == u"plain")
        chars = CharState{};
    else if (name == u"b")
        chars.bold = word.switchedOn();
    else if (name == u"i")
        chars.italic = word.switchedOn();
    else if (rtf_words::contains(rtf_words::kUnderlineOn, name))
        chars.underline = word.switchedOn();
    else if (name == u"ulnone")
        chars.underline = false;
    else if (name == u"fs")
        chars.halfPoints =
            word.hasParam ? word.clamped(kMinHalfPoints, kMaxHalfPoints) : kDefaultHalfPoints;
    else if (name == u"cf")
        chars.colour = std::max(word.param, 0);
    else
        return false;
    return true;
}

bool applyParagraphWord(ParaState& para, const ControlWord& word) {
    const QStringView name = word.name;
    const auto& alignments = rtf_words::kAlignments;
    // Alignment words come from the kAlignments table, so any word found there sets the alignment
    // it maps to.
    const auto alignment = std::find_if(std::begin(alignments), std::end(alignments),
                                        [name](const auto& a) { return a.first == name; });
    // \pard returns to left alignment with no indents.
    if (name == u"pard")
        para = ParaState{};
    else if (alignment != std::end(alignments))
        para.alignment = alignment->second;
    else if (name == u"li")
        para.leftTwips = word.clamped(-kMaxIndentTwips, kMaxIndentTwips);
    else if (name == u"ri")
        para.rightTwips = word.clamped(-kMaxIndentTwips, kMaxIndentTwips);
    else if (name == u"fi")
        para.firstLineTwips = word.clamped(-kMaxIndentTwips, kMaxIndentTwips);
    else
        return false;
    return true;
}

void applyColourWord(std::optional<QColor>& entry, const ControlWord& word) {
    // Each component starts from the entry read so far, or black for a new one, so \red255\blue128
    // builds one colour; an entry with no component word stays unset and means the automatic
    // colour.
    QColor colour = entry.value_or(QColor(0, 0, 0));
    if (word.name == u"red")
        colour.setRed(word.clamped(0, 255));
    else if (word.name == u"green")
        colour.setGreen(word.clamped(0, 255));
    else if (word.name == u"blue")
        colour.setBlue(word.clamped(0, 255));
    else
        return;
    entry = colour;
}

QTextCharFormat charFormat(const CharState& chars, const ColourTable& colours) {
    QTextCharFormat format;
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontPointSize(chars.halfPoints / 2.0);
    // Index 0, an index past the table and an unset entry all leave the foreground unset. Example:
    // ";\red255\green0\blue0;" gives [unset, red]; \cf1 is red and \cf2 changes nothing.
    const auto index = static_cast<std::size_t>(chars.colour);
    if (index > 0 && index < colours.size() && colours[index])
        format.setForeground(*colours[index]);
    return format;
}

QTextBlockFormat blockFormat(const ParaState& para) {
    QTextBlockFormat format;
    format.setAlignment(para.alignment);
    // Example: \li720 gives a left margin of 48 pixels; a negative \fi gives a hanging first line.
    format.setLeftMargin(para.leftTwips / kTwipsPerPixel);
    format.setRightMargin(para.rightTwips / kTwipsPerPixel);
    format.setTextIndent(para.firstLineTwips / kTwipsPerPixel);
    return format;
}

}  // namespace qv::rtf_format
