/*
 * Builds the pass-end sheet's facts from the recorded scroll state, the price list and the
 * spending limits. It first counts what is left today, then picks one candidate pass, and last
 * runs a ladder of checks: the first that applies gives the hidden reason, and only when none does
 * is the candidate offered.
 */
#include "core/focus/V3PassEndView.h"

#include "core/base/WholeNumber.h"
#include "core/focus/V3PassClock.h"

#include <algorithm>

namespace nv {

std::optional<V3PassEndView> V3PassEndView::derive(const V3ScrollState& scroll, const V3Pricing& pricing,
                                                   const std::optional<V3Limits>& limits, const QDateTime& now,
                                                   const QTimeZone& tz)
{
    if (!scroll.last)
        return std::nullopt;
    const V3ScrollState::Last& last = *scroll.last;
    V3PassEndView v;
    v.n = last.n;
    v.max = last.max > 0 ? last.max : pricing.info.passMaxPerDay;
    // Without an entry for today, the last pass's own number stands in for the count.
    const qint64 used = scroll.days.value(V3PassClock::dayKey(now, tz), last.n);
    // A count above the maximum, such as 4 of 3, gives 0 and not -1.
    v.leftToday = std::max<qint64>(0, v.max - used);
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    if (scroll.lockUntil && *scroll.lockUntil > nowSeconds)
        v.lockedOpenAt = QDateTime::fromMSecsSinceEpoch(qint64(*scroll.lockUntil * 1000), Qt::UTC);

    std::optional<PricedItem> again;
    for (const PricedItem& p : pricing.info.passes()) {
        // The first pass is held until one of the same length turns up. After a 10-minute pass, a
        // list of 5, 10, 20 gives 10, and a list of 5, 20 gives 5.
        if (!again || p.minutes == last.minutes)
            again = p;
        if (p.minutes == last.minutes)
            break;
    }
    // The order decides which reason wins when several apply. The spend cap needs known limits and
    // a day limit above 0, and meeting it exactly is allowed: 300 spent plus a price of 200 passes
    // a limit of 500. The saturating sum keeps huge amounts from wrapping round below the limit.
    if (v.leftToday == 0)
        v.hiddenReason = QStringLiteral("limit");
    else if (v.lockedOpenAt)
        v.hiddenReason = QStringLiteral("locked");
    else if (!pricing.info.passEndBuyAnother)
        v.hiddenReason = QStringLiteral("off");
    else if (!again)
        v.hiddenReason = QStringLiteral("unsold");
    else if (limits && WholeNumber::saturatingAdd(limits->limits.spentTodayMinor, again->amountMinor) > limits->limits.dayInForce()
             && limits->limits.dayInForce() > 0)
        v.hiddenReason = QStringLiteral("spend_cap");
    else
        v.buyAnother = Offer{again->item, again->minutes, again->amountMinor};
    return v;
}

} // namespace nv
