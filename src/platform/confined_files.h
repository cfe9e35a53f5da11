#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv {

// A path below a trusted folder (the exam root, or the folder the admin tool is given). What
// the program writes or deletes there is reached only through real folders: no component below
// the root may be a link, and the last one is never followed, so a link put into the student
// folder can never carry a write or a deletion outside it. The root itself may be reached
// through links. Every failure is a FileError naming the host path and the problem.
struct ConfinedPath {
    QString root;       // host folder
    QStringList parts;  // components below root, at least one

    // hostPath must lie strictly below root; otherwise FileError (NotInside).
    static ConfinedPath below(const QString& root, const QString& hostPath);
    // The same, but hostPath may be root itself (no parts): for listing a folder only.
    static ConfinedPath atOrBelow(const QString& root, const QString& hostPath);
    QString hostPath() const;
};

// Replaces the file by a new one holding bytes: written beside it under a temporary name and
// renamed over it. An existing file is never written into, so its other hard links keep their
// content, and a failure leaves it whole. A link or anything but a regular file at the name is
// refused. With sync the bytes reach the disk before the rename.
void replaceConfinedFile(const ConfinedPath& file, const QByteArray& bytes, bool sync);

// A regular file (not a link) of at most maxBytes, opened without waiting.
QByteArray readConfinedFile(const ConfinedPath& file, qint64 maxBytes);

// Creates the folder in its existing parent; a folder already there is fine.
void makeConfinedFolder(const ConfinedPath& folder);

// Deletes the entry and, for a folder, everything in it. Links are removed, never followed.
// Files are removed without touching their permissions (removing needs only the folder's), so a
// hard link elsewhere keeps its mode; only folders inside are made writable where they are not.
// An entry that is not there is no failure.
void removeConfinedTree(const ConfinedPath& entry);

// The names in a folder (without "." and ".."); the folder may be the root itself.
QStringList listConfinedFolder(const ConfinedPath& folder);

// Removes one entry that is not a folder; one that is not there is no failure.
void removeConfinedFile(const ConfinedPath& file);

}  // namespace qv
