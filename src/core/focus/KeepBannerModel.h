// The keep banner of the Today page: the server's suggestion to keep an
// amount in the wallet, with an add button and a hide button. Drawn only
// while the prompt asks for it, no Focus Lock or Deep Focus session runs, and
// the price list has an active wallet with a checkout. Pure.
#pragma once

#include "core/focus/V3DeepState.h"
#include "core/focus/V3Pricing.h"
#include "core/focus/V3PromptState.h"
#include "core/kit/V3Words.h"

#include <QDateTime>

#include <optional>

namespace nv {

struct KeepBannerModel {
    QString text;
    QString addTitle;
    QString hideLabel;
    QString toastHidden;
    qint64 amountMinor = 0;
    QString item;

    // None while the banner is not to be drawn.
    static std::optional<KeepBannerModel> make(const V3PromptState& prompt, const std::optional<V3Pricing>& pricing,
                                               const V3DeepState& deep, const std::optional<QDateTime>& focusUntil,
                                               const QDateTime& now, const V3Words& w);

    bool operator==(const KeepBannerModel&) const = default;
};

} // namespace nv
