/*
 * Turns an item's or a paper's grading detail into text for a monospaced font. itemDetailText
 * writes the item header, then the output part and then the design part. outputText picks a
 * one-result block or a line table, and designText writes one row per segment. A file that was not
 * read gives only its problem after the part's header. Columns are aligned with displayWidth,
 * which counts wide East Asian characters as two. Every shown student or expected text passes
 * through visibleSpaces first.
 */
#include "detail_text.h"

#include <algorithm>

namespace qv {
namespace {

// Nesting is built by repeating this: item parts get one level, segment rows and output lines get
// two, and the closest-place line of a missed segment gets four.
const QString kIndent = QStringLiteral("  ");
// A column of expected lines wider than this pushes the written lines to the right instead.
constexpr qsizetype kColumnWidth = 40;

// Code points in these ranges take two columns in displayWidth; every other code point takes one,
// so alignment depends only on this list.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Pads with spaces up to width columns as displayWidth counts them, not characters. Example: "期望"
// is 4 columns, so at width 6 it gets two spaces. A text already at or past the width comes back
// unchanged and is never cut, so a long cell pushes the next column right.
QString padded(const QString& text, qsizetype width) {
    return text + QString(std::max<qsizetype>(0, width - displayWidth(text)), QChar(' '));
}

// Both marks fall outside the wide ranges, so each takes one column; multiText's header spacing
// relies on that.
QString mark(bool good) {
    return good ? QStringLiteral("√") : QStringLiteral("×");
}

// Why a file was not checked, or empty when it was read.
QString fileProblem(StudentFileStatus file) {
    switch (file) {
        case StudentFileStatus::Read:
            return QString();
        case StudentFileStatus::Missing:
            return QStringLiteral("没有这个文件");
        case StudentFileStatus::TooLarge:
            return QStringLiteral("文件太大,没有检查");
        case StudentFileStatus::Unreadable:
            return QStringLiteral("文件无法读取,没有检查");
    }
    // Reached only by a value outside the listed statuses.
    return QString();
}

// None breaks out to the shared return, which also answers any value outside the enum.
QString placeName(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::Found:
            return QStringLiteral("找到");
        case PlaceKind::BeforePrevious:
            return QStringLiteral("有,但不在上一段之后");
        case PlaceKind::OtherSpacing:
            return QStringLiteral("空格不同");
        case PlaceKind::SameStart:
            return QStringLiteral("开头相同,后面不同");
        case PlaceKind::None:
            break;
    }
    return QStringLiteral("文件中没有相近之处");
}

// A found segment fits on one line with its line number. A missed one gets a second line at four
// levels, naming the closest place, its line and the student's text there. The exception is None,
// which has no place to show.
QString segmentText(const SegmentDetail& segment) {
    QString text =
        kIndent + kIndent + mark(segment.found) + QChar(' ') + visibleSpaces(segment.wanted);
    if (segment.found) return text + QStringLiteral("  (第%1行)\n").arg(segment.line);
    text += QStringLiteral("\n") + kIndent + kIndent + kIndent + kIndent;
    if (segment.place == PlaceKind::None) return text + placeName(segment.place) + QChar('\n');
    return text +
           QStringLiteral("最接近处, 第%1行, %2: ")
               .arg(segment.line)
               .arg(placeName(segment.place)) +
           visibleSpaces(segment.text) + QChar('\n');
}

// A file that was not read, or refused check data, ends the part after its header. Otherwise the
// count of found over shown segments comes before the rows.
QString designText(const DesignDetail& design) {
    QString text = kIndent + QStringLiteral("界面 ") + design.fileName + QStringLiteral(": ");
    if (design.file != StudentFileStatus::Read)
        return text + fileProblem(design.file) + QChar('\n');
    if (design.checkDataRefused) {
        return text + QStringLiteral("题库中的评分数据超出限制,没有检查\n");
    }
    QString rows;
    int shown = 0;
    int found = 0;
    for (const SegmentDetail& segment : design.segments) {
        // An empty last segment only stands for a terminator at the end of the check data.
        if (segment.last && segment.wanted.isEmpty()) continue;
        // Only rows that are written are counted, so the header's two numbers always agree with
        // the rows below it.
        ++shown;
        if (segment.found) ++found;
        rows += segmentText(segment);
    }
    return text + QStringLiteral("找到 %1 段, 共 %2 段\n").arg(found).arg(shown) + rows;
}

// Writes the verdict, the trimmed result and then each accepted result. The first follows the
// label; the rest are indented by the label's display width: four spaces, three wide characters,
// ":" and a space make 12 columns. With no accepted results only the verdict and result lines
// remain.
QString singleText(const OutputDetail& output) {
    const QString label = kIndent + kIndent + QStringLiteral("可接受: ");
    QString text = (output.matched ? QStringLiteral("相符\n") : QStringLiteral("不符\n")) +
                   kIndent + kIndent + QStringLiteral("得到:   ") + visibleSpaces(output.got) +
                   QChar('\n');
    for (qsizetype i = 0; i < output.accepted.size(); ++i) {
        text += (i == 0 ? label : QString(displayWidth(label), QChar(' '))) +
                visibleSpaces(output.accepted[i]) + QChar('\n');
    }
    return text;
}

// The expected column is as wide as its widest visible line, each capped at kColumnWidth, and
// never narrower than the header. Two spaces follow it. Row numbers are right-justified to the
// digits of the line count: 12 lines give 2 digits. The header therefore skips digits + 4 columns,
// matching the mark, a space, the number and two spaces.
QString multiText(const OutputDetail& output) {
    const auto matched = std::count_if(output.lines.begin(), output.lines.end(),
                                       [](const OutputLine& l) { return l.matched; });
    const QString expectedHead = QStringLiteral("期望");
    qsizetype width = displayWidth(expectedHead);
    for (const OutputLine& line : output.lines) {
        width = std::max(width, std::min(kColumnWidth, displayWidth(visibleSpaces(line.expected))));
    }
    const int digits = static_cast<int>(QString::number(output.lines.size()).size());
    QString text = QStringLiteral("%1 行中 %2 行相符\n").arg(output.lines.size()).arg(matched) +
                   kIndent + kIndent + QString(digits + 4, QChar(' ')) +
                   padded(expectedHead, width + 2) + QStringLiteral("得到\n");
    for (qsizetype i = 0; i < output.lines.size(); ++i) {
        const OutputLine& line = output.lines[i];
        // An absent line gets a placeholder rather than an empty cell, so it can be told apart
        // from an empty line the file does have.
        const QString got = line.present ? visibleSpaces(line.got) : QStringLiteral("(无此行)");
        text += kIndent + kIndent + mark(line.matched) + QChar(' ') +
                QString::number(i + 1).rightJustified(digits) + QStringLiteral("  ") +
                padded(visibleSpaces(line.expected), width + 2) + got + QChar('\n');
    }
    return text;
}

QString outputText(const OutputDetail& output) {
    const QString kind = output.kind == OutputKind::Single ? QStringLiteral(" (一个结果): ")
                                                           : QStringLiteral(" (逐行比较): ");
    QString text = kIndent + QStringLiteral("程序结果 ") + output.fileName + kind;
    if (output.file != StudentFileStatus::Read)
        return text + fileProblem(output.file) + QChar('\n');
    // Type "C" details go to singleText; every other kind gets the line table.
    return text + (output.kind == OutputKind::Single ? singleText(output) : multiText(output));
}

}  // namespace

// Spaces, tabs and line ends each become one visible sign. A CR directly followed by LF yields a
// single "↵" because the LF is skipped. Example: "a\r\n b" becomes "a↵·b", while "a\n\rb" gives
// two signs.
QString visibleSpaces(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar(' ')) {
            shown += QChar(u'·');
        } else if (c == QChar('\t')) {
            shown += QChar(u'→');
        } else if (c == QChar('\r') || c == QChar('\n')) {
            shown += QChar(u'↵');
            if (c == QChar('\r') && i + 1 < text.size() && text[i + 1] == QChar('\n')) ++i;
        } else {
            shown += c;
        }
    }
    return shown;
}

qsizetype displayWidth(const QString& text) {
    qsizetype width = 0;
    // Counting runs over code points from toUcs4, so a surrogate pair counts once: two columns if
    // its code point is in the wide ranges, one otherwise.
    for (const char32_t c : text.toUcs4()) width += isWide(c) ? 2 : 1;
    return width;
}

QString itemDetailText(const ItemDetail& detail) {
    QString text = QStringLiteral("第%1题\n").arg(detail.item);
    // Without a record, only this note follows the header. Otherwise the output part comes before
    // the design part, and each is written only when its detail is set.
    if (!detail.recordFound) return text + kIndent + QStringLiteral("题库中没有本题的记录\n");
    if (detail.output) text += outputText(*detail.output);
    if (detail.design) text += designText(*detail.design);
    return text;
}

QString paperDetailText(const PaperDetail& detail) {
    QString text;
    // Index 0 of items is unused; the items are written 1 to 5 in order.
    for (int item = 1; item <= 5; ++item) {
        text += itemDetailText(detail.items[static_cast<size_t>(item)]);
    }
    return text;
}

}  // namespace qv
