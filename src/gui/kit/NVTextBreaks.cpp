#include "gui/kit/NVTextBreaks.h"

#include <QTextLine>

namespace nv::NVTextBreaks {

void setWidth(QTextLine& line, qreal width, const QString& text)
{
    line.setLineWidth(width);
    const int start = line.textStart();
    const int end = start + line.textLength();
    // The layout breaks after a dash: here between two digits, so the range's word goes to the next line.
    if (end < 2 || end >= text.size() || text[end - 1] != u'\u2013' || !text[end - 2].isDigit() || !text[end].isDigit())
        return;
    int word = end - 1;
    while (word > start && !text[word - 1].isSpace())
        --word;
    // A range alone wider than the line stays broken where it must.
    if (word > start)
        line.setNumColumns(word - start, width);
}

} // namespace nv::NVTextBreaks
