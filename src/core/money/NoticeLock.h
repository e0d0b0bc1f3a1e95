// When a shown spend notice may be confirmed and when its offer lapses, on
// two clocks: where the notice carries uptime instants the uptime decides (a
// change of the time of day moves nothing) and yes never unlocks sooner than
// the warning length after the notice was first shown; a notice without them
// is timed by its wall-clock instants alone. The spend flow and the notice
// view judge a press by the same rules. Pure.
#pragma once

#include "core/money/NVNoticeModel.h"

#include <QDateTime>

namespace nv::NoticeLock {

// Seconds until yes unlocks (0 or less: unlocked). `shownUp`/`shownAt`: the
// moment the notice was first shown; `up`/`wall`: now.
double left(const NVNoticeModel& m, double shownUp, double up, const QDateTime& wall);
// The whole length of the lock, counted from the showing.
double span(const NVNoticeModel& m, double shownUp, const QDateTime& shownAt);
bool expired(const NVNoticeModel& m, double up, const QDateTime& wall);

} // namespace nv::NoticeLock
