/*
 * Builds the finished texts of the top-up sheet from the wallet and the price list. Amounts are
 * worded in the wallet's currency, and the bonus counts towards the balance after, the cap check
 * and the bonus line alike. The wallet's own cap and device list come before those of the price
 * list. Passing the cap sets a flag and a reason but does not change the other texts.
 */
#include "core/money/RechargeData.h"

#include "core/base/WholeNumber.h"
#include "core/l10n/NVText.h"
#include "core/l10n/PlatformNames.h"
#include "core/l10n/QuobiStrings.h"
#include "core/money/MoneyWords.h"

#include <QtNumeric>

#include <limits>

namespace nv {

namespace {

const QString kIndia = QStringLiteral("india");

struct TaxTexts {
    QString note;
    std::optional<QString> total;
};

// Absent or unrecognised words fall through to the last note. Only "plus_tax" gives a total note,
// as the tax then comes on top of the price.
TaxTexts taxTexts(const std::optional<QString>& words, const QString& language)
{
    const auto t = [&](const char* key) { return nv::tr(QString::fromLatin1(key), inLanguage(language)); };
    if (words == u"plus_tax")
        return {t("recharge.termsPlusTax"), t("pay.plusTax")};
    if (words == u"gst_included")
        return {t("recharge.terms2"), std::nullopt};
    if (words == u"taxes_included" || words == u"tax_included")
        return {t("recharge.termsTax2"), std::nullopt};
    return {t("recharge.termsNever"), std::nullopt};
}

} // namespace

bool RechargeData::overCap(qint64 balance, qint64 amount, qint64 bonus, qint64 cap)
{
    // A cap of 0 or less means no cap at all.
    if (cap < 1)
        return false;
    // Balance, price and bonus come from the server: a total past the range is past any cap.
    const std::optional<qint64> total = WholeNumber::checkedAdd(balance, amount);
    const std::optional<qint64> withBonus = total ? WholeNumber::checkedAdd(*total, bonus) : std::nullopt;
    // Reaching the cap exactly is allowed: with a cap of 1000, 600 + 400 + 0 passes, and a bonus
    // of 1 puts it over.
    return !withBonus || cap < *withBonus;
}

RechargeData RechargeData::make(const QString& item, qint64 minor, const WalletInfo& wallet, const PricingInfo& pricing,
                                const QString& language)
{
    const MoneyCurrency& currency = wallet.currency;
    const auto money = [&](qint64 amount) { return currency.text(amount); };
    const auto t = [&](const char* key) { return nv::tr(QString::fromLatin1(key), inLanguage(language)); };
    // The bonus amount counts only while it is offered; zeroing it here keeps it out of every sum
    // below.
    const qint64 bonus = pricing.firstBonusOffered ? pricing.firstBonusMinor : 0;
    const qint64 cap = wallet.balanceCapMinor >= 1 ? wallet.balanceCapMinor : pricing.balanceCapMinor;

    RechargeData d;
    d.item = item;
    d.amount = money(minor);
    d.title = nv::tr(QStringLiteral("recharge.titleMoney"), d.amount, inLanguage(language));
    if (bonus >= 1)
        d.bonus = nv::tr(QStringLiteral("wallet.firstBonusAmt"), u'+' + money(bonus), inLanguage(language));
    const TaxTexts tax = taxTexts(pricing.taxWords, language);
    d.taxNote = tax.note;
    d.totalNote = tax.total;
    // A total that does not fit is told as the largest amount there is.
    qint64 total = 0;
    // The second addition runs only if the first one fitted, so it never builds on a wrapped
    // total.
    if (qAddOverflow(wallet.balanceMinor, minor, &total) || qAddOverflow(total, bonus, &total))
        total = std::numeric_limits<qint64>::max();
    d.after = nv::tr(QStringLiteral("recharge.after"), money(total), inLanguage(language));
    QStringList names;
    // An empty wallet list means the price list's devices are named instead; if both are empty,
    // `deviceLine` stays empty.
    for (const QString& id : wallet.spendableOn.isEmpty() ? pricing.spendableOn : wallet.spendableOn)
        names << PlatformNames::name(id);
    if (!names.isEmpty())
        d.deviceLine = nv::tr(QStringLiteral("wallet.spendableOn"), MoneyWords::list(names, language), inLanguage(language));
    const bool india = pricing.groupID == kIndia;
    d.howPaid = india ? t("recharge.webIn") : t("recharge.webCard");
    d.over = overCap(wallet.balanceMinor, minor, bonus, cap);
    if (d.over)
        d.capReason = nv::tr(QStringLiteral("recharge.capReason"), money(cap), inLanguage(language));
    // With tax on top, the button wraps the amount in the plus-tax wording, or shows the bare key
    // if that cannot be rendered. Other tax words leave the amount alone.
    const QString price = pricing.taxWords == u"plus_tax"
                              ? QuobiStrings::render(QStringLiteral("price.plusTax"), language,
                                                     {QuobiStrings::Arg::text(d.amount)})
                                    .value_or(QStringLiteral("price.plusTax"))
                              : d.amount;
    d.payLabel = nv::tr(QStringLiteral("recharge.pay"), price, inLanguage(language));
    d.payVia = india ? t("pay.via.webRazorpay") : t("pay.via.webPaddle");
    d.notNow = t("common.notNow");
    d.done = t("common.done");
    // Worded in the wallet's currency like the rest of the sheet, though the prices it divides by
    // come from the price list.
    d.paysFor = RechargePaysFor::make(minor, pricing, currency, language);
    return d;
}

} // namespace nv
