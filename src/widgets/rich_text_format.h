#pragma once

// The formats of the RTF reader (rich_text.cpp): the character and paragraph state a group
// carries, what the format control words do to it, and the document formats it stands for.

#include "widgets/rich_text_words.h"

#include <QColor>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <Qt>

#include <optional>
#include <vector>

namespace qv::rtf_format {

inline constexpr int kDefaultHalfPoints = 24;

struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = kDefaultHalfPoints;
    int colour = 0;  // index into the colour table; 0 is the automatic colour
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstLineTwips = 0;
};

// The entries of \colortbl in order; an entry without components is the automatic colour.
using ColourTable = std::vector<std::optional<QColor>>;

// Applies \plain, \b, \i, the underline words, \ulnone, \fs or \cf to chars; false for any other
// word, which leaves chars as it was.
bool applyCharacterWord(CharState& chars, const rtf_words::ControlWord& word);

// Applies \pard, an alignment word, \li, \ri or \fi to para; false for any other word, which
// leaves para as it was.
bool applyParagraphWord(ParaState& para, const rtf_words::ControlWord& word);

// Applies \red, \green or \blue to the colour table entry being read; other words are ignored.
void applyColourWord(std::optional<QColor>& entry, const rtf_words::ControlWord& word);

QTextCharFormat charFormat(const CharState& chars, const ColourTable& colours);
QTextBlockFormat blockFormat(const ParaState& para);

}  // namespace qv::rtf_format
