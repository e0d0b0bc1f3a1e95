// The progress block the desktop widgets and the menu-bar panel show, built
// from one input: the days on track, the marks of this week's days, the
// week totals, the time won back, the best day, the first week's day, the
// deep-focus buttons, the resting areas, the mascot's mood of the day and
// every text of the block in the input's language, and the short duration
// text ("25 min", "2 h", "1 h 5 min") that every screen speaking of time won
// back shares.
#pragma once

#include "core/todaydesks/NVImprovementInput.h"
#include "core/widgets/NVWidgetSnapshot.h"

namespace nv {

namespace NVImprovementBuilder {

// Seconds rounded to whole minutes, halves away from zero; negative, or not
// a number, counts as 0.
QString duration(double seconds, const QString& language);

// Good days without today, never more than the past days since the first
// day; the all-time total instead once it is known. Never negative.
qint64 daysOnTrack(const NVImprovementInput& input);
// The block's sentence for screen readers.
QString spoken(const NVWidgetSnapshot::Improvement::Words& words);
NVWidgetSnapshot::Improvement make(const NVImprovementInput& input);

} // namespace NVImprovementBuilder

} // namespace nv
