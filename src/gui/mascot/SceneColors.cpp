#include "gui/mascot/SceneColors.h"

namespace nv::SceneColors {

std::pair<QColor, QColor> bubble(BubbleTone tone)
{
    switch (tone) {
    case BubbleTone::plain: return {QColor(255, 255, 255), QColor(24, 33, 64)};
    case BubbleTone::warn: return {QColor(255, 241, 201), QColor(92, 61, 0)};
    case BubbleTone::bad: return {QColor(255, 225, 229), QColor(142, 27, 46)};
    case BubbleTone::owner: break;
    }
    return {QColor(42, 31, 85), QColor(255, 225, 240)};
}

} // namespace nv::SceneColors
