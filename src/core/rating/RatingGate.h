// Whether a moment is a good one to ask for a store rating. The rule is kept
// small and cautious: a calm moment (nothing running, no sheet, no setup, no
// block page, no payment open), a few good days this week, a week since the
// first start, a day since the last payment and half a year since the last ask.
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
