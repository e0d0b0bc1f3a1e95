// The focus area's wiring: the focus desk follows every read of the engine,
// deep-focus addresses offer the desk's lengths, the focus page shows a
// running session's card, and the focus sheets host shows the pass and
// prompt sheets.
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
class FocusRouter;

namespace FocusWiring {

void wire(AppParts& parts);
// The covering window's session card and hold keys.
void wireTakeover();
// The quit gate's Deep Focus guard, and the hand-overs that pass it once.
void wireQuit();
// The pass picker, the pass notice, the pass-end sheet and the top-up
// suggestion over that desk and router.
void registerSheets(FocusDesk& desk, FocusRouter& router);
// The deep-focus lengths a price list offers, in minutes; none without a list.
std::optional<QList<int>> offeredLengths(const std::optional<V3Pricing>& pricing);
// The focus page's card of its running session, following `desk`.
DeepActiveCard* deepCardForPage(const FocusPageInput& in, FocusDesk& desk, QWidget* parent);

} // namespace FocusWiring
} // namespace nv
