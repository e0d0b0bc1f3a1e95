// Four more product text styles, each a small change of a scale style.
#pragma once

#include "gui/design/NVTypography.h"

namespace nv::NV::TypeExtra {

namespace detail {
constexpr NVTextStyle resized(NVTextStyle s, qreal size)
{
    s.size = size;
    return s;
}
} // namespace detail

inline constexpr NVTextStyle sectorName = detail::resized(Typography::label, 13);
inline constexpr NVTextStyle unit = detail::resized(Typography::figure, 12);
inline constexpr NVTextStyle scale{FontFace::sansRegular, FontFamily::sans, 11, 400, 1.3, 0, true, false,
                                   FontTextStyle::caption2, std::nullopt};
inline constexpr NVTextStyle strong = detail::resized(Typography::headline, 15);

inline constexpr Token<NVTextStyle> all[] = {
    {"sectorName", sectorName}, {"unit", unit}, {"scale", scale}, {"strong", strong}};

} // namespace nv::NV::TypeExtra
