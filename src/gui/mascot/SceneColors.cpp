/*
 * Picks a fill and ink pair for each bubble tone, owner being the pair after the switch.
 */
#include "gui/mascot/SceneColors.h"

#include "gui/design/QuobiTokens.h"

namespace nv::SceneColors {

namespace {

// Resolving for the light scheme whatever the application shows keeps a bubble's colours the same
// in dark appearance.
QColor token(const Color& c) { return c.resolve(Scheme::light); }

} // namespace

std::pair<QColor, QColor> bubble(BubbleTone tone)
{
    namespace T = QuobiTokens;
    switch (tone) {
    case BubbleTone::plain: return {token(T::Fixed::white), QColor(24, 33, 64)};
    case BubbleTone::warn: return {token(T::StatusLight::warnBg), QColor(92, 61, 0)};
    case BubbleTone::bad: return {token(T::Deep::nopeBg), token(T::Deep::nopeInk)};
    case BubbleTone::owner: break;
    }
    return {token(T::Deep::clipTop), QColor(255, 225, 240)};
}

} // namespace nv::SceneColors
