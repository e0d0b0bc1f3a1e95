/*
 * Decides whether the keep banner is drawn and, if so, builds its texts from the prompt's amount
 * and the price list. The checks come first because the text lines read the price list without
 * testing it again.
 */
#include "core/focus/KeepBannerModel.h"

#include "core/kit/V3Money.h"

namespace nv {

std::optional<KeepBannerModel> KeepBannerModel::make(const V3PromptState& prompt,
                                                     const std::optional<V3Pricing>& pricing, const V3DeepState& deep,
                                                     const std::optional<QDateTime>& focusUntil, const QDateTime& now,
                                                     const V3Words& w)
{
    using Arg = QuobiStrings::Arg;
    const V3PromptState::Banner& b = prompt.banner;
    // A lock that ends exactly now no longer hides the banner. Deep Focus hides it only when the
    // state is active and also holds a session.
    if (!b.show || (focusUntil && *focusUntil > now) || (deep.active && deep.session))
        return std::nullopt;
    if (!pricing || !pricing->walletActive() || !pricing->checkout())
        return std::nullopt;
    KeepBannerModel m;
    m.text = w.t(QStringLiteral("banner.keep2"), {Arg::text(V3Money::text(b.amountMinor, pricing->group, w.lang, false))});
    // Same amount as in the text above, but only the button follows the price list's plusTax()
    // setting.
    m.addTitle = w.t(QStringLiteral("banner.add2"),
                     {Arg::text(V3Money::text(b.amountMinor, pricing->group, w.lang, pricing->plusTax()))});
    m.hideLabel = w.t(QStringLiteral("banner.hide"));
    m.toastHidden = w.t(QStringLiteral("toast.bannerHidden"));
    m.amountMinor = b.amountMinor;
    m.item = b.item;
    return m;
}

} // namespace nv
