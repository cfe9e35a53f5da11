#pragma once

#include <QString>

namespace qv {

// The longest file name accepted, in bytes of the host's encoding: the host allows 255, and a
// rewrite needs room for its temporary name beside the file.
inline constexpr int kMaxFileNameBytes = 200;

// Why a name from the bank cannot name a file directly inside its folder.
enum class NameProblem {
    None,
    Empty,
    ControlCharacter,  // CR, LF, TAB, NUL and the other characters below 32
    Separator,         // "\" or "/"
    Drive,             // ":"
    Parent,            // ".."
    Forbidden,         // one of < > " | ? *, which Windows forbids in file names
    FolderItself,      // "."
    TooLong,           // more than kMaxFileNameBytes
};

NameProblem fileNameProblem(const QString& name);

// Why a name is refused, in English for the teachers' tool, or an empty text when the name is
// fine. Chinese names are fine.
QString unsafeNameReason(const QString& name);
// The first character of the name that Windows forbids in file names; null when there is none.
QChar forbiddenIn(const QString& name);

// Spells out control characters so a name from the bank fits on one line of a message.
QString printableName(const QString& text);

}  // namespace qv
