// The Today page's pass door under the Shorts and Reels row: whether a door
// applies (passes on sale, the wallet active, no pass open), its title and
// second line, and whether the pass lock holds it shut; and the line that
// counts a running pass down. Pure; rebuilt on every tick.
#pragma once

#include "core/focus/V3Limits.h"
#include "core/focus/V3Pricing.h"
#include "core/focus/V3ScrollState.h"
#include "core/kit/V3Words.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace nv {

struct PassRowModel {
    QString title;
    QString line;
    bool locked = false;

    // None unless passes are on sale from an active wallet and none is open.
    static std::optional<PassRowModel> make(const std::optional<V3Pricing>& pricing, const V3ScrollState& scroll,
                                            const std::optional<V3Limits>& limits, const QDateTime& now,
                                            const QTimeZone& tz, const V3Words& w);

    // "Pass 2 of 3 today · 2:05" while a pass runs at `now`, else none. The
    // count is the last pass's number, else today's entry; the daily number
    // is the price list's, else 3.
    static std::optional<QString> running(const V3ScrollState& scroll, const std::optional<V3Pricing>& pricing,
                                          const QDateTime& now, const QTimeZone& tz, const V3Words& w);

    bool operator==(const PassRowModel&) const = default;
};

} // namespace nv
