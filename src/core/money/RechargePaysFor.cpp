/*
 * Works out what a top-up amount buys, as separate alternatives: each line spends the whole amount
 * on one thing, so the lines do not add up. Minutes come from the ten-minute price, breaks from
 * walking the price ladder, and passes from the one with the fewest minutes. A kind that is not
 * priced, or that the amount cannot reach, gets no line, and with no lines there is no result.
 */
#include "core/money/RechargePaysFor.h"

#include "core/l10n/NVText.h"
#include "core/l10n/QuobiStrings.h"

#include <algorithm>
#include <limits>

namespace nv {

namespace {

constexpr qint64 kMinutesStep = 5;
constexpr qint64 kPricedMinutes = 10;

// None when no ten-minute item has a price of at least 1, which also keeps the divisions below
// from dividing by zero.
std::optional<qint64> minutesFor(qint64 amount, const PricingInfo& pricing)
{
    const QList<PricedItem> minutes = pricing.minutes();
    const auto ten = std::find_if(minutes.begin(), minutes.end(), [](const PricedItem& i) { return i.minutes == kPricedMinutes; });
    if (ten == minutes.end() || ten->amountMinor < 1)
        return std::nullopt;
    // Multiplied first, so no minutes are lost to rounding. Only where the
    // product would pass 64 bits is it divided first: floor(A/P)*10 is not
    // floor(10A/P), and after the step below it can be one step short.
    const qint64 bought = amount <= std::numeric_limits<qint64>::max() / kPricedMinutes
                              ? amount * kPricedMinutes / ten->amountMinor
                              : amount / ten->amountMinor * kPricedMinutes;
    // Rounds down to a multiple of 5. At 1000 for ten minutes, 1900 buys 19 and is told as 15;
    // dividing first would have given 10.
    return bought / kMinutesStep * kMinutesStep;
}

} // namespace

qint64 RechargePaysFor::breaksFor(qint64 amountMinor, const QList<qint64>& ladder)
{
    QList<qint64> prices;
    // Prices of 0 or less are dropped, since they would add breaks without using up any money.
    for (qint64 p : ladder) {
        if (p > 0)
            prices << p;
    }
    if (prices.isEmpty())
        return 0;
    qint64 left = amountMinor;
    qint64 count = 0;
    while (count < kMaxBreaks) {
        // Past the end of the ladder the last price repeats. With prices 100 and 200, an amount of
        // 600 pays 100, 200 and 200, leaving 100: three breaks.
        const qint64 price = prices.at(std::min<qsizetype>(count, prices.size() - 1));
        if (left < price)
            break;
        left -= price;
        ++count;
    }
    return count;
}

QString RechargePaysFor::counted(const QString& key, qint64 count, const QStringList& args, const QString& language)
{
    QuobiStrings::Args filled;
    // The check is against English whatever the language asked for, so the key's form does not
    // vary with the translation.
    if (QuobiStrings::has(key, QStringLiteral("en"))) {
        filled << QuobiStrings::Arg::number(count);
        // Starts at 1 because the first argument is the count, already passed as a number.
        for (qsizetype i = 1; i < args.size(); ++i)
            filled << QuobiStrings::Arg::text(args.at(i));
        return NVText::text(key, filled, language);
    }
    for (const QString& a : args)
        filled << QuobiStrings::Arg::text(a);
    return NVText::text(key + (count == 1 ? QStringLiteral(".one") : QStringLiteral(".other")), filled, language);
}

std::optional<RechargePaysFor> RechargePaysFor::make(qint64 amountMinor, const PricingInfo& pricing,
                                                     const MoneyCurrency& currency, const QString& language)
{
    if (amountMinor <= 0)
        return std::nullopt;
    RechargePaysFor out;
    // Fewer than 5 minutes have been rounded down to 0 and give no line.
    if (const std::optional<qint64> minutes = minutesFor(amountMinor, pricing); minutes && *minutes >= 1) {
        out.lines << Line{QStringLiteral("card_01_video_play"),
                          nv::tr(QStringLiteral("wallet.aboutMinutes"), QString::number(*minutes), inLanguage(language))};
    }
    if (const std::optional<PricedItem> item = pricing.breakItem()) {
        // A break without a ladder is priced as a ladder of one step, its own amount repeated.
        const QList<qint64> ladder = item->ladderMinor.isEmpty() ? QList<qint64>{item->amountMinor} : item->ladderMinor;
        if (const qint64 breaks = breaksFor(amountMinor, ladder); breaks >= 1) {
            out.lines << Line{QStringLiteral("prop_11_alarm_clock"),
                              counted(QStringLiteral("wallet3.enough.break"), breaks, {QString::number(breaks)}, language)};
        }
    }
    const QList<PricedItem> passes = pricing.passes();
    // The price check guards the division below. Only the first pass is looked at: if it has no
    // price, no pass line appears even when longer passes are priced.
    if (!passes.isEmpty() && passes.first().amountMinor >= 1) {
        const PricedItem& pass = passes.first();
        if (const qint64 n = amountMinor / pass.amountMinor; n >= 1) {
            out.lines << Line{QStringLiteral("card_04_short_video"),
                              counted(QStringLiteral("wallet3.enough.pass"), n,
                                      {QString::number(n), QString::number(pass.minutes)}, language)};
        }
    }
    if (out.lines.isEmpty())
        return std::nullopt;
    out.title = nv::tr(QStringLiteral("wallet3.enough.title"), currency.text(amountMinor), inLanguage(language));
    return out;
}

} // namespace nv
