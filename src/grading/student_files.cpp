/*
 * Turns a file name from the bank into a relative path that cannot leave the student folder, then
 * reads that file up to a byte limit. The platform's read status is folded into the four
 * student-file states. A rejected name is never looked up and is reported as Missing.
 */
#include "student_files.h"

#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/text_rules.h"

#include <QStringList>

namespace qv {

// Backslashes become slashes, "." parts are dropped and ".." removes the last kept part. For
// example, "a\\..\\b/./c.txt" gives "b/c.txt", while "..\\x", "/x" and "C:x" are rejected.
std::optional<QString> pathInsideFolder(const QString& name) {
    QString path = name;
    path.replace(QChar('\\'), QChar('/'));
    if (trimSpaces(path).isEmpty() || path.startsWith(QChar('/')) || path.contains(QChar(':'))) {
        return std::nullopt;
    }
    QStringList kept;
    for (const QString& part : path.split(QChar('/'), Qt::SkipEmptyParts)) {
        if (part == QStringLiteral(".")) continue;
        if (part == QStringLiteral("..")) {
            // A ".." with nothing left to remove would climb above the student folder.
            if (kept.isEmpty()) return std::nullopt;
            kept.removeLast();
            continue;
        }
        kept.append(part);
    }
    // A name made only of "." parts, such as "./.", leaves nothing to read.
    if (kept.isEmpty()) return std::nullopt;
    return kept.join(QChar('/'));
}

StudentFile readStudentFile(const QString& folder, const QString& name, qint64 limit) {
    StudentFile result;
    const std::optional<QString> relative = pathInsideFolder(name);
    // The default-constructed result has status Missing and empty bytes.
    if (!relative) return result;
    FileRead read = readRegularFile(resolveCaseInsensitive(folder, *relative), limit);
    switch (read.status) {
        case ReadStatus::Read:
            result.status = StudentFileStatus::Read;
            result.bytes = std::move(read.bytes);
            break;
        case ReadStatus::TooLarge:
            result.status = StudentFileStatus::TooLarge;
            break;
        case ReadStatus::Unreadable:
            result.status = StudentFileStatus::Unreadable;
            break;
        // A directory or special file is reported the same as an absent one.
        case ReadStatus::Missing:
        case ReadStatus::NotAFile:
            result.status = StudentFileStatus::Missing;
            break;
    }
    return result;
}

}  // namespace qv
