#include "gui/kit/NVBrandPaths.h"

namespace nv::NVBrandPaths {

namespace {
const QRectF kBox(0, 0, 20, 18);

// Every bar runs the same way round, so overlaps stay filled.
const QString kOpen = QStringLiteral(
    "M0,1 H16 V3 H0 Z "
    "M0,15 H16 V17 H0 Z "
    "M0,1 H2 V17 H0 Z "
    "M14,1 H16 V4 H14 Z "
    "M14,8 H16 V17 H14 Z "
    "M4,5 H20 V7 H4 Z "
    "M6,5 H10 V13 H6 Z");

const QString kClosed = QStringLiteral(
    "M1,1 H15 V2 H16 V16 H15 V17 H1 V16 H0 V2 H1 Z "
    "M3,5 H13 V7 H10 V14 H6 V7 H3 Z");
} // namespace

const Glyph glyphOpen{kBox, {{kOpen, false}}, {}};
const Glyph glyphClosed{kBox, {{kClosed, true}}, {}};
const Glyph glyphPaid{kBox, {{kOpen, false}}, {{18.25, 14.25, 1.75}}};

} // namespace nv::NVBrandPaths
