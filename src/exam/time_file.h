#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace qv {

// The one-line time file "tovo.tim" in the student folder: " 5400 " CR LF.
QString timeFilePath(const QString& studentDirWindows);
// The bytes of the file for a count: the number as a print statement writes it, CR LF.
QByteArray timeFileBytes(int16_t seconds);

// The time file is one short line; a longer file is no time file.
inline constexpr qint64 kTimeFileLimit = 256;

// Rewrites the file by atomic replace, so a crash or a full disk in the middle of the write
// leaves the previous value; a link in the folder or in place of the file is never followed.
// Throws FileError with a Chinese message naming the Windows path.
void writeTimeFile(const QString& studentDirWindows, int16_t seconds);

// The remaining time from the file; empty when the file is missing, unreadable, a link, not a
// regular file, longer than kTimeFileLimit, or holds no number that fits the 16-bit count.
std::optional<int16_t> readTimeFile(const QString& studentDirWindows);

// Removes temporary copies of the time file that a crash in the middle of a rewrite left
// behind (".tovo.tim.XXXXXX"); the time file itself is never touched.
void removeTimeFileLeftovers(const QString& studentDirWindows);

}  // namespace qv
