/*
 * Picks the title and body of a returned spend by its status and destination. Both ask inReview
 * first, so the two texts agree on whether the money is back or still under review.
 */
#include "core/money/NVSpendReturnCopy.h"

#include "core/l10n/NVText.h"
#include "core/money/MoneyCurrency.h"
#include "core/money/WalletPageData.h"

namespace nv::NVSpendReturnCopy {

namespace {

bool inReview(const NVSpendReturn& spend)
{
    // Only the exact word counts; another status is told as a finished return.
    return spend.status == u"review";
}

} // namespace

QString title(const NVSpendReturn& spend, const std::optional<QString>& language)
{
    const QuobiStrings::Args name{QuobiStrings::Arg::text(WalletPageData::itemName(spend.item, language))};
    return trArgs(inReview(spend) ? QStringLiteral("mac.returned.reviewTitle") : QStringLiteral("mac.returned.title"),
                  name, language);
}

QString body(const NVSpendReturn& spend, const std::optional<QString>& language)
{
    // The review text names neither amount nor destination, so it leaves before the currency is
    // read.
    if (inReview(spend))
        return trArgs(QStringLiteral("mac.returned.review"), {}, language);
    const MoneyCurrency currency = MoneyCurrency::from(QJsonObject{{QStringLiteral("currency"), spend.currency.toUpper()}});
    const QuobiStrings::Args amount{QuobiStrings::Arg::text(currency.text(spend.amountMinor))};
    // A destination other than "payment_method" reads as the wallet, which is also the struct's
    // default.
    return trArgs(spend.to == u"payment_method" ? QStringLiteral("mac.returned.toPayment")
                                                : QStringLiteral("mac.returned.toWallet"),
                  amount, language);
}

} // namespace nv::NVSpendReturnCopy
