// The skin's press look for tappable cards and tiles: the label stays as
// drawn and sinks 2 points while pressed, gliding over the touch duration;
// under reduced motion it does not move at all. The button draws its label
// moved down by the motion's offset().
#pragma once

#include "gui/design/QuobiTokens.h"
#include "gui/kit/NVPressMotion.h"

namespace nv::QuobiPressStyle {

inline constexpr qreal kSink = 2;

inline NVPressMotion* apply(QAbstractButton* button)
{
    return new NVPressMotion(button, {kSink, QuobiTokens::Easing::ease(QuobiTokens::Duration::touch), true});
}

} // namespace nv::QuobiPressStyle
