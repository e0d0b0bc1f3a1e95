/*
 * Maps a text size to a whole-point column width, with one default for the sizes not listed.
 */
#include "gui/shell/NVSidebarColumnWidth.h"

#include <cmath>

namespace nv {

int sidebarColumnWidth(DynamicTypeSize size)
{
    double width = 236;
    switch (size) {
    case DynamicTypeSize::accessibility2: width = 286.0606; break;
    case DynamicTypeSize::accessibility3: width = 336.1212; break;
    case DynamicTypeSize::accessibility4:
    case DynamicTypeSize::accessibility5: width = 354; break;
    default: break;
    }
    // 286.0606 becomes 286 and 336.1212 becomes 336.
    return int(std::lround(width));
}

} // namespace nv
