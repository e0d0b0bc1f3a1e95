/*
 * Derives a hold from its start time, so progress needs no ticking. A second source cannot take
 * over a running hold, and a finished one ignores both `begin` and `release`.
 */
#include "core/focus/SlowHold.h"

#include <algorithm>

namespace nv {

SlowHold SlowHold::fresh(qint64 holdSeconds)
{
    SlowHold hold;
    hold.seconds = holdSeconds >= 2 ? holdSeconds : 1;
    return hold;
}

void SlowHold::begin(Source by, const QDateTime& at)
{
    if (finished || startedAt)
        return;
    startedAt = at;
    source = by;
}

void SlowHold::release(Source by, const QDateTime& at)
{
    // A hold begun by activation has no key or button to let go, so it runs on by itself.
    if (finished || !startedAt || source != by || by == Source::activated)
        return;
    // Let go in time: the hold starts over; after the whole length it stays.
    if (double(startedAt->msecsTo(at)) < double(seconds) * 1000.0) {
        startedAt.reset();
        source.reset();
    }
}

double SlowHold::progress(const QDateTime& at) const
{
    if (!startedAt)
        return finished ? 1.0 : 0.0;
    // With a length of 5 seconds, 2 seconds in gives 0.4; a time before the start gives 0.
    const double done = double(startedAt->msecsTo(at)) / 1000.0 / double(std::max<qint64>(seconds, 1));
    return std::clamp(done, 0.0, 1.0);
}

} // namespace nv
