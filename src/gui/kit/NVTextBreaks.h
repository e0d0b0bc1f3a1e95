// Where a laid-out text may not break a line: a range of numbers ("3–4
// days") stays whole, so no line ends on its dash with the second number on
// the next. The text itself is left as written (no joiner that a face may
// lack and that would change the line's height).
#pragma once

#include <QString>

class QTextLine;

namespace nv::NVTextBreaks {

// Lays `line` of a layout over `text` out at `width`, as QTextLine::setLineWidth
// does; a line that would end inside a range ends before the range's word instead.
void setWidth(QTextLine& line, qreal width, const QString& text);

} // namespace nv::NVTextBreaks
