#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// The bytes of the writing rule: the text in code page 936, then CR LF. Files are written with
// them through confined_files.h, so that no write follows a link.
QByteArray ansiTextBytes(const QString& text);

// Splits bytes into lines: a line ends at CR or CR LF; the terminator is not part of the line.
QStringList splitAnsiLines(const QByteArray& bytes);

// Reads one integer as an input statement does: leading blanks skipped, an optional minus sign
// and digits, ending at a blank, comma or line end. Empty when no number stands there.
std::optional<long long> parseFirstNumber(const QByteArray& bytes);

}  // namespace qv
