// The earlier press look the language page's rows keep: the whole row sinks
// one point while pressed, the same glide both ways, whatever the motion
// setting. The button draws its label moved down by the motion's offset().
#pragma once

#include "gui/design/NVMetrics.h"
#include "gui/kit/NVPressMotion.h"

namespace nv::PressStyle {

inline constexpr qreal kSink = 1;

inline NVPressMotion* apply(QAbstractButton* button)
{
    return new NVPressMotion(button, {kSink, NV::Easing::standard(NV::Duration::press), false});
}

} // namespace nv::PressStyle
