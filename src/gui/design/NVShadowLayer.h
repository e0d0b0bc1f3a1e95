// One layer of a layered shadow, as a card or control describes it: colour,
// offset, blur, spread, and whether it falls inside the shape. Both looks
// describe their shadows with the same record.
#pragma once

#include "gui/design/Color.h"

#include <span>

namespace nv {

struct NVShadowLayer {
    Color color;
    qreal x = 0;
    qreal y = 0;      // positive is downwards
    qreal blur = 0;   // blur radius; the Gaussian's deviation is half of it
    qreal spread = 0; // grows (or, negative, shrinks) the shape before blurring
    bool inset = false;

    constexpr bool operator==(const NVShadowLayer&) const = default;
};

using QuobiShadowLayer = NVShadowLayer;

// A shadow stack: its layers, drawn in order.
using NVShadowStack = std::span<const NVShadowLayer>;

} // namespace nv
