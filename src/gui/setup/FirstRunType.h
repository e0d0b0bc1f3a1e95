// The first run's heading style, shared by the step heads and the
// recommended setup at the top of the install notice.
#pragma once

#include "gui/design/NVTextStyle.h"
#include "gui/design/NVTypography.h"

namespace nv::FirstRunType {

inline constexpr qreal kH1Size = 34, kH1MaxScale = 1.5;

// The large display face at 34 points, growing with the text size up to one and a half times.
inline NVTextStyle h1()
{
    NVTextStyle s = NV::Typography::displayL;
    s.size = kH1Size;
    s.maxScale = kH1MaxScale;
    return s;
}

} // namespace nv::FirstRunType
