// The widget program's side of the snapshot: the moments within the next day
// at which what a widget draws changes by itself (a Focus Lock ending, an
// area's day ending, a pending opening starting and ending, a window
// closing, a resting area opening again), and the filled sample the widget
// chooser shows when no snapshot can be read.
#pragma once

#include "core/widgets/NVWidgetSnapshot.h"

#include <QDateTime>
#include <QList>

namespace nv::NVWidgetTimeline {

inline constexpr double kHorizonSeconds = 86400;
inline constexpr int kMaxEntries = 150;
inline constexpr double kReloadAfterSeconds = 1800;

// `after` itself, then every distinct moment later than it and not beyond
// `after` + `horizon`, ascending, at most `maxEntries` of them.
QList<QDateTime> entryDates(const NVWidgetSnapshot& snapshot, const QDateTime& after, double horizon, int maxEntries);

// A ready snapshot with a 12-day streak, 5 of 7 days on track and this week
// below last week, its texts from the widget texts in `language`.
NVWidgetSnapshot gallerySample(const QDateTime& now, const QString& language);

} // namespace nv::NVWidgetTimeline
