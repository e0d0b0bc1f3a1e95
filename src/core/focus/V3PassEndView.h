// What the pass-end sheet says once a scrolling pass has run out: which pass
// of the day it was, how many are left, and another pass to buy when one may
// be bought now, or why not.
#pragma once

#include "core/focus/V3Limits.h"
#include "core/focus/V3Pricing.h"
#include "core/focus/V3ScrollState.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace nv {

struct V3PassEndView {
    struct Offer {
        QString item;
        qint64 minutes = 0;
        qint64 priceMinor = 0;
        bool operator==(const Offer&) const = default;
    };

    qint64 n = 0;
    qint64 max = 0;
    qint64 leftToday = 0;
    std::optional<Offer> buyAnother;
    // "limit" (none left today), "locked", "off" (the list offers none after a
    // pass), "unsold" (no such pass on the list), "spend_cap" (today's limit
    // reached), "focus_locked" (a Focus Lock runs; the pass-end sheet sets it).
    std::optional<QString> hiddenReason;
    std::optional<QDateTime> lockedOpenAt;

    // None without a last pass.
    static std::optional<V3PassEndView> derive(const V3ScrollState& scroll, const V3Pricing& pricing,
                                               const std::optional<V3Limits>& limits, const QDateTime& now,
                                               const QTimeZone& tz);

    bool operator==(const V3PassEndView&) const = default;
};

} // namespace nv
