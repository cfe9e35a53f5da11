/*
 * Checks a name from the bank for use as one file name inside a folder. It sorts each name into a
 * single NameProblem, turns that into an English reason, and can rewrite control characters so the
 * name prints on one line.
 */
#include "file_names.h"

#include <QFile>

namespace qv {
namespace {

// Separators and ":" are left out here because they have problems of their own.
const QString kForbidden = QStringLiteral("<>\"|?*");

}  // namespace

QChar forbiddenIn(const QString& name) {
    for (const QChar c : name) {
        if (kForbidden.contains(c)) return c;
    }
    return QChar();
}

// The first check that matches decides. "a/.." reports Separator, not Parent, and "." reaches
// FolderItself because it holds no "..".
NameProblem fileNameProblem(const QString& name) {
    if (name.isEmpty()) return NameProblem::Empty;
    for (const QChar c : name) {
        // Every character below 32 counts here, NUL included.
        if (c.unicode() < 32) return NameProblem::ControlCharacter;
    }
    if (name.contains(QChar('\\')) || name.contains(QChar('/'))) return NameProblem::Separator;
    if (name.contains(QChar(':'))) return NameProblem::Drive;
    if (name.contains(QStringLiteral(".."))) return NameProblem::Parent;
    if (!forbiddenIn(name).isNull()) return NameProblem::Forbidden;
    if (name == QStringLiteral(".")) return NameProblem::FolderItself;
    // Counts bytes in the host's file-name encoding. With UTF-8 a Chinese character takes three
    // bytes, so 67 of them (201 bytes) are too long.
    if (QFile::encodeName(name).size() > kMaxFileNameBytes) return NameProblem::TooLong;
    return NameProblem::None;
}

QString unsafeNameReason(const QString& name) {
    switch (fileNameProblem(name)) {
        case NameProblem::None:
            return QString();
        case NameProblem::Empty:
            return QStringLiteral("file name is empty");
        case NameProblem::ControlCharacter:
            return QStringLiteral("file name holds a control character");
        case NameProblem::Separator:
            return QStringLiteral("file name holds a folder separator");
        case NameProblem::Drive:
            return QStringLiteral("file name holds \":\"");
        case NameProblem::Parent:
            return QStringLiteral("file name holds \"..\"");
        case NameProblem::Forbidden:
            return QStringLiteral("file name holds \"") + forbiddenIn(name) +
                   QStringLiteral("\", which Windows forbids");
        case NameProblem::FolderItself:
            return QStringLiteral("file name names the folder itself");
        case NameProblem::TooLong:
            return QStringLiteral("file name is longer than %1 bytes").arg(kMaxFileNameBytes);
    }
    // Reached only by a value outside the enum.
    return QString();
}

QString printableName(const QString& text) {
    QString result;
    for (const QChar c : text) {
        if (c == QChar('\r')) {
            result += QStringLiteral("\\r");
        } else if (c == QChar('\n')) {
            result += QStringLiteral("\\n");
        } else if (c == QChar('\t')) {
            result += QStringLiteral("\\t");
        } else if (c.unicode() < 32 || c.unicode() == 127) {
            // Two hex digits, zero-padded: character 1 becomes "\x01" and DEL becomes "\x7f".
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar('0'));
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace qv
