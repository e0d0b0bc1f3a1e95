/*
 * Defines the item and rail names that the focus code shares.
 */
#include "core/focus/FocusWire.h"

namespace nv::FocusWire {

const QString breakItem = QStringLiteral("break");
const QString dollarRail = QStringLiteral("paddle-usd");

} // namespace nv::FocusWire
