/*
 * Builds the texts of the sheet shown when a pass ends, and works out the price of another pass
 * when one is offered. The offer's title and item are set together or both left empty.
 */
#include "core/focus/PassEndModel.h"

#include "core/kit/V3Clock.h"
#include "core/kit/V3Money.h"

namespace nv {

PassEndModel PassEndModel::make(const V3PassEndView& view, const V3Pricing& pricing,
                                const std::optional<V3Limits>& limits, const QTimeZone& tz, const V3Words& w)
{
    using Arg = QuobiStrings::Arg;
    PassEndModel m;
    m.title = w.t(QStringLiteral("pass.endTitle"));
    m.count = w.t(QStringLiteral("pass.endCount"),
                  {Arg::text(QString::number(view.n)), Arg::text(QString::number(view.max))});
    m.text = view.lockedOpenAt
        ? w.t(QStringLiteral("pass.lockedOpen"), {Arg::text(V3Clock::weekdayDate(*view.lockedOpenAt, tz, w.lang))})
        : w.t(QStringLiteral("pass.endText2"));
    m.stopTitle = w.t(QStringLiteral("pass.stop"));
    // A hidden reason suppresses the offer even when one is present.
    if (view.buyAnother && !view.hiddenReason) {
        const V3PassEndView::Offer& offer = *view.buyAnother;
        const std::optional<qint64> money = limits ? limits->wallet() : std::nullopt;
        // Money of 300 covers a price of 300 and shows the wallet price; 299 shows the checkout
        // price. Unknown limits count as not covered, so the checkout price is shown.
        const QString price = !money || *money < offer.priceMinor
            ? pricing.exact(offer.priceMinor, pricing.item(offer.item), w.lang)
            : V3Money::text(offer.priceMinor, pricing.group, w.lang, false);
        m.buyAnotherTitle = w.t(QStringLiteral("pass.buyAnother"), {Arg::text(price)});
        m.buyAnotherItem = offer.item;
    }
    return m;
}

} // namespace nv
