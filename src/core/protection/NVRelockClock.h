// Moments known in advance at which something flips on its own: a deep-focus
// session ending, a pass, paid window or counting window ending, a focus lock
// running out. Whoever must act then arms one one-shot timer at the next such
// moment, keeps it, and deletes it to cancel.
#pragma once

#include "core/focus/V3DeepState.h"
#include "core/widgets/NVWidgetSnapshot.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace nv::NVRelockClock {

// The earlier of the session's two ends while a session runs; past dates
// are returned as they are.
std::optional<QDateTime> deepEdge(const V3DeepState& state);

// The earliest moment strictly after `after` at which the snapshot's own
// times change what a widget draws: a Focus Lock's end, and every area's
// window end, pending opening and end, and day end. None when none is later.
std::optional<QDateTime> widgetEdge(const NVWidgetSnapshot& snapshot, const QDateTime& after);

// A one-shot timer owned by `context` that runs `action` on the GUI thread at
// `at` (at once for a moment already past), after whatever runs now, and then
// deletes itself. Far moments are reached in steps, never early.
QTimer* timer(const QDateTime& at, QObject* context, std::function<void()> action);

} // namespace nv::NVRelockClock
