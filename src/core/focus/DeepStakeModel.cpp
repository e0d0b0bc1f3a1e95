/*
 * Builds the texts of the stake card, the paid-break notice and the device rules from the price
 * list, the wallet balance and the person's language. The price steps come from one place,
 * DeepCopy::steps, which both the card and the notice read, so the two quote the same ladder. The
 * notice also draws on the intent, whose own price text takes precedence over a recomputed one.
 * The constructors do all the work and keep no reference to their arguments. Missing prices or
 * balances select other sentences.
 */
#include "core/focus/DeepStakeModel.h"

#include "core/focus/FocusWire.h"
#include "core/kit/V3Clock.h"
#include "core/l10n/PlatformNames.h"
#include "core/l10n/QuobiStrings.h"

namespace nv {

namespace {

using Arg = QuobiStrings::Arg;

// The free cancel at a session's start, when the price list gives one.
std::optional<QString> cancelLine(const std::optional<V3Pricing>& pricing, const V3Words& w)
{
    // No price list and a window of zero seconds both give no line, so callers never show a free
    // cancel of 0 seconds.
    if (pricing && pricing->cancelStartSeconds() > 0)
        return w.t(QStringLiteral("deep.cancelInfo"), {Arg::number(pricing->cancelStartSeconds())});
    return std::nullopt;
}

} // namespace

QList<qint64> DeepCopy::steps(const V3Pricing& pricing)
{
    const auto item = pricing.item(FocusWire::breakItem);
    if (!item)
        return {};
    // With the item present the result has at least one entry, which lets callers read the first
    // step after a mere emptiness check.
    return item->ladderMinor.isEmpty() ? QList<qint64>{item->amountMinor} : item->ladderMinor;
}

QString DeepCopy::price(const V3Pricing& pricing, qint64 amount, const std::optional<qint64>& balance, const QString& lang)
{
    // An unknown balance counts as not covering the amount. With 500 in the wallet a step of 500
    // is shown as wallet money, and one of 501 as the checkout's exact price.
    if (balance && *balance >= amount)
        return pricing.money(amount, lang);
    return pricing.exact(amount, pricing.item(FocusWire::breakItem), lang);
}

std::optional<DeepCopy::Ladder> DeepCopy::ladder(const V3Pricing& pricing, const V3Words& w,
                                                 const std::optional<qint64>& wallet)
{
    const QList<qint64> s = steps(pricing);
    if (s.isEmpty())
        return std::nullopt;
    // Each step is priced on its own, so one sentence can mix both forms: with a wallet of 300 and
    // steps 200 and 400, the first reads as wallet money and the second as a checkout price.
    const auto at = [&](qint64 amount) { return Arg::text(price(pricing, amount, wallet, w.lang)); };
    Ladder out;
    // Only the first two steps are told: 200, 400, 800 reads as 200 and 400. A single step, or two
    // equal ones, takes the flat sentence, so no rise is announced where there is none.
    out.ladder = s.size() >= 2 && s[1] != s[0] ? w.t(QStringLiteral("deep.ladder"), {at(s[0]), at(s[1])})
                                               : w.t(QStringLiteral("deep.ladderFlat"), {at(s[0])});
    // Safe to dereference below: steps() comes back empty without this item, and that case has
    // already returned.
    const auto item = pricing.item(FocusWire::breakItem);
    // The line for today appears only after a first break, and quotes the item's current amount
    // rather than an entry of the ladder.
    if (item->breaksToday > 0)
        out.now = w.t(QStringLiteral("deep.ladderNow"), {Arg::number(item->breaksToday), at(item->amountMinor)});
    return out;
}

QString V3NoticeTitle::text(const QString& server, const V3Words& w)
{
    const QString key = QStringLiteral("notice.title");
    // The built-in English title, used to recognise a server title that says nothing special. If
    // the English text is missing, the key itself stands in for the comparison.
    const QString english = QuobiStrings::render(key, QStringLiteral("en"), {}).value_or(key);
    // A server title equal to the built-in English one gives way to the local translation, so a
    // person using another language does not get the English default. A different, non-empty title
    // is shown as sent.
    if (!server.isEmpty() && server != english)
        return server;
    return w.t(key);
}

QString V3NoticeMoney::monthText(const V3Intent& intent, const V3Pricing& pricing, const V3Words& w)
{
    return w.t(QStringLiteral("notice.monthText2"), {Arg::text(pricing.money(intent.monthSpentMinor(), w.lang)),
                                                     Arg::text(QString::number(intent.monthMinutes()))});
}

QString V3NoticeMoney::spendSub(const V3Intent& intent, const V3Pricing& pricing, const QString& priceText,
                                const V3Words& w)
{
    const auto money = [&](qint64 amount) { return pricing.money(amount, w.lang); };
    // An unknown balance reads as zero here, as does the balance after below.
    const qint64 before = intent.balanceBeforeMinor().value_or(0);
    // An exact price is paid outside the wallet, so just the present balance is named. Otherwise
    // the line shows the change, such as 500 → 300 for a price of 200.
    if (intent.isExact())
        return w.t(QStringLiteral("notice.payNow"), {Arg::text(priceText), Arg::text(money(before))});
    return w.t(QStringLiteral("notice.fromWallet2"),
               {Arg::text(priceText),
                Arg::text(money(before) + QStringLiteral(" → ") + money(intent.balanceAfterMinor().value_or(0)))});
}

DeepStakeModel::DeepStakeModel(const std::optional<V3Pricing>& pricing, const V3Words& w,
                               const std::optional<qint64>& wallet, bool signedIn)
{
    // What holds on this computer: the hider spares a program in a call.
    callsText = w.t(QStringLiteral("deep.r.callsComputer"));
    // Decides the whole card: a break on sale gives the ladder, and the two branches without one
    // differ in whether signing in could bring it.
    breakable = pricing && pricing->breakSold();
    const QString exit = w.t(QStringLiteral("deep.r.computerExit"));
    if (breakable) {
        title = w.t(QStringLiteral("deep.stakeTitle"));
        // ladder() gives nothing when the list has no break item; the card then holds the exit
        // line alone.
        if (const auto l = DeepCopy::ladder(*pricing, w, wallet)) {
            lines.append(l->ladder);
            if (l->now)
                lines.append(*l->now);
            nowLine = l->now;
        }
        lines.append(exit);
    } else if (!signedIn && !pricing) {
        // One true sentence: breaks come with the account.
        title = w.t(QStringLiteral("deep.stakeTitle"));
        lines = {w.t(QStringLiteral("deep.breakSignIn"))};
    } else {
        title = w.t(QStringLiteral("deep.noBreakTitle"));
        lines = {w.t(QStringLiteral("deep.noBreakHere"))};
    }
    cancelInfo = cancelLine(pricing, w);
}

DeepStakeModel DeepStakeModel::inBuild(const std::optional<V3Pricing>& pricing, const V3Words& w,
                                       const std::optional<qint64>& wallet, bool signedIn, bool walletRuns)
{
    // Without a wallet the constructor gets no price list and a person counted as signed in. That
    // pair leads to its last branch, so the card says there is no break here instead of asking for
    // a sign-in that would not bring one.
    if (walletRuns)
        return DeepStakeModel(pricing, w, wallet, signedIn);
    DeepStakeModel stake(std::nullopt, w, wallet, true);
    // The free first seconds are no sale: they stay.
    stake.cancelInfo = cancelLine(pricing, w);
    return stake;
}

DeepBreakNoticeModel::DeepBreakNoticeModel(const V3Intent& intent, const V3Pricing& pricing,
                                           const QDateTime& sessionEnds, bool hasIphone, const QTimeZone& tz,
                                           const V3Words& w)
{
    // Captures by reference, so it must not outlive the constructor; via() calls it before
    // returning.
    const auto money = [&](qint64 amount) { return pricing.money(amount, w.lang); };
    const QString priceText = intent.priceText(pricing, w.lang);
    badge = w.t(QStringLiteral("notice.badge"));
    title = V3NoticeTitle::text(intent.warningTitle(), w);
    monthLabel = w.t(QStringLiteral("notice.month"));
    monthText = V3NoticeMoney::monthText(intent, pricing, w);
    spendLabel = w.t(QStringLiteral("notice.spend"));
    spendText = w.t(QStringLiteral("mac.item.break"), {Arg::text(priceText)});
    isExact = intent.isExact();
    spendSub = V3NoticeMoney::spendSub(intent, pricing, priceText, w);

    const QList<qint64> ladder = DeepCopy::steps(pricing);
    // Without a ladder both steps fall back to the intent's own price, and a ladder of one entry
    // repeats its first step as the second.
    const qint64 first = ladder.isEmpty() ? intent.priceMinor() : ladder[0];
    const qint64 second = ladder.size() >= 2 ? ladder[1] : first;
    const auto item = pricing.item(FocusWire::breakItem);
    // The step stored in the intent wins over the price list's, and with neither the notice has no
    // step line.
    const std::optional<qint64> step = intent.deepStep ? intent.deepStep : (item ? item->step : std::nullopt);
    if (step) {
        // The step being paid now reuses the intent's price text, so the same amount cannot appear
        // in two forms in one notice. The other step is priced against the balance before the
        // payment. For example, with steps 200 and 400 and a price of 400, the second takes
        // priceText and the first goes through DeepCopy::price.
        const auto at = [&](qint64 amount) {
            return Arg::text(amount == intent.priceMinor()
                                 ? priceText
                                 : DeepCopy::price(pricing, amount, intent.balanceBeforeMinor(), w.lang));
        };
        stepText = w.t(QStringLiteral("deep.step"), {Arg::number(*step), at(first), at(second)});
    }

    endsLabel = w.t(QStringLiteral("deep.breakEnds"));
    // Either sign of an iPhone is enough: the caller's flag or the intent's own. The sentence then
    // carries the session's planned end as a clock time in the given zone.
    endsText = hasIphone || intent.iphoneKeepsRunning
        ? w.t(QStringLiteral("deep.breakEndsIphone"), {Arg::text(V3Clock::hhmm(sessionEnds, tz))})
        : w.t(QStringLiteral("deep.breakEndsText"));
    if (isExact)
        viaLine = via(intent, pricing, money, w);
    keepTitle = w.t(QStringLiteral("deep.keepGoing"));
    const QString unlocked = isExact ? QStringLiteral("deep.payEndNow") : QStringLiteral("notice.yesSpend");
    const QString locked = isExact ? QStringLiteral("deep.payEndNowReady") : QStringLiteral("notice.yesSpendReady");
    yesUnlocked = w.t(unlocked, {Arg::text(priceText)});
    // Copies everything it needs, because the view calls it with the seconds left long after this
    // constructor and its arguments are gone.
    yesLocked = [w, locked, priceText](qint64 s) { return w.t(locked, {Arg::text(priceText), Arg::text(QString::number(s))}); };
}

QString DeepBreakNoticeModel::via(const V3Intent& intent, const V3Pricing& pricing,
                                  const std::function<QString(qint64)>& money, const V3Words& w)
{
    // The rail named by the intent decides; the price list's fallback counts only when the intent
    // names none.
    const bool dollars = intent.exactRail() ? *intent.exactRail() == FocusWire::dollarRail
                                            : pricing.exactFallback == FocusWire::dollarRail;
    if (!dollars)
        return w.t(pricing.checkout() == QStringLiteral("razorpay") ? QStringLiteral("pay.via.webRazorpay")
                                                                   : QStringLiteral("pay.via.webPaddle"));
    // Names the dollar amount and the local one beside it, taking the intent's price when no
    // separate local amount was given.
    return w.t(QStringLiteral("pay.via.webPaddleUsd"),
               {Arg::text(usdText(intent.exactUsdMinor().value_or(0))),
                Arg::text(money(intent.exactLocalMinor.value_or(intent.priceMinor())))});
}

QString DeepRulesModel::hidingLine(const V3Words& w, bool canHide)
{
    return w.t(canHide ? QStringLiteral("deep.r.mac1") : QStringLiteral("deep.takeover.wayland"));
}

DeepRulesModel::DeepRulesModel(const V3Words& w, const std::optional<V3Pricing>& pricing, bool canHide)
{
    title = w.t(QStringLiteral("deep.rulesTitle"));
    thisDeviceChip = w.t(QStringLiteral("deep.thisDevice"));
    never = w.t(QStringLiteral("deep.never2"));
    // Empty or one line. Adding an empty list to a device's rows adds nothing, so the devices
    // below need no condition of their own.
    QStringList cancel;
    if (pricing && pricing->cancelStartSeconds() > 0)
        cancel.append(w.t(QStringLiteral("deep.r.cancel"), {Arg::number(pricing->cancelStartSeconds())}));
    QStringList slow;
    // Without a price list the mode is empty and fails the test below, which is what makes reading
    // through pricing safe there.
    const QString mode = pricing ? pricing->slowMode.value_or(QString()) : QString();
    if (mode == u"auto" || mode == u"on")
        slow.append(w.t(mode == u"auto" ? QStringLiteral("deep.r.slow") : QStringLiteral("deep.r.slowOn"),
                        {Arg::number(pricing->slowHoldSeconds), Arg::number(pricing->slowWaitMinutes)}));
    const auto rows = [&](std::initializer_list<const char*> keys) {
        QStringList out;
        for (const char* k : keys)
            out.append(w.t(QString::fromLatin1(k)));
        return out;
    };
    const auto device = [](const QString& id, bool isMe, const QStringList& lines) {
        return Device{id, PlatformNames::name(id), isMe, lines};
    };
    // The order here is the order of the list. The entry marked as this device is the one whose
    // first line depends on canHide, and the only one to get the slow-mode line.
    devices = {
        device(QStringLiteral("android"), false, rows({"deep.r.android1b", "deep.r.android2c", "deep.r.calls"}) + cancel),
        device(QStringLiteral("iphone"), false, rows({"deep.r.iphone1", "deep.r.iphone2c", "deep.r.iphone3"}) + cancel),
        device(QStringLiteral("mac"), true,
               QStringList{hidingLine(w, canHide)} + rows({"deep.r.web2", "mc.deep.r.macQuit2", "deep.r.computerExit"})
                   + cancel + slow),
        device(QStringLiteral("windows"), false, rows({"deep.r.win1", "deep.r.web2", "deep.r.computerExit"}) + cancel),
    };
}

} // namespace nv
