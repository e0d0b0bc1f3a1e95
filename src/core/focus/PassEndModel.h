// The texts of the sheet that tells a scrolling pass has ended: which pass of
// the day it was, what follows (closed again, or when passes open again) and
// the price of another pass when one is offered: the wallet price when the
// money that may be spent covers it, else the price at the checkout. Pure.
#pragma once

#include "core/focus/V3Limits.h"
#include "core/focus/V3PassEndView.h"
#include "core/focus/V3Pricing.h"
#include "core/kit/V3Words.h"

#include <QTimeZone>

#include <optional>

namespace nv {

struct PassEndModel {
    QString title;
    QString count;
    QString text;
    QString stopTitle;
    std::optional<QString> buyAnotherTitle;
    std::optional<QString> buyAnotherItem;

    static PassEndModel make(const V3PassEndView& view, const V3Pricing& pricing,
                             const std::optional<V3Limits>& limits, const QTimeZone& tz, const V3Words& w);

    bool operator==(const PassEndModel&) const = default;
};

} // namespace nv
