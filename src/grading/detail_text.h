#pragma once

#include "grading/grading_detail.h"

#include <QString>

namespace qv {

// A text with what cannot be seen made visible: "·" for a space, "→" for a tab, "↵" for a line
// end (CR LF counts once).
QString visibleSpaces(const QString& text);

// The columns a monospaced font gives a text: two for a wide East Asian character, one otherwise.
qsizetype displayWidth(const QString& text);

// The detail of one item, or of a paper's five, as lines for a monospaced font: each check
// segment found or missed with the closest place in the form file, the joined result against
// the accepted ones, or a table of expected and written lines; spaces and line ends visible.
QString itemDetailText(const ItemDetail& detail);
QString paperDetailText(const PaperDetail& detail);

}  // namespace qv
