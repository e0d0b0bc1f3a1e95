// A style at another size, and four more product text styles, each a small
// change of a scale style.
#pragma once

#include "gui/design/NVTypography.h"

namespace nv {

// The same style at another size.
constexpr NVTextStyle sized(NVTextStyle style, qreal size)
{
    style.size = size;
    return style;
}

} // namespace nv

namespace nv::NV::TypeExtra {

inline constexpr NVTextStyle sectorName = sized(Typography::label, 13);
inline constexpr NVTextStyle unit = sized(Typography::figure, 12);
inline constexpr NVTextStyle scale{FontFace::sansRegular, FontFamily::sans, 11, 400, 1.3, 0, true, false,
                                   FontTextStyle::caption2, std::nullopt};
inline constexpr NVTextStyle strong = sized(Typography::headline, 15);

inline constexpr Token<NVTextStyle> all[] = {
    {"sectorName", sectorName}, {"unit", unit}, {"scale", scale}, {"strong", strong}};

} // namespace nv::NV::TypeExtra
