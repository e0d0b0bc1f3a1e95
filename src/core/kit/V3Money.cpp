/*
 * Writes minor units as money text when the currency is in a fixed set, and as symbol plus raw
 * number otherwise. text() gets the digit count from isoDigits(), passes it with the group's
 * decimals and symbol to MoneyFormat, and may then place the result inside a catalog phrase.
 */
#include "core/kit/V3Money.h"

#include "core/kit/V3Language.h"
#include "core/l10n/QuobiStrings.h"
#include "core/money/MoneyFormat.h"

#include <QSet>

namespace nv::V3Money {

namespace {

const QSet<QString>& codes()
{
    static const QSet<QString> set = [] {
        QSet<QString> s;
        const char* list = "KWD BHD OMR JPY KRW VND CLP ISK INR USD EUR GBP CAD AUD NZD SGD AED PHP IDR THB PKR "
                           "MYR HKD CHF SEK NOK DKK PLN CZK HUF RON ZAR BRL MXN TRY SAR QAR EGP NGN KES BDT LKR "
                           "NPR CNY TWD ILS COP ARS PEN UAH RUB";
        for (const QString& code : QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts))
            s.insert(code);
        return s;
    }();
    return set;
}

// A letter at the end of the symbol (CHF, kr, R) is followed by a space; a sign is not.
bool endsWithLetter(const QString& symbol)
{
    // Whole code points, so a letter stored as a surrogate pair is still judged as one letter.
    const QList<uint> points = symbol.toUcs4();
    return !points.isEmpty() && QChar::isLetter(char32_t(points.last()));
}

} // namespace

std::optional<int> isoDigits(const QString& currency)
{
    const QString code = currency.toUpper();
    if (!codes().contains(code))
        return std::nullopt;
    return MoneyFormat::tableDigits(code);
}

QString text(qint64 amount, const V3Group& group, const QString& lang, bool plusTax)
{
    const auto digits = isoDigits(group.currency);
    // Decimals outside 0 to the currency's own digits, or an empty symbol, also take the plain
    // form: symbol "$" and amount 1999 give "$1999". This path ignores plusTax.
    if (!digits || group.decimals < 0 || group.decimals > *digits || group.symbol.isEmpty())
        return group.symbol + QString::number(amount);
    const QString money =
        MoneyFormat::writeAmount(amount, *digits, group.decimals, group.symbol,
                                 endsWithLetter(group.symbol) ? QStringLiteral(" ") : QString(),
                                 group.currency.toUpper() == u"INR");
    if (!plusTax)
        return money;
    // Without the wording the amount itself still shows, never the bare key.
    return QuobiStrings::render(QStringLiteral("price.plusTax"), V3Language::base(lang),
                                {QuobiStrings::Arg::text(money)})
        .value_or(money);
}

} // namespace nv::V3Money
