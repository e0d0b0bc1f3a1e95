// One text style of the product look: face, size, weight, line height,
// tracking, figures, case, the platform style its size scales with and an
// optional cap on that scaling. Plain data; drawing it is the type layer's job.
#pragma once

#include <QLatin1String>
#include <QtGlobal>

#include <optional>

namespace nv {

// The platform text styles a style's size scales with.
enum class FontTextStyle {
    largeTitle, title, title2, title3, headline, subheadline, body, callout, footnote, caption,
    caption2,
};

struct NVTextStyle {
    QLatin1String face;        // PostScript name
    QLatin1String family;
    qreal size = 0;            // points at the default text size
    int weight = 400;          // 100 to 900
    qreal lineHeight = 1.2;    // a multiple of the size
    qreal trackingEm = 0;      // letter spacing as a fraction of the size
    bool tabular = false;      // digits of equal width
    bool uppercase = false;
    FontTextStyle relativeTo = FontTextStyle::body;
    std::optional<qreal> maxScale;

    bool operator==(const NVTextStyle& o) const
    {
        return face == o.face && family == o.family && size == o.size && weight == o.weight
            && lineHeight == o.lineHeight && trackingEm == o.trackingEm && tabular == o.tabular
            && uppercase == o.uppercase && relativeTo == o.relativeTo && maxScale == o.maxScale;
    }
};

} // namespace nv
