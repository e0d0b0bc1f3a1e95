/*
 * Decides from the values handed in whether a rating may be asked for, and counts the good days
 * that decision needs.
 */
#include "core/rating/RatingGate.h"

namespace nv::RatingGate {

bool shouldAsk(const Context& c)
{
    const RatingFacts& f = c.facts;
    if (!f.mayAsk || c.moment != RatingMoment::improvement)
        return false;
    if (f.inSetup || f.sheetOpen || f.onBlockPage || f.paymentOpen || f.deepFocusRunning || f.focusLockRunning
        || f.passRunning)
        return false;
    // An unknown install time refuses. The limit itself passes: exactly 604800 seconds after the
    // install is enough.
    if (f.goodDays < kGoodDays || !c.installedAt || c.now - *c.installedAt < kSinceInstall)
        return false;
    if (c.lastPaymentAt && c.now - *c.lastPaymentAt < kSincePayment)
        return false;
    return !c.askedAt || c.now - *c.askedAt >= kSinceAsk;
}

qint64 goodDays(const std::optional<NVStatsGrid>& grid)
{
    if (!grid)
        return 0;
    qint64 good = 0;
    int seen = 0;
    // Walks back from the end of the list, so the newest day must come last; skipping today uses
    // up none of the seven.
    for (auto it = grid->days.crbegin(); it != grid->days.crend() && seen < 7; ++it) {
        if (grid->today && it->day == *grid->today)
            continue; // today is still under way
        ++seen;
        if (it->status == NVGridStatus::within)
            ++good;
    }
    return good;
}

} // namespace nv::RatingGate
