// The focus area's wiring: the focus desk follows every read of the engine,
// deep-focus addresses offer the desk's lengths, and the focus page shows a
// running session's card.
#pragma once

#include "core/focus/V3Pricing.h"

#include <QList>
#include <QWidget>

#include <optional>

namespace nv {

struct AppParts;
struct FocusPageInput;
class DeepActiveCard;
class FocusDesk;

namespace FocusWiring {

void wire(AppParts& parts);
// The covering window's session card and hold keys.
void wireTakeover();
// The quit gate's Deep Focus guard, and the hand-overs that pass it once.
void wireQuit();
// The deep-focus lengths a price list offers, in minutes; none without a list.
std::optional<QList<int>> offeredLengths(const std::optional<V3Pricing>& pricing);
// The focus page's card of its running session, following `desk`.
DeepActiveCard* deepCardForPage(const FocusPageInput& in, FocusDesk& desk, QWidget* parent);

} // namespace FocusWiring
} // namespace nv
