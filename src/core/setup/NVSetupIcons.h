// The glyphs of the nine setup categories: layers of SVG path data in a 24 by
// 24 space, drawn in the category's colour (a tinted background shape, an
// outline, and for some a solid part or a thicker stroke that draws dots).
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace nv {

struct NVSetupGlyphLayer {
    enum class Kind { tint, stroke, fill };
    Kind kind = Kind::fill;
    // The opacity of a tint, the line width of a stroke (in glyph units).
    double value = 1;
    QStringList paths;

    bool operator==(const NVSetupGlyphLayer&) const = default;
};

namespace NVSetupIcons {
// By category id; an id outside the nine has none.
const QMap<QString, QList<NVSetupGlyphLayer>>& glyphs();
} // namespace NVSetupIcons

} // namespace nv
