// The rating gate: what the rating prompter asks before it may show the
// rating request, from the moment, the moment's facts, the install time, the
// last payment and the earlier asks. Only facts with `mayAsk` reach it, and
// on this desktop `StoreRating::mayAsk` is false, so outside its tests it
// never runs. The rule is kept small and cautious: a calm moment (nothing
// running, no sheet, no setup, no block page, no payment open), a few good
// days this week, a week since the first start, a day since the last payment
// and half a year since the last ask. `goodDays` feeds the Today page's facts.
#pragma once

#include "core/rating/RatingFacts.h"
#include "core/today/NVStatsGrid.h"

#include <optional>

namespace nv::RatingGate {

inline constexpr qint64 kGoodDays = 3;
inline constexpr double kSinceInstall = 7 * 86400.0, kSincePayment = 86400.0, kSinceAsk = 182 * 86400.0;

struct Context {
    RatingMoment moment = RatingMoment::improvement;
    RatingFacts facts;
    double now = 0;
    std::optional<double> installedAt, lastPaymentAt, askedAt;
};

bool shouldAsk(const Context& context);
// The days within the limit among the grid's last seven finished days; 0 without a grid.
qint64 goodDays(const std::optional<NVStatsGrid>& grid);

} // namespace nv::RatingGate
