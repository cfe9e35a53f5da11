#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// A figure of the statement markup: a line of its own "[图 NAME.png]". Returns NAME, or nothing
// for any other line. Throws BankSourceError for a figure line whose name is not a plain file
// name ending in ".png".
std::optional<QString> figureName(const QString& line);

// The size in pixels of a PNG picture whose signature, header chunk and end chunk are in
// place; nothing for anything else.
std::optional<QSize> pngSize(const QByteArray& bytes);

// The figure as WordPad writes a picture, in a paragraph of its own: "{\pict\pngblip\picwW
// \pichH\picwgoal..\pichgoal.. HEX}\par" with the goal size at 15 twips per pixel and the data
// in lines of 128 hex digits. The file is the first of the folders that holds it. Throws
// BankSourceError naming the file when no folder holds it, when it is not a PNG picture or when
// it is larger than the question view shows.
QString figureParagraph(const QString& name, const QStringList& folders);

}  // namespace qv
