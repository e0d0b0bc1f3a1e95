/*
 * Unpacks the currency for MoneyFormat::text and absorbs its refusal here, so callers have no
 * failure to handle.
 */
#include "core/money/MinorMoneyText.h"

#include "core/money/MoneyFormat.h"

namespace nv {

QString minorMoneyText(qint64 minor, const MoneyCurrency& currency)
{
    return MoneyFormat::text(minor, currency.code, currency.decimals, currency.symbol)
        .value_or(currency.symbol + QString::number(minor));
}

} // namespace nv
