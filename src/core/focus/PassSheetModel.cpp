/*
 * Works out the whole picker in one run of the constructor. The locks are settled first because
 * they switch off every option; the options must be filled before `option` can look up the picked
 * id, and the surviving pick then decides the continue button's title and whether it can be used.
 */
#include "core/focus/PassSheetModel.h"

#include "core/base/WholeNumber.h"
#include "core/focus/V3PassClock.h"
#include "core/kit/V3Clock.h"
#include "core/kit/V3Money.h"
#include "core/wallet/SpendPickData.h"

#include <algorithm>

namespace nv {

namespace {
using PassArg = QuobiStrings::Arg;
} // namespace

PassSheetModel::PassSheetModel(const V3Words& w, const V3Pricing& pricing, const V3ScrollState& scroll,
                               const std::optional<V3Limits>& limits, const std::optional<QString>& pickedID,
                               const QDateTime& now, const QTimeZone& tz, const std::optional<QDateTime>& focusLock)
{
    const PricingInfo& info = pricing.info;
    const qint64 daily = info.passMaxPerDay;
    const qint64 used = scroll.days.value(V3PassClock::dayKey(now, tz), 0);
    title = w.t(QStringLiteral("pass.sheetTitle"));
    // Names the pass about to be bought, not those already used, and stops at the daily number:
    // with 1 of 3 used it shows 2 of 3, with all 3 used it stays at 3 of 3.
    sub = w.t(QStringLiteral("pass.sheetSub3"),
              {PassArg::number(std::min(WholeNumber::saturatingAdd(used, 1), daily)), PassArg::number(daily)});

    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    const bool focusLocked = focusLock && *focusLock > now;
    const bool passLocked = scroll.lockUntil && *scroll.lockUntil > nowSeconds;
    const bool locked = focusLocked || passLocked;
    // With both locks running the Focus Lock's line is shown. It gives a clock time, the pass
    // lock's a weekday and date.
    if (focusLocked) {
        closedLine = w.t(QStringLiteral("mac.focusLock.onText"), {PassArg::text(V3Clock::hhmm(*focusLock, tz))});
    } else if (passLocked) {
        const QDateTime until = V3PassClock::moment(*scroll.lockUntil);
        closedLine = w.t(QStringLiteral("pass.lockedOpen"), {PassArg::text(V3Clock::weekdayDate(until, tz, w.lang))});
    }

    const QList<PricedItem> passes = info.passes();
    qint64 longest = 0;
    for (const PricedItem& p : passes) {
        Option o;
        o.id = p.item;
        o.minutes = p.minutes;
        o.priceMinor = p.amountMinor;
        o.minutesText = QString::number(p.minutes);
        o.unit = w.t(QStringLiteral("unit.min"), {PassArg::number(p.minutes)});
        o.ofScrolling = w.t(QStringLiteral("pass.ofScrolling"));
        o.priceText = V3Money::text(p.amountMinor, pricing.group, w.lang, pricing.plusTax());
        // While the limits are unknown, only the two locks can disable an option.
        o.enabled = !locked && !(limits && SpendPickData::passesLimits(limits->limits, p.amountMinor));
        options.append(o);
        longest = std::max(longest, p.minutes);
    }
    // Under a lock the closed line stands alone and no limit note is added.
    if (!locked && limits)
        note = SpendPickData::limitNoteFor(limits->limits, info.currency, passes, w.lang);

    // The second rule states the most minutes a day can hold: the longest pass times the daily
    // number, so 30 minutes and 3 passes give 90. With nothing on sale it is 0.
    rules = {w.t(QStringLiteral("pass.r1")),
             w.t(QStringLiteral("pass.r2b"), {PassArg::number(daily), PassArg::number(WholeNumber::saturatingMul(longest, daily)),
                                              PassArg::text(QString::number(info.passLockDays))}),
             w.t(QStringLiteral("pass.r3b"))};

    // A pick survives only while it is on offer and enabled, so one that a lock or limit has
    // closed since the last redraw is dropped. `picked` being set also means `chosen` holds a
    // value, which the continue title relies on.
    const std::optional<Option> chosen = option(pickedID);
    if (chosen && chosen->enabled)
        picked = chosen->id;
    continueTitle = picked ? w.t(QStringLiteral("pass.continue"), {PassArg::text(chosen->priceText)})
                           : w.t(QStringLiteral("common.continue"));
    notNowTitle = w.t(QStringLiteral("common.notNow"));
    canContinue = picked.has_value();
}

std::optional<PassSheetModel::Option> PassSheetModel::option(const std::optional<QString>& id) const
{
    if (!id)
        return std::nullopt;
    const auto it = std::find_if(options.begin(), options.end(), [&](const Option& o) { return o.id == *id; });
    return it == options.end() ? std::nullopt : std::optional<Option>(*it);
}

} // namespace nv
