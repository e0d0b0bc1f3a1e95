#include "core/base/TextCut.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace nv {

QString graphemePrefix(const QString& text, qsizetype limit)
{
    if (limit <= 0)
        return {};
    // Every character takes at least one code unit, so a short text needs no walk.
    if (text.size() <= limit)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1) {
        if (++count == limit)
            return text.left(finder.position());
    }
    return text;
}

} // namespace nv

namespace nv {

qsizetype graphemeCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

qsizetype codePointCount(const QString& text)
{
    // A lone surrogate decodes as one replacement character: one each, too.
    return text.toUcs4().size();
}

} // namespace nv
