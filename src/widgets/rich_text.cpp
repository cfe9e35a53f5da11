#include "widgets/rich_text.h"

#include "platform/codepage.h"
#include "widgets/rich_text_bounded_document.h"
#include "widgets/rich_text_format.h"
#include "widgets/rich_text_picture.h"
#include "widgets/rich_text_words.h"

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace qv {
namespace {

using namespace rtf_words;
using namespace rtf_format;

// Parameters are clamped so that no later arithmetic can overflow.
constexpr qint64 kParamLimit = 1'000'000'000;

enum class Destination { Text, ColourTable, Picture, Skipped };

// Everything a closing brace restores.
struct GroupState {
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
};

class RtfReader {
  public:
    RtfReader(QTextDocument& doc, const QString& rtf, ShownBound bound)
        : rtf_(rtf), document_(doc, bound) {}

    void read() {
        document_.begin();
        while (!atEnd() && !document_.cut()) {
            const QChar c = rtf_.at(pos_++);
            if (c == u'{')
                openGroup();
            else if (c == u'}')
                closeGroup();
            else if (c == u'\\')
                readControl();
            else
                literal(c);
        }
        if (picture_) finishPicture();  // a picture group left open at the end
        flushText();
        document_.end();
    }

  private:
    bool atEnd() const { return pos_ >= rtf_.size(); }
    bool inText() const { return state_.destination == Destination::Text; }

    void openGroup() {
        flushText();
        pendingSkip_ = 0;
        stack_.push_back(state_);
    }

    void closeGroup() {
        flushText();
        pendingSkip_ = 0;
        if (stack_.empty()) return;  // a stray closing brace
        const bool inPicture = state_.destination == Destination::Picture;
        state_ = stack_.back();
        stack_.pop_back();
        if (inPicture && state_.destination != Destination::Picture) finishPicture();
    }

    // Characters after \uN that stand in for readers without Unicode are swallowed here.
    bool consumeSkip() {
        if (pendingSkip_ == 0) return false;
        --pendingSkip_;
        return true;
    }

    void readControl() {
        if (atEnd()) return;  // a lone backslash at the end
        const QChar c = rtf_.at(pos_);
        if (isAsciiLetter(c)) {
            controlWord(readControlWord());
            return;
        }
        ++pos_;
        if (c == u'\'')
            readHexByte();
        else if (!consumeSkip())
            controlSymbol(c);
    }

    ControlWord readControlWord() {
        ControlWord word;
        const qsizetype start = pos_;
        while (!atEnd() && isAsciiLetter(rtf_.at(pos_))) ++pos_;
        word.name = QStringView(rtf_).sliced(start, pos_ - start);
        const bool negative = !atEnd() && rtf_.at(pos_) == u'-' && pos_ + 1 < rtf_.size() &&
                              isAsciiDigit(rtf_.at(pos_ + 1));
        if (negative) ++pos_;
        qint64 value = 0;
        while (!atEnd() && isAsciiDigit(rtf_.at(pos_))) {
            word.hasParam = true;
            value = std::min(value * 10 + (rtf_.at(pos_).unicode() - u'0'), kParamLimit);
            ++pos_;
        }
        word.param = static_cast<int>(negative ? -value : value);
        if (!atEnd() && rtf_.at(pos_) == u' ')
            ++pos_;  // the delimiting space belongs to the control word
        return word;
    }

    void readHexByte() {
        int value = 0;
        int digits = 0;
        for (; digits < 2 && !atEnd() && hexValue(rtf_.at(pos_)) >= 0; ++digits)
            value = value * 16 + hexValue(rtf_.at(pos_++));
        if (consumeSkip() || digits < 2 || !inText()) return;  // a truncated escape shows nothing
        bytes_.append(static_cast<char>(value));
    }

    void controlSymbol(QChar symbol) {
        if (symbol == u'*') {
            // An optional destination we do not know, except WordPad's picture for readers
            // that know pictures.
            if (!startsWithWord(QStringView(rtf_).sliced(pos_), u"\\shppict"))
                state_.destination = Destination::Skipped;
            return;
        }
        if (!inText()) return;
        if (symbol == u'\\' || symbol == u'{' || symbol == u'}')
            bytes_.append(static_cast<char>(symbol.unicode()));
        else if (symbol == u'\n' || symbol == u'\r')
            endParagraph();  // a backslash before a line end marks a paragraph
        else
            addSpecial(QStringView(&symbol, 1));
    }

    void controlWord(const ControlWord& word) {
        if (word.name == u"bin") {
            // Raw binary data follows; it is never text, and never the hex data of a picture.
            pos_ += std::clamp<qsizetype>(word.param, 0, rtf_.size() - pos_);
            if (picture_) picture_->spoil();
            return;
        }
        if (consumeSkip()) return;
        if (state_.destination == Destination::Picture) {
            picture_->word(word.name, word.hasParam, word.param);
            return;
        }
        if (state_.destination == Destination::ColourTable) colourWord(word);
        if (!inText()) return;
        if (!destinationWord(word.name) && !characterWord(word) && !formatWord(word))
            paragraphWord(word);
    }

    bool destinationWord(QStringView name) {
        if (name == u"pict") {
            flushText();
            state_.destination = Destination::Picture;
            picture_.emplace(document_.pictureDataBytes());
            return true;
        }
        if (name == u"colortbl") {
            state_.destination = Destination::ColourTable;
            colours_.clear();
            entry_.reset();
            return true;
        }
        if (!contains(kSkippedDestinations, name)) return false;
        state_.destination = Destination::Skipped;
        return true;
    }

    bool characterWord(const ControlWord& word) {
        if (word.name == u"u" && word.hasParam) {
            // A signed 16-bit value: negative numbers stand for the upper half.
            const int code = word.param < 0 ? word.param + 65536 : word.param;
            addChar(code >= 0 && code <= 0xFFFF ? static_cast<char16_t>(code) : u'\uFFFD');
            pendingSkip_ = state_.unicodeSkip;
            return true;
        }
        if (word.name == u"uc") {
            state_.unicodeSkip = std::max(word.param, 0);
            return true;
        }
        return addSpecial(word.name);
    }

    bool addSpecial(QStringView name) {
        for (const SpecialCharacter& special : kSpecialCharacters) {
            if (special.word == name) {
                addChar(special.character);
                return true;
            }
        }
        return false;
    }

    bool formatWord(const ControlWord& word) {
        CharState chars = state_.chars;
        if (!applyCharacterWord(chars, word)) return false;
        flushText();
        state_.chars = chars;
        return true;
    }

    void paragraphWord(const ControlWord& word) {
        if (contains(kParagraphEnds, word.name)) {
            endParagraph();
            return;
        }
        ParaState para = state_.para;
        if (!applyParagraphWord(para, word)) return;  // unknown control words are ignored
        flushText();
        state_.para = para;
    }

    void colourWord(const ControlWord& word) { applyColourWord(entry_, word); }

    void literal(QChar c) {
        if (c == u'\r' || c == u'\n') return;  // line ends in the source are not text
        if (state_.destination == Destination::Picture) {
            pictureData(c);
            return;
        }
        if (consumeSkip()) return;
        if (state_.destination == Destination::ColourTable && c == u';') {
            colours_.push_back(entry_);  // an entry without components is the automatic colour
            entry_.reset();
        }
        if (!inText()) return;
        if (c.unicode() < 0x80)
            bytes_.append(static_cast<char>(c.unicode()));
        else
            addChar(c.unicode());
    }

    void addChar(char16_t c) {
        flushBytes();
        text_.append(QChar(c));
    }

    // Escaped bytes and plain characters of one run are decoded together, so that the two
    // bytes of a double-byte character meet even when the second one is plain ASCII.
    void flushBytes() {
        if (bytes_.isEmpty()) return;
        text_ += fromAnsi(bytes_);
        bytes_.clear();
    }

    void flushText() {
        flushBytes();
        if (text_.isEmpty() || document_.cut()) return;
        document_.insertRun(cleaned(std::exchange(text_, QString())), charFormat(), blockFormat());
    }

    void pictureData(QChar c) {
        if (const int value = hexValue(c); value >= 0)
            picture_->hexDigit(value);
        else if (c != u' ' && c != u'\t')
            picture_->spoil();
    }

    // The \pict group has ended: its picture goes into the document.
    void finishPicture() {
        const std::optional<RtfPicture> picture = std::exchange(picture_, std::nullopt);
        document_.insertPicture(*picture, charFormat(), blockFormat());
    }

    void endParagraph() {
        flushText();
        document_.endParagraph(charFormat(), blockFormat());
    }

    QTextCharFormat charFormat() const { return rtf_format::charFormat(state_.chars, colours_); }
    QTextBlockFormat blockFormat() const { return rtf_format::blockFormat(state_.para); }

    const QString& rtf_;
    qsizetype pos_ = 0;
    BoundedDocument document_;
    GroupState state_;
    std::vector<GroupState> stack_;
    ColourTable colours_;
    std::optional<QColor> entry_;  // the colour table entry being read
    int pendingSkip_ = 0;
    QByteArray bytes_;                   // undecoded code-page bytes of the current run
    QString text_;                       // decoded text of the current run, not yet in the document
    std::optional<RtfPicture> picture_;  // the \pict group being read
};

}  // namespace

QString cutTextNote() {
    return QStringLiteral("(题目文字过长,后面的内容没有显示。)");
}

void loadRtf(QTextDocument& doc, const QString& rtf, ShownBound bound) {
    // The loaded text is content, not an edit the reader could undo.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    RtfReader(doc, rtf, bound).read();
    doc.setUndoRedoEnabled(undo);
}

}  // namespace qv