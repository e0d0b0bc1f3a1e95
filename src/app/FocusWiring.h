// The focus area's wiring: the focus desk follows every read of the engine,
// and deep-focus addresses offer the desk's lengths.
#pragma once

#include "core/focus/V3Pricing.h"

#include <QList>

#include <optional>

namespace nv {

struct AppParts;

namespace FocusWiring {

void wire(AppParts& parts);
// The quit gate's Deep Focus guard, and the hand-overs that pass it once.
void wireQuit();
// The deep-focus lengths a price list offers, in minutes; none without a list.
std::optional<QList<int>> offeredLengths(const std::optional<V3Pricing>& pricing);

} // namespace FocusWiring
} // namespace nv
