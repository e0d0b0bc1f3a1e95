// Path data in the grammar of an SVG path's "d" attribute, read into a
// QPainterPath. Lenient on purpose: it never fails, anything unreadable is
// read as zero or skipped. Supports M L H V Q C A Z in both cases; the smooth
// curves (S, T) are not commands here. Coordinates stay in the data's units.
#pragma once

#include <QPainterPath>
#include <QString>
#include <QStringList>

namespace nv::NVSVGPath {

// The data cut into numbers and one-letter command tokens.
QStringList tokens(const QString& data);

// Pure: the same text always gives the same path, possibly empty.
QPainterPath parse(const QString& data);

// The parsed path of a text, parsed the first time it is asked for and kept
// for the life of the process. GUI thread only.
const QPainterPath& cached(const QString& data);

// How many texts have been parsed into the cache so far.
int cacheMisses();

} // namespace nv::NVSVGPath
